#include "base/image.h"

#include <algorithm>

namespace tessaly {

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) {
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.resize(stride() * static_cast<std::size_t>(height));
    Fill(fill);
}

void Image::Fill(Color c) {
    FillRect({0, 0, width_ - 1, height_ - 1}, c);
}

void Image::FillRect(const Rect& area, Color c) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, width_ - 1);
    const int bottom = std::min(area.bottom, height_ - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            setPixel(x, y, c);
        }
    }
}

}  // namespace tessaly
