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

namespace {

// A picture as the system's bitmap calls take it.
struct DeviceIndependentRows {
    BITMAPINFO info{};
    std::vector<std::uint8_t> rows;
};

DeviceIndependentRows RowsOf(const Image& picture) {
    DeviceIndependentRows bits;
    // Bitmap rows start on four-byte boundaries; the picture's rows are packed.
    const std::size_t rowBytes = (picture.stride() + 3) & ~std::size_t{3};
    bits.rows.resize(rowBytes * static_cast<std::size_t>(picture.height()));
    for (int row = 0; row < picture.height(); ++row) {
        std::copy(picture.row(row), picture.row(row) + picture.stride(),
                  bits.rows.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
    }
    BITMAPINFOHEADER& header = bits.info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = picture.width();
    header.biHeight = -picture.height();  // top-down, as the picture's rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    return bits;
}

}  // namespace

void DrawImage(HDC dc, const Image& picture, int x, int y) {
    if (picture.empty()) {
        return;
    }
    const DeviceIndependentRows bits = RowsOf(picture);
    SetDIBitsToDevice(
        dc, x, y, static_cast<DWORD>(picture.width()), static_cast<DWORD>(picture.height()), 0, 0,
        0, static_cast<UINT>(picture.height()), bits.rows.data(), &bits.info, DIB_RGB_COLORS);
}

void DrawImageScaled(HDC dc, const Image& picture, const RECT& to, const DpiScale& scale) {
    if (picture.empty()) {
        return;
    }
    const DeviceIndependentRows bits = RowsOf(picture);
    const int previousMode = SetStretchBltMode(dc, scale.IsWhole() ? COLORONCOLOR : HALFTONE);
    POINT previousOrigin{};
    SetBrushOrgEx(dc, 0, 0, &previousOrigin);
    StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0,
                  picture.width(), picture.height(), bits.rows.data(), &bits.info, DIB_RGB_COLORS,
                  SRCCOPY);
    SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(dc, previousMode);
}

}  // namespace tessaly
