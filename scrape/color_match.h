#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/image.h"

namespace tessaly {

// The per-channel colour tolerance of one search, 0 = exact. Every search takes its own, so a
// search on the solver's thread and one on the user-interface thread cannot change each
// other's results.
struct ColorTolerance {
    int value = 0;
};

// A pixel (three bytes blue, green, red) matches a colour when each channel differs by at most
// the tolerance; there is no combined distance.
inline bool ChannelsMatch(const std::uint8_t* bgr, Color color, int tolerance) {
    return std::abs(bgr[0] - BlueOf(color)) <= tolerance &&
           std::abs(bgr[1] - GreenOf(color)) <= tolerance &&
           std::abs(bgr[2] - RedOf(color)) <= tolerance;
}

}  // namespace tessaly
