#include "ui/win32/dpi_scale.h"

namespace tessaly {

DpiScale DpiScale::ForWindow(HWND window) {
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
    return DpiScale(static_cast<int>(dpi));
}

int DpiScale::PixelToProgram(int device) const {
    int program = ToProgram(device);
    while (ToDevice(program) > device) {
        --program;
    }
    while (ToDevice(program + 1) <= device) {
        ++program;
    }
    return program;
}

Bounds DpiScale::ToDevice(const Bounds& bounds) const {
    const int left = ToDevice(bounds.x);
    const int top = ToDevice(bounds.y);
    return {left, top, ToDevice(bounds.Right()) - left, ToDevice(bounds.Bottom()) - top};
}

Bounds DpiScale::ToProgram(const Bounds& bounds) const {
    const int left = ToProgram(bounds.x);
    const int top = ToProgram(bounds.y);
    return {left, top, ToProgram(bounds.Right()) - left, ToProgram(bounds.Bottom()) - top};
}

void DrawScaled(HDC target, const RECT& to, HDC source, const RECT& from, const DpiScale& scale) {
    const int toWidth = to.right - to.left;
    const int toHeight = to.bottom - to.top;
    const int fromWidth = from.right - from.left;
    const int fromHeight = from.bottom - from.top;
    if (toWidth == fromWidth && toHeight == fromHeight) {
        BitBlt(target, to.left, to.top, toWidth, toHeight, source, from.left, from.top, SRCCOPY);
        return;
    }
    const int previousMode = SetStretchBltMode(target, scale.IsWhole() ? COLORONCOLOR : HALFTONE);
    // HALFTONE leaves the brush origin undefined; the documented remedy is to set it again.
    POINT previousOrigin{};
    SetBrushOrgEx(target, 0, 0, &previousOrigin);
    StretchBlt(target, to.left, to.top, toWidth, toHeight, source, from.left, from.top, fromWidth,
               fromHeight, SRCCOPY);
    SetBrushOrgEx(target, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(target, previousMode);
}

}  // namespace tessaly
