#include "platform/win32/win32_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_screen_metrics.h"

namespace tessaly {

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A 32-bit top-down section: rows start at the top, each pixel is blue, green, red and a
// fourth byte that the screen copy may leave non-zero.
BITMAPINFO TopDownBgrx(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void CopyBgrxRows(const std::uint8_t* source, int width, int height, Image& target, int targetX,
                  int targetY) {
    const std::size_t sourceStride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = source + static_cast<std::size_t>(y) * sourceStride;
        std::uint8_t* out = target.row(targetY + y) + targetX * Image::kBytesPerPixel;
        for (int x = 0; x < width; ++x, in += 4, out += Image::kBytesPerPixel) {
            std::memcpy(out, in, Image::kBytesPerPixel);
        }
    }
}

}  // namespace

std::optional<Image> CaptureScreenArea(const Rect& area) {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return Image();
    }
    Image image(area.Width(), area.Height());
    // Only the part on a monitor is copied: what the screen copy leaves outside the desktop is
    // not defined, and the picture must hold black there.
    const Rect onScreen = Intersection(area, VirtualDesktopRect());
    if (onScreen.Width() <= 0 || onScreen.Height() <= 0) {
        return image;
    }

    ScreenDC screen;
    if (screen.get() == nullptr) {
        return std::nullopt;
    }
    MemoryDC memory(screen.get());
    if (memory.get() == nullptr) {
        return std::nullopt;
    }
    const BITMAPINFO info = TopDownBgrx(onScreen.Width(), onScreen.Height());
    void* bits = nullptr;
    BitmapHandle section(
        ::CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (section.get() == nullptr || bits == nullptr) {
        return std::nullopt;
    }
    {
        Selection selected(memory.get(), section.get());
        if (!selected.ok() || !::BitBlt(memory.get(), 0, 0, onScreen.Width(), onScreen.Height(),
                                        screen.get(), onScreen.left, onScreen.top, SRCCOPY)) {
            return std::nullopt;
        }
        // The section's memory is written by GDI in batches; the copy must be finished before
        // its pixels are read.
        ::GdiFlush();
    }
    CopyBgrxRows(static_cast<const std::uint8_t*>(bits), onScreen.Width(), onScreen.Height(), image,
                 onScreen.left - area.left, onScreen.top - area.top);
    return image;
}

}  // namespace tessaly
