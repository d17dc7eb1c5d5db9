#pragma once

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// How a browser draws the game's page: Chromium multiplies the display's device scale factor
// (125 % and 150 % are the usual laptop defaults) by the page zoom, so one game pixel covers
// `Effective()` screen pixels in each direction.
// How the page's pixels become screen pixels at a scale other than 1.
enum class PageDrawing {
    // Rasterised at the scale: shapes keep their colours inside and blend at their edges.
    kRasterised,
    // A canvas styled `image-rendering: pixelated`, as the practice page is: Chromium copies
    // each page pixel whole to the screen pixels whose centres it holds, one or two of them in
    // turn at 150 %, nothing blended.
    kPixelated,
};

struct PageScale {
    double deviceScale = 1.0;
    double zoom = 1.0;
    PageDrawing drawing = PageDrawing::kRasterised;

    constexpr double Effective() const { return deviceScale * zoom; }
};

// The page's size in screen pixels at an effective scale: each side rounded to the nearest pixel.
Size ScaledPageSize(Size page, double scale);

// The page as the browser draws it at an effective scale. Rasterised, every screen pixel is the
// coverage-weighted average of the game pixels beneath it; pixelated, it is the one game pixel
// under its centre (a centre on the boundary of two takes the first, as Chromium does). Only at
// an effective scale of 1 (within rounding of the factors, 1.25 x 80 % for instance) is the page
// drawn pixel for pixel either way. A scale that is not positive gives an empty picture.
Image DrawPageAtScale(const Image& page, double scale,
                      PageDrawing drawing = PageDrawing::kRasterised);

}  // namespace tessaly
