#include "ui/win32/orvex_display.h"

#include "ui/win32/c_buffer_dc.h"

namespace tessaly {

namespace {

constexpr wchar_t kObjectProperty[] = L"TessalyOrvexDisplay";

}  // namespace

OrvexDisplay::~OrvexDisplay() {
    Detach();
}

void OrvexDisplay::Attach(HWND control, Painter painter) {
    if (control_ != nullptr || control == nullptr) {
        return;
    }
    control_ = control;
    painter_ = std::move(painter);
    SetPropW(control, kObjectProperty, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DisplayProc)));
    InvalidateRect(control, nullptr, FALSE);
}

void OrvexDisplay::Detach() {
    if (control_ != nullptr && IsWindow(control_)) {
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(control_, kObjectProperty);
    }
    control_ = nullptr;
    painter_ = nullptr;
}

void OrvexDisplay::Paint() {
    CBufferDC dc(control_);
    if (!painter_) {
        FillRect(dc.get(), &dc.Client(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    // The program draws the board at the skin's scale; the control is in device pixels.
    const DpiScale scale = DpiScale::ForWindow(control_);
    const RECT& client = dc.Client();
    const Image& picture = painter_(scale.ToProgram(Size{client.right, client.bottom}));
    if (picture.width() == client.right && picture.height() == client.bottom) {
        DrawImage(dc.get(), picture, 0, 0);
    } else {
        DrawImageScaled(dc.get(), picture, client, scale);
    }
}

LRESULT CALLBACK OrvexDisplay::DisplayProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* display = static_cast<OrvexDisplay*>(GetPropW(window, kObjectProperty));
    if (display == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_ERASEBKGND:
            // The paint covers the whole control; erasing first would only flicker.
            return 1;
        case WM_PAINT:
            display->Paint();
            return 0;
        default:
            return CallWindowProcW(display->original_, window, message, wParam, lParam);
    }
}

}  // namespace tessaly
