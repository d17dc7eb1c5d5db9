#include "ui/win32/gdi_object.h"

namespace tessaly {

Bitmap LoadResourceBitmap(int id) {
    // LoadImage keeps the colours as they are; LoadBitmap would map them to the screen's.
    return Bitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) {
        return {0, 0};
    }
    return {info.bmWidth, info.bmHeight};
}

}  // namespace tessaly
