#pragma once

#include <cstdint>
#include <optional>

#include "app/play_cycle_parts.h"
#include "base/geometry.h"

namespace tessaly {

// The user's way to stop automatic play without reaching the AutoPlay button: hold the primary
// button down for three seconds without moving more than 15 pixels. Holding it on the AutoPlay
// button itself does not count, because releasing it there presses the button anyway.
class HoldDetector {
  public:
    static constexpr float kStillDistance = 15.0f;
    static constexpr std::uint32_t kHoldMilliseconds = 3000;

    // One tick of automatic play. True when the gesture is complete: automatic play should end.
    bool Check(const CyclePointer& pointer, bool autoPlayOn, std::uint32_t now);

  private:
    Point lastPoint_{0, 0};
    std::optional<std::uint32_t> lastMoveTick_;
};

}  // namespace tessaly
