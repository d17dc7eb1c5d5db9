#include "ui/win32/c_buffer_dc.h"

#include <vector>

namespace tessaly {

CBufferDC::CBufferDC(HWND window)
    : window_(window), screen_(BeginPaint(window, &paint_)), memory_(screen_) {
    GetClientRect(window, &client_);
    canvas_.reset(CreateCompatibleBitmap(screen_, client_.right, client_.bottom));
    memory_.Select(canvas_.get());
}

CBufferDC::~CBufferDC() {
    BitBlt(screen_, 0, 0, client_.right, client_.bottom, memory_.get(), 0, 0, SRCCOPY);
    EndPaint(window_, &paint_);
}

void DrawImage(HDC dc, const Image& picture, int x, int y) {
    if (picture.empty()) {
        return;
    }
    // Bitmap rows start on four-byte boundaries; the picture's rows are packed.
    const std::size_t rowBytes = (picture.stride() + 3) & ~std::size_t{3};
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(picture.height()));
    for (int row = 0; row < picture.height(); ++row) {
        std::copy(picture.row(row), picture.row(row) + picture.stride(),
                  rows.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width();
    info.bmiHeader.biHeight = -picture.height();  // top-down, as the picture's rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.width()),
                      static_cast<DWORD>(picture.height()), 0, 0, 0,
                      static_cast<UINT>(picture.height()), rows.data(), &info, DIB_RGB_COLORS);
}

}  // namespace tessaly
