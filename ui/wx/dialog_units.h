#pragma once

#include <wx/window.h>

namespace tessaly {

// A control's place in dialog units, as resource tables give it.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Converted with the dialog's own font, so the layout grows with the desktop's text size the
// way a resource dialog grows with its font.
wxRect ToPixels(const wxWindow& dialog, const DialogRect& units);

}  // namespace tessaly
