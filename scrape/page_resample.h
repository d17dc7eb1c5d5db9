#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// A picture of a page drawn at `scale` screen pixels per page pixel, brought back to page
// pixels: pixel (i, j) of the result is the area average of the source over
// [i x scale, (i + 1) x scale) x [j x scale, (j + 1) x scale), the inverse of a browser's
// coverage-weighted drawing. The result is floor(width / scale) by floor(height / scale); a
// scale that is not positive, or that leaves no whole pixel, gives an empty picture. Scale 1
// gives the picture itself.
Image UnscalePicture(const Image& picture, double scale);

// The template as a page drawn at `scale` shows it when its top-left corner falls `phase` (0 to
// 1 in each direction) into a screen pixel: every pixel the coverage-weighted average of the
// template pixels beneath it, the way a rasteriser draws. The outermost pixels are covered only
// partly; what the rest of them shows is not the template's, so comparisons leave them out
// (MeanDifference's inset). Empty for a scale that is not positive or an empty template.
Image DrawTemplateAt(const Image& templ, double scale, double phaseX, double phaseY);

// How far the template is from the image with its top-left corner at `topLeft`: the mean of
// the absolute differences of every channel of every template pixel at least `inset` pixels
// inside its edge, 0 when they are equal, 255 at most. Nothing when the template does not lie
// wholly inside the image or nothing of it is left inside the inset.
std::optional<double> MeanDifference(const Image& image, const Image& templ, Point topLeft,
                                     int inset = 0);

// The placement within `reach` pixels of `near` (both ways, clipped to the image) with the
// smallest MeanDifference (with its inset), the first in scan order among equals.
struct Placement {
    Point topLeft;
    double difference = 0.0;
};
std::optional<Placement> ClosestPlacementNear(const Image& image, const Image& templ, Point near,
                                              int reach, int inset = 0);

}  // namespace tessaly
