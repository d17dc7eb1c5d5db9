#include "ui/win32/c_trans_bmp.h"

namespace tessaly {

Bitmap CTransBmp::CreateMask(HDC dc) const {
    const SIZE size = GetSize();
    if (size.cx <= 0 || size.cy <= 0) {
        return {};
    }
    Bitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    SelectedDC picture(dc);
    picture.Select(bitmap_.get());
    SelectedDC monochrome(dc);
    monochrome.Select(mask.get());
    // Copying colour to one bit gives 1 where the source has the background colour.
    SetBkColor(picture.get(), RGB(255, 255, 255));
    BitBlt(monochrome.get(), 0, 0, size.cx, size.cy, picture.get(), 0, 0, SRCCOPY);
    return mask;
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
    const SIZE size = GetSize();
    DrawTransparentStretched(dc, x, y, size.cx, size.cy);
}

void CTransBmp::DrawTransparentStretched(HDC dc, int x, int y, int width, int height) const {
    const SIZE size = GetSize();
    if (dc == nullptr || size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0) {
        return;
    }
    const Bitmap mask = CreateMask(dc);
    SelectedDC picture(dc);
    picture.Select(bitmap_.get());
    SelectedDC maskDc(dc);
    maskDc.Select(mask.get());
    // The destination is combined off screen: picture XOR, mask AND, picture XOR gives the
    // destination back where the mask is 1 (white) and the picture where it is 0.
    Bitmap offScreen(CreateCompatibleBitmap(dc, width, height));
    SelectedDC work(dc);
    work.Select(offScreen.get());
    BitBlt(work.get(), 0, 0, width, height, dc, x, y, SRCCOPY);
    SetBkColor(work.get(), RGB(255, 255, 255));
    SetTextColor(work.get(), RGB(0, 0, 0));
    const bool stretched = width != size.cx || height != size.cy;
    if (stretched) {
        SetStretchBltMode(work.get(), HALFTONE);
        SetBrushOrgEx(work.get(), 0, 0, nullptr);
    }
    const auto combine = [&](HDC source, DWORD operation) {
        if (stretched) {
            StretchBlt(work.get(), 0, 0, width, height, source, 0, 0, size.cx, size.cy, operation);
        } else {
            BitBlt(work.get(), 0, 0, width, height, source, 0, 0, operation);
        }
    };
    combine(picture.get(), SRCINVERT);
    combine(maskDc.get(), SRCAND);
    combine(picture.get(), SRCINVERT);
    BitBlt(dc, x, y, width, height, work.get(), 0, 0, SRCCOPY);
}

}  // namespace tessaly
