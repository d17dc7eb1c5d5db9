#include "base/image_copy.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

Image CopyArea(const Image& source, const Rect& area) {
    Image out(area.Width(), area.Height());
    if (out.empty()) {
        return out;
    }
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, source.width() - 1);
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, source.height() - 1);
    if (left > right || top > bottom) {
        return out;
    }
    const std::size_t bytes = static_cast<std::size_t>(right - left + 1) * Image::kBytesPerPixel;
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(out.row(y - area.top) + (left - area.left) * Image::kBytesPerPixel,
                    source.row(y) + left * Image::kBytesPerPixel, bytes);
    }
    return out;
}

}  // namespace tessaly
