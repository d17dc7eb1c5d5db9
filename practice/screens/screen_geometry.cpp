/*
 * Turns one origin point into the page rectangles and points that screens are drawn and read at.
 * Search slots, board parts, named areas, grid cells and pick-up points are all the origin plus
 * constant offsets, so moving the origin moves them together. Grid cells also depend on the
 * difficulty's grid shape. The last three helpers work from the window size instead of an origin.
 */
#include "practice/screens/screen_geometry.h"

namespace tessaly {
namespace {

struct SlotOffset {
    int slot;
    int left, top, right, bottom;
};

// Offsets from the origin of every slot the reader searches or clicks.
constexpr SlotOffset kSlotOffsets[] = {
    {0, 1, -13, 76, 14},          {1, 223, -227, 413, -107}, {2, 248, -197, 449, -99},
    {3, -553, 290, -235, 511},    {4, -314, 150, -279, 182}, {5, 306, -200, 354, -161},
    {6, 7, -94, 69, -34},         {7, 280, -168, 379, -131}, {8, 217, 0, 441, 34},
    {9, 262, -178, 308, -141},    {10, -56, -183, 7, -129},  {11, -56, -315, 7, -263},
    {12, -56, -316, 7, -261},     {13, -52, -376, 4, -330},  {14, -55, -379, 6, -328},
    {15, -441, -329, -356, -270}, {16, -196, 44, -31, 121},  {17, -609, -60, -183, 183},
    {18, -24, -21, 96, 24},       {19, -53, -60, 227, 66},   {20, -56, -511, 6, -458},
    {21, -58, -50, 11, -15},      {24, -114, 153, -84, 182}, {25, 290, 47, 373, 75},
    {26, 290, 47, 373, 75},       {27, 290, 47, 373, 75},    {28, 290, 47, 373, 75},
    {29, 290, 47, 373, 75},
};

Rect At(Point o, int left, int top, int right, int bottom) {
    return {o.x + left, o.y + top, o.x + right, o.y + bottom};
}

}  // namespace

SlotRects SlotRectsAt(Point origin) {
    SlotRects slots;
    // Slots that are missing from the table keep this placeholder, which does not move with the
    // origin.
    slots.fill(Rect{0, 10, 0, 10});
    for (const SlotOffset& s : kSlotOffsets) {
        slots[s.slot] = At(origin, s.left, s.top, s.right, s.bottom);
    }
    return slots;
}

Rect LowScatterSlotAt(Point origin) {
    return At(origin, -55, -118, 9, -65);
}
Rect RaisedTealFiveSlotAt(Point origin) {
    return At(origin, 305, -229, 353, -192);
}
Rect IntroTealSevenSlotAt(Point origin) {
    return At(origin, 269, -66, 367, -28);
}

BoardRects BoardRectsAt(Point origin) {
    return {
        .boardOrigin = {origin.x + 124, origin.y - 385},
        .trayA = At(origin, 75, -504, 143, -423),
        .board = At(origin, 124, -385, 618, -57),
        .trayC = At(origin, 631, -497, 708, -422),
        .sideD = At(origin, 662, -505, 709, -437),
        .sideE = At(origin, 458, -497, 577, -416),
    };
}

Rect PlayAreaAt(Point origin) {
    return At(origin, 77, -499, 707, 36);
}
Rect StartSnapshotAt(Point origin) {
    return At(origin, 223, -321, 522, -122);
}
Rect ListAreaAt(Point origin) {
    return At(origin, -547, -303, 147, -5);
}
Rect ScoreAreaAt(Point origin) {
    return At(origin, 99, 190, 237, 217);
}
Rect TokensAreaAt(Point origin) {
    return At(origin, -181, -147, -108, -124);
}

// Difficulties 1 and 3 share one shape and 2 and 4 share another. Zero and any other value fall to
// the default.
GridShape GridShapeFor(int difficulty) {
    switch (difficulty) {
        case 1:
        case 3:
            return {8, 42, 1750};
        case 2:
        case 4:
            return {10, 33, 1400};
        default:
            return {5, 65, 1550};
    }
}

Rect GridCellAt(Point origin, int difficulty, int column, int row) {
    const Rect play = PlayAreaAt(origin);
    const int pitch = GridShapeFor(difficulty).pitch;
    // With the origin at (0, 0), play.left is 77, so column 0 starts at x = 124, the same left
    // edge as the board in BoardRectsAt. Row 0 starts at y = -499 + 109 = -390. Column and row are
    // not range-checked.
    const int left = play.left + 47 + kGridColumnWidth * column;
    const int top = play.top + 109 + pitch * row;
    return {left, top, left + kGridColumnWidth - 1, top + pitch - 1};
}

std::array<Point, kPickupPointCount> PickupPointsAt(Point origin) {
    // There are 17 offsets; the last one is the place of the piece box handle.
    constexpr Point kOffsets[kPickupPointCount] = {
        {564, -378}, {553, -245}, {562, -101}, {162, -68},  {168, -229}, {161, -405},
        {329, -61},  {331, -231}, {329, -395}, {440, -62},  {443, -243}, {440, -410},
        {343, -182}, {172, -176}, {490, -182}, {143, -298}, {627, -421},
    };
    std::array<Point, kPickupPointCount> points;
    for (int i = 0; i < kPickupPointCount; ++i) {
        points[i] = {origin.x + kOffsets[i].x, origin.y + kOffsets[i].y};
    }
    return points;
}

// The halves use integer division, so a width of 801 gives 400. Right and bottom take the full
// window size.
Rect LowerLeftQuarter(int windowWidth, int windowHeight) {
    return {0, windowHeight / 2, windowWidth / 2, windowHeight};
}

Rect LowerRightQuarter(int windowWidth, int windowHeight) {
    return {windowWidth / 2, windowHeight / 2, windowWidth, windowHeight};
}

// A 60-pixel strip along the window's right edge, over rows 70 to 375 whatever the window's
// height.
Rect HomeIconStrip(int windowWidth) {
    return {windowWidth - 60, 70, windowWidth, 375};
}

}  // namespace tessaly
