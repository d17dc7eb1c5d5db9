#pragma once

#include <wx/dcbuffer.h>

namespace tessaly {

// A paint context whose drawing lands in an off-screen bitmap the size of the window's client
// area and reaches the window in one copy when it ends, so a repaint never shows half a
// picture.
class CBufferDC : public wxBufferedPaintDC {
  public:
    explicit CBufferDC(wxWindow* window) : wxBufferedPaintDC(window, wxBUFFER_CLIENT_AREA) {}
};

}  // namespace tessaly
