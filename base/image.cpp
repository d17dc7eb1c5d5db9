#include "base/image.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) {
        return;
    }
    width_ = width;
    height_ = height;
    // The vector starts out zeroed, which is already black.
    pixels_.resize(stride() * static_cast<std::size_t>(height));
    if (fill != 0) {
        Fill(fill);
    }
}

void Image::Fill(Color c) {
    FillRect({0, 0, width_ - 1, height_ - 1}, c);
}

void Image::FillRect(const Rect& area, Color c) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, width_ - 1);
    const int bottom = std::min(area.bottom, height_ - 1);
    if (left > right || top > bottom) {
        return;
    }
    // One row pixel by pixel, the others copied from it: a whole screen of pixels one at a time
    // costs as much as capturing it.
    for (int x = left; x <= right; ++x) {
        setPixel(x, top, c);
    }
    const std::uint8_t* first = row(top) + left * kBytesPerPixel;
    const std::size_t bytes = static_cast<std::size_t>(right - left + 1) * kBytesPerPixel;
    for (int y = top + 1; y <= bottom; ++y) {
        std::memcpy(row(y) + left * kBytesPerPixel, first, bytes);
    }
}

}  // namespace tessaly
