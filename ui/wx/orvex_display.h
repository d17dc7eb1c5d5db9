#pragma once

#include <wx/window.h>

#include <functional>

#include "app/front_end.h"
#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The board display on the felt. The program paints the whole control into one picture (felt,
// slot picture or play-area miniature, the hint's pointers); this view only puts that picture
// on the screen in a single copy, so a repaint never flickers.
class OrvexDisplay : public wxWindow {
  public:
    // One paint of the control at a size; each call advances the hint's blinking.
    using Painter = std::function<const Image&(Size)>;

    OrvexDisplay(wxWindow* parent, const Bounds& bounds);

    // Until a painter is set the control paints nothing of its own.
    void SetPainter(Painter painter) { painter_ = std::move(painter); }

    // The last paint's duration in microseconds (for the speed report), 0 before the first.
    long LastPaintMicroseconds() const { return lastPaintMicroseconds_; }

  private:
    void OnPaint(wxPaintEvent& event);

    Painter painter_;
    long lastPaintMicroseconds_ = 0;
};

}  // namespace tessaly
