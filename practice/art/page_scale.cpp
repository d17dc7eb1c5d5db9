#include "practice/art/page_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "practice/art/picture_canvas.h"

namespace tessaly {
namespace {

// The factors multiply in floating point (1.25 x 0.8, 1.5 x 2/3); Chromium treats a product
// this close to 1 as 1 and draws the page without resampling.
constexpr double kUnitScaleSlack = 1e-6;

int ScaledLength(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

}  // namespace

Size ScaledPageSize(Size page, double scale) {
    if (!(scale > 0.0)) {
        return {0, 0};
    }
    return {ScaledLength(page.width, scale), ScaledLength(page.height, scale)};
}

namespace {

Image CopyPixelsWhole(const Image& page, double scale, Size size) {
    Image drawn(size.width, size.height);
    const auto source = [scale](int i, int length) {
        const int s = static_cast<int>(std::ceil((i + 0.5) / scale)) - 1;
        return std::clamp(s, 0, length - 1);
    };
    std::vector<int> columns(static_cast<std::size_t>(size.width));
    for (int x = 0; x < size.width; ++x) {
        columns[static_cast<std::size_t>(x)] = source(x, page.width());
    }
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* from = page.row(source(y, page.height()));
        std::uint8_t* out = drawn.row(y);
        for (int x = 0; x < size.width; ++x) {
            std::copy_n(from + columns[static_cast<std::size_t>(x)] * Image::kBytesPerPixel,
                        Image::kBytesPerPixel, out + x * Image::kBytesPerPixel);
        }
    }
    return drawn;
}

}  // namespace

Image DrawPageAtScale(const Image& page, double scale, PageDrawing drawing) {
    if (!(scale > 0.0)) {
        return Image();
    }
    if (std::abs(scale - 1.0) < kUnitScaleSlack) {
        return page;
    }
    const Size size = ScaledPageSize(page.size(), scale);
    if (drawing == PageDrawing::kPixelated) {
        return page.empty() ? Image() : CopyPixelsWhole(page, scale, size);
    }
    // The page's edge pixels are covered only partly by the last game pixel; the rest of their
    // footprint is the page's own colour there, not a foreign one.
    const Color edge = page.empty() ? 0 : page.pixel(page.width() - 1, page.height() - 1);
    return ResampleByArea(page, scale, scale, size, edge);
}

}  // namespace tessaly
