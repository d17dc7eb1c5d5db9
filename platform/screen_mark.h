#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace tessaly {

// What the screen showed in an area at one moment, as a desktop can tell it without reading the
// pixels (see Desktop::MarkScreenArea). Two marks are equal only when they are of the same
// area, taken during one watch of it, with no change seen between them.
struct ScreenMark {
    Rect area{0, 0, 0, 0};
    // Which watch: a desktop starts a new one whenever it can no longer follow the old (another
    // area, a new scene). Numbers come from NewScreenWatch, so no two watches of any desktops
    // in the process share one, and a mark of one desktop never equals a mark of another.
    std::uint64_t watch = 0;
    // Grows with every change seen in the area during the watch.
    std::uint64_t changes = 0;

    friend bool operator==(const ScreenMark&, const ScreenMark&) = default;
};

// A watch number never handed out before in this process. Thread-safe.
std::uint64_t NewScreenWatch();

}  // namespace tessaly
