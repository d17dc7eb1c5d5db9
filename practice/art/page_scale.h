#pragma once

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// How a browser draws the game's page: Chromium multiplies the display's device scale factor
// (125 % and 150 % are the usual laptop defaults) by the page zoom, so one game pixel covers
// `Effective()` screen pixels in each direction.
struct PageScale {
    double deviceScale = 1.0;
    double zoom = 1.0;

    constexpr double Effective() const { return deviceScale * zoom; }
};

// The page's size in screen pixels at an effective scale: each side rounded to the nearest pixel.
Size ScaledPageSize(Size page, double scale);

// The page as the browser draws it at an effective scale. Chromium rasterises the page at its
// scale rather than copying pixels, so every screen pixel is the coverage-weighted average of
// the game pixels beneath it: shapes keep their colours inside and blend at their edges. Only at
// an effective scale of 1 (within rounding of the factors, 1.25 x 80 % for instance) is the page
// drawn pixel for pixel. A scale that is not positive gives an empty picture.
Image DrawPageAtScale(const Image& page, double scale);

}  // namespace tessaly
