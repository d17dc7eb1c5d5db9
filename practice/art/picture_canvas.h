#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// Colour helpers, grain and resampling for the practice game's generated pictures, beside the
// shapes of the paint kit. Only integer maths and correctly rounded floating-point operations
// are used, so a picture is the same on every platform.

// hue in degrees (any integer, taken modulo 360), saturation and value 0..255.
Color HsvColor(int hue, int saturation, int value);
// Every channel plus delta, clamped to 0..255.
Color Brighten(Color c, int delta);
// Every channel times numerator / denominator, clamped to 0..255.
Color ScaleColor(Color c, int numerator, int denominator);

// Adds a per-pixel brightness grain of at most ±amplitude.
void AddGrain(Image& image, std::uint32_t seed, int amplitude);

// A picture of the given size whose pixel (i, j) is the area average of the source over
// [i / scaleX, (i + 1) / scaleX) × [j / scaleY, (j + 1) / scaleY); the part of that footprint
// outside the source counts as the outside colour.
Image ResampleByArea(const Image& source, double scaleX, double scaleY, Size size, Color outside);

}  // namespace tessaly
