#pragma once

#include <array>

#include "base/geometry.h"
#include "board/board_model.h"
#include "board/difficulty.h"
#include "board/state_string.h"

namespace tessaly {

// The game's layout as the program sees it: every place is a fixed offset from one game origin,
// since the game is always drawn at its native size. Results are in the coordinates of the
// origin given (window coordinates when the origin is).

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

namespace game_layout {

// Where a slot's thing moves to on the screens that place it elsewhere.
Rect LowScatterSlot(Point origin);      // slot 10 on Elite and Master, whose boards are taller
Rect RaisedTealFiveSlot(Point origin);  // slot 5 when the mode dialog has one more line of text
Rect IntroTealSevenSlot(Point origin);  // slot 7 on the intro dialog

// The puzzle screen's play area, 631 x 536: what the reference pictures hold and the board
// display shows.
Rect PlayArea(Point origin);
// The preview of the whole puzzle picture, 300 x 200, taken as the start snapshot.
Rect StartSnapshotArea(Point origin);
// The list screen's entries; the blob search leaves out the strip at its foot, where the page's
// own controls sit.
Rect ListArea(Point origin);
Rect ListBlobArea(Point origin);
// The game-over screen's numbers.
Rect ScoreArea(Point origin);
Rect TokensArea(Point origin);

// The board's grid: 10 columns, and rows whose number, pitch and open-cell threshold depend on
// the difficulty. Its cells are counted on the board, in play-area coordinates, and matched on
// the preview (the start snapshot, the board scaled by about 0.6), whose rows share its height.
constexpr int kGridColumns = 10;
struct GridShape {
    int rows;
    int pitch;             // on the board
    int threshold;         // unchanged pixels for a board cell to count as open
    int previewRowHeight;  // on the preview
};
constexpr GridShape GridShapeFor(int difficulty) {
    switch (difficulty) {
        case kNormal:
        case kElite:
            return {8, 42, 1750, 25};
        case kHard:
        case kMaster:
            return {10, 33, 1400, 20};
        default:
            return {5, 65, 1550, 40};
    }
}
// The cell of column c, row r (code c + 10 r) in play-area coordinates, and on the preview.
Rect GridCell(int difficulty, int column, int row);
Rect PreviewCell(int difficulty, int column, int row);

// The points the pieces are dealt from, in the order they are cleared. The first
// kBoardPickupCount hold no pieces; what stands there is dropped on the board.
constexpr int kPickupPointCount = 17;
constexpr int kBoardPickupCount = 3;
std::array<Point, kPickupPointCount> PickupPoints(Point origin);

}  // namespace game_layout

}  // namespace tessaly
