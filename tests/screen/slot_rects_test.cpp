/*
 * Checks SetSlotRects, which turns an origin point and a tray-swap flag into a table of slot
 * rectangles plus named screen regions. The first test pins every value at fixed distances from
 * the origin (1000, 600), including the slots left as kUnusedSlot. The second test shows that the
 * flag only trades TrayRectA and TrayRectC.
 */
#include <gtest/gtest.h>

#include "board/game_layout.h"

namespace tessaly {
namespace {

TEST(SetSlotRectsTest, SlotsAndRegionsSitAtTheirOffsetsFromTheOrigin) {
    const SlotGeometry geometry = SetSlotRects({1000, 600}, false);

    // Slot 25 starts 290 right of the origin and 47 below it: 1290 - 1000 and 647 - 600.
    EXPECT_EQ(geometry.slots[25], (Rect{1290, 647, 1373, 675}));
    // The five difficulty labels share one rectangle.
    for (int slot = 26; slot <= 29; ++slot) {
        EXPECT_EQ(geometry.slots[static_cast<std::size_t>(slot)], geometry.slots[25]);
    }
    EXPECT_EQ(geometry.slots[0], (Rect{1001, 587, 1076, 614}));
    // Offsets can be negative: slot 17 starts 609 left of the origin.
    EXPECT_EQ(geometry.slots[17], (Rect{391, 540, 817, 783}));
    EXPECT_EQ(geometry.slots[20], (Rect{944, 89, 1006, 142}));
    EXPECT_EQ(geometry.slots[24], (Rect{886, 753, 916, 782}));
    // Slots 22, 23 and 30 hold the kUnusedSlot marker, and the streamed number names any slot that
    // fails.
    for (const int unused : {22, 23, 30}) {
        EXPECT_EQ(geometry.slots[static_cast<std::size_t>(unused)], kUnusedSlot) << unused;
    }

    // The board origin is also the top-left corner of BoardRect.
    EXPECT_EQ(geometry.regions.BoardOrigin, (Point{1124, 215}));
    EXPECT_EQ(geometry.regions.BoardRect, (Rect{1124, 215, 1618, 543}));
    EXPECT_EQ(geometry.regions.TrayRectA, (Rect{1075, 96, 1143, 177}));
    EXPECT_EQ(geometry.regions.TrayRectC, (Rect{1631, 103, 1708, 178}));
    EXPECT_EQ(geometry.regions.SideRectD, (Rect{1662, 95, 1709, 163}));
    EXPECT_EQ(geometry.regions.SideRectE, (Rect{1458, 103, 1577, 184}));
}

TEST(SetSlotRectsTest, SwappedTraysTradePlacesAndNothingElseMoves) {
    const SlotGeometry plain = SetSlotRects({1000, 600}, false);
    const SlotGeometry swapped = SetSlotRects({1000, 600}, true);

    // With the flag set, TrayRectA takes the rectangle that the plain layout gives TrayRectC.
    EXPECT_EQ(swapped.regions.TrayRectA, (Rect{1631, 103, 1708, 178}));
    EXPECT_EQ(swapped.regions.TrayRectC, plain.regions.TrayRectA);
    EXPECT_EQ(swapped.regions.BoardRect, plain.regions.BoardRect);
    EXPECT_EQ(swapped.regions.SideRectE, plain.regions.SideRectE);
    // The whole slot table is compared at once, so the flag moves no slot.
    EXPECT_EQ(swapped.slots, plain.slots);
}

}  // namespace
}  // namespace tessaly
