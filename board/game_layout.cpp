/*
 * Turns one game origin into screen rectangles and points by adding fixed offset tables to it.
 * Place shifts an Offsets quadruple by the origin, and SetSlotRects and the game_layout functions
 * build on it. Grid and preview cells are built from the difficulty's GridShape, in play-area and
 * preview coordinates, with no origin. Nothing is stored between calls; each result depends only
 * on the arguments.
 */
#include "board/game_layout.h"

#include <cstddef>
#include <utility>

namespace tessaly {
namespace {

// A rectangle as offsets from the origin.
struct Offsets {
    int left;
    int top;
    int right;
    int bottom;
};

// Both corners move with the origin; for origin (1000, 600), kTrayA {75, -504, 143, -423} becomes
// {1075, 96, 1143, 177}.
constexpr Rect Place(const Offsets& o, Point origin) {
    return {origin.x + o.left, origin.y + o.top, origin.x + o.right, origin.y + o.bottom};
}

// Pairs a slot index with its offsets so the table can skip slots; the index must stay below
// kStateSlotCount, since SetSlotRects uses it as an unchecked array index.
struct SlotOffsets {
    int slot;
    Offsets offsets;
};
// Slots 22, 23 and 30 are read by nobody and keep kUnusedSlot.
constexpr SlotOffsets kSlotOffsets[] = {
    {0, {1, -13, 76, 14}},          {1, {223, -227, 413, -107}}, {2, {248, -197, 449, -99}},
    {3, {-553, 290, -235, 511}},    {4, {-314, 150, -279, 182}}, {5, {306, -200, 354, -161}},
    {6, {7, -94, 69, -34}},         {7, {280, -168, 379, -131}}, {8, {217, 0, 441, 34}},
    {9, {262, -178, 308, -141}},    {10, {-56, -183, 7, -129}},  {11, {-56, -315, 7, -263}},
    {12, {-56, -316, 7, -261}},     {13, {-52, -376, 4, -330}},  {14, {-55, -379, 6, -328}},
    {15, {-441, -329, -356, -270}}, {16, {-196, 44, -31, 121}},  {17, {-609, -60, -183, 183}},
    {18, {-24, -21, 96, 24}},       {19, {-53, -60, 227, 66}},   {20, {-56, -511, 6, -458}},
    {21, {-58, -50, 11, -15}},      {24, {-114, 153, -84, 182}}, {25, {290, 47, 373, 75}},
    {26, {290, 47, 373, 75}},       {27, {290, 47, 373, 75}},    {28, {290, 47, 373, 75}},
    {29, {290, 47, 373, 75}},
};
// The other places of slots 10, 5 and 7, returned by their own functions below and never written
// into the slot array.
constexpr Offsets kLowScatter{-55, -118, 9, -65};
constexpr Offsets kRaisedTealFive{305, -229, 353, -192};
constexpr Offsets kIntroTealSeven{269, -66, 367, -28};

// kBoard's top-left corner doubles as BoardOrigin.
constexpr Offsets kTrayA{75, -504, 143, -423};
constexpr Offsets kBoard{124, -385, 618, -57};
constexpr Offsets kTrayC{631, -497, 708, -422};
constexpr Offsets kSideD{662, -505, 709, -437};
constexpr Offsets kSideE{458, -497, 577, -416};

constexpr Offsets kPlayArea{77, -499, 707, 36};
constexpr Offsets kStartSnapshot{223, -321, 522, -122};
constexpr Offsets kList{-547, -303, 147, -5};
constexpr Offsets kListBlobs{-547, -303, 147, -30};
constexpr Offsets kScore{99, 190, 237, 217};
constexpr Offsets kTokens{-181, -147, -108, -124};

// The grid in play-area coordinates, and the preview's column width.
constexpr int kGridLeft = 47;
// Board cells start at (47, 109) in play-area coordinates and step 49 pixels a column; the row
// step is the difficulty's pitch.
constexpr int kGridColumnWidth = 49;
constexpr int kGridTop = 109;
constexpr int kPreviewColumnWidth = 30;

// One offset per pickup point, in clearing order; PickupPoints adds each to the origin.
constexpr Point kPickupOffsets[game_layout::kPickupPointCount] = {
    {564, -378}, {553, -245}, {562, -101}, {162, -68},  {168, -229}, {161, -405},
    {329, -61},  {331, -231}, {329, -395}, {440, -62},  {443, -243}, {440, -410},
    {343, -182}, {172, -176}, {490, -182}, {143, -298}, {627, -421}};

}  // namespace

SlotGeometry SetSlotRects(Point origin, bool traySwapped) {
    SlotGeometry geometry;
    // Filling first leaves every slot the table skips with kUnusedSlot.
    geometry.slots.fill(kUnusedSlot);
    for (const SlotOffsets& entry : kSlotOffsets) {
        geometry.slots[static_cast<std::size_t>(entry.slot)] = Place(entry.offsets, origin);
    }
    BoardRegions& regions = geometry.regions;
    // With origin (1000, 600) this is (1124, 215).
    regions.BoardOrigin = {origin.x + kBoard.left, origin.y + kBoard.top};
    regions.TrayRectA = Place(kTrayA, origin);
    regions.BoardRect = Place(kBoard, origin);
    regions.TrayRectC = Place(kTrayC, origin);
    regions.SideRectD = Place(kSideD, origin);
    regions.SideRectE = Place(kSideE, origin);
    // The swap comes after placement, so only the two tray rectangles trade; BoardOrigin and the
    // side rectangles stay.
    if (traySwapped) {
        std::swap(regions.TrayRectA, regions.TrayRectC);
    }
    return geometry;
}

namespace game_layout {

Rect LowScatterSlot(Point origin) {
    return Place(kLowScatter, origin);
}
Rect RaisedTealFiveSlot(Point origin) {
    return Place(kRaisedTealFive, origin);
}
Rect IntroTealSevenSlot(Point origin) {
    return Place(kIntroTealSeven, origin);
}

Rect PlayArea(Point origin) {
    return Place(kPlayArea, origin);
}
Rect StartSnapshotArea(Point origin) {
    return Place(kStartSnapshot, origin);
}
Rect ListArea(Point origin) {
    return Place(kList, origin);
}
Rect ListBlobArea(Point origin) {
    return Place(kListBlobs, origin);
}
Rect ScoreArea(Point origin) {
    return Place(kScore, origin);
}
Rect TokensArea(Point origin) {
    return Place(kTokens, origin);
}

// The caller keeps column and row inside the grid; nothing is checked. On kHard (pitch 33), column
// 2 row 3 gives {145, 208, 193, 240}.
Rect GridCell(int difficulty, int column, int row) {
    const int pitch = GridShapeFor(difficulty).pitch;
    const int left = kGridLeft + column * kGridColumnWidth;
    const int top = kGridTop + row * pitch;
    return {left, top, left + kGridColumnWidth - 1, top + pitch - 1};
}

// Unknown difficulties fall to the Easy shape; on it, column 0 row 1 gives {0, 40, 29, 79}.
Rect PreviewCell(int difficulty, int column, int row) {
    const int height = GridShapeFor(difficulty).previewRowHeight;
    const int left = column * kPreviewColumnWidth;
    const int top = row * height;
    return {left, top, left + kPreviewColumnWidth - 1, top + height - 1};
}

std::array<Point, kPickupPointCount> PickupPoints(Point origin) {
    std::array<Point, kPickupPointCount> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = {origin.x + kPickupOffsets[i].x, origin.y + kPickupOffsets[i].y};
    }
    return points;
}

}  // namespace game_layout
}  // namespace tessaly
