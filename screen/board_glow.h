#pragma once

#include "base/image.h"

namespace tessaly {

// The glow the game flashes around a piece that snaps into place. Its pixels are counted per
// piece and over the whole play area, so a new glow shows as a jump in the count.
constexpr Color kSnapGlow = MakeColor(0, 255, 234);
constexpr int kSnapGlowTolerance = 45;

}  // namespace tessaly
