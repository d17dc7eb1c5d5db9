#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The top-left corner of the first placement of the template on the image, in scan order (top
// row of placements first, left to right within a row), at which no more than `allowance`
// template pixels disagree with the image. A pixel agrees when each of blue, green and red
// differs by at most `tolerance`. Nothing when the template is empty or larger than the image,
// or when no placement qualifies.
//
// Screen searches run this on every reading pass over areas of a few hundred pixels, so it
// tests many horizontally adjacent placements at once; the result is the same as that of a
// plain placement-by-placement scan.
std::optional<Point> FirstPlacementWithin(const Image& image, const Image& templ, int allowance,
                                          int tolerance);

}  // namespace tessaly
