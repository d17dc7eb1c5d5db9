#pragma once

#include <cstdint>

#include "base/image.h"

namespace tessaly {

// The four scenes of the practice game's puzzle pictures. Each keeps its regions at least about
// 16 pixels across and the contrast inside a region gentle, so that a 60 % thumbnail of any patch
// still matches the 0.605 preview at the solver's first tolerance, while neighbouring regions
// differ strongly in hue or brightness and so tell cells apart.
Image PaintMosaic(Size size, std::uint64_t seed);
Image PaintBalloons(Size size, std::uint64_t seed);
Image PaintQuilt(Size size, std::uint64_t seed);
Image PaintHarbour(Size size, std::uint64_t seed);

// A pseudo-angle in [0, 4) that grows with the true angle of (dx, dy) measured from the +x axis
// towards +y; it needs one division and no trigonometry.
double DiamondAngle(int dx, int dy);

}  // namespace tessaly
