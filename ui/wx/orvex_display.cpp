/*
 * Each paint asks the painter for a picture at the client size, copies it in one draw through a
 * buffered DC, and records how long the paint took.
 */
#include "ui/wx/orvex_display.h"

#include <chrono>

#include "ui/wx/c_buffer_dc.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

OrvexDisplay::OrvexDisplay(wxWindow* parent, const Bounds& bounds)
    : wxWindow(parent, static_cast<int>(ControlId::Display), wxPoint(bounds.x, bounds.y),
               wxSize(bounds.width, bounds.height), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
    // With wxBG_STYLE_PAINT no background is erased before OnPaint, so the single copy is all that
    // reaches the screen.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &OrvexDisplay::OnPaint, this);
}

void OrvexDisplay::OnPaint(wxPaintEvent&) {
    const auto start = std::chrono::steady_clock::now();
    CBufferDC dc(this);
    if (!painter_) {
        // With no painter, the last paint time keeps its old value.
        return;
    }
    const wxSize size = GetClientSize();
    const Image& picture = painter_({size.x, size.y});
    if (!picture.empty()) {
        dc.DrawBitmap(ToWxBitmap(picture), 0, 0, false);
    }
    // Timed from before the DC was made, so the time includes the painter and the copy.
    lastPaintMicroseconds_ =
        static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count());
}

}  // namespace tessaly
