#include "practice/art/page_scale.h"

#include <cmath>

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

Image DrawPageAtScale(const Image& page, double scale) {
    if (!(scale > 0.0)) {
        return Image();
    }
    if (std::abs(scale - 1.0) < kUnitScaleSlack) {
        return page;
    }
    const Size size = ScaledPageSize(page.size(), scale);
    // The page's edge pixels are covered only partly by the last game pixel; the rest of their
    // footprint is the page's own colour there, not a foreign one.
    const Color edge = page.empty() ? 0 : page.pixel(page.width() - 1, page.height() - 1);
    return ResampleByArea(page, scale, scale, size, edge);
}

}  // namespace tessaly
