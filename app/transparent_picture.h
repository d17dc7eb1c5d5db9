#pragma once

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The colour a picture leaves transparent: pure white only; a near-white pixel such as
// (254, 255, 255) is drawn.
inline constexpr Color kTransparentWhite = MakeColor(255, 255, 255);

// Draws `picture` onto `target` at its own size with its top-left corner at `at`, leaving the
// target unchanged wherever the picture is pure white. Parts outside the target are cut off; an
// empty picture draws nothing.
void DrawTransparent(Image& target, const Image& picture, Point at);

// The same, with the picture stretched to `size`. Each target pixel stands for a block of the
// picture: its colour is the block's average (a smooth shrink, not a sampling that drops whole
// rows) over its pixels that are not white, and it stays transparent when at least half of the
// block is white. Enlarging
// repeats pixels. A size without area draws nothing.
void DrawTransparentStretched(Image& target, const Image& picture, Point at, Size size);

}  // namespace tessaly
