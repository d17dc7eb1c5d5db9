#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// Deterministic pseudo-random value 0..255 for a position and a seed (integer hash, so the
// same on every platform).
std::uint8_t Noise(int x, int y, int seed);

// Felt: the base colour with a fine grain of +-amplitude per channel.
void FillFelt(Image& image, const Rect& area, Color base, int amplitude, int seed);
// Wood: horizontal grain of darker streaks over the base colour.
void FillWood(Image& image, const Rect& area, Color base, int seed);
// A raised (or, sunken, pressed-in) bevel of the given width just inside the rectangle.
void DrawBevel(Image& image, const Rect& area, Color light, Color dark, int width, bool sunken);

}  // namespace tessaly
