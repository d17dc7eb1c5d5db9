#pragma once

#include <array>

#include "base/geometry.h"
#include "board/board_model.h"

namespace tessaly {

// One slot per character of the state string.
constexpr int kStateSlotCount = 31;
using SlotRectArray = std::array<Rect, kStateSlotCount>;

// The rectangle of a slot that no reader searches and no action clicks.
constexpr Rect kUnusedSlot{0, 10, 0, 10};

// Everything placed at fixed offsets from one game origin.
struct SlotGeometry {
    SlotRectArray slots;
    BoardRegions regions;
};

// The search and click rectangle of every slot and the board's regions for a game origin. The
// offsets hold in whatever layout the origin came from, so a slot means something only in the
// layouts that read it; slots 3 and 17, for instance, lie far left of and below the origin
// because they are read on site pages, whose origin is the home icon at the window's right edge.
// With the tray swapped the two trays trade places.
SlotGeometry SetSlotRects(Point origin, bool traySwapped);

}  // namespace tessaly
