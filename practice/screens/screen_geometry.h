#pragma once

#include <array>

#include "base/geometry.h"

namespace tessaly {

// The site's geometry as the practice game states it: where each screen family puts its
// elements, as offsets from the family's origin. The practice screens place every element by
// these rectangles and the cross-matching tests search them. The program states the same layout
// for itself; a test holds the two equal, so a wrong number on either side shows. Works in page
// and window coordinates alike: the result is in the coordinates of the origin.

constexpr int kSlotCount = 31;
using SlotRects = std::array<Rect, kSlotCount>;

// The search and click rectangle of every state-string position; unused slots hold the
// placeholder (0, 10, 0, 10).
SlotRects SlotRectsAt(Point origin);

// Rectangles that replace a slot in some layouts or difficulties.
Rect LowScatterSlotAt(Point origin);      // slot 10 on Elite and Master
Rect RaisedTealFiveSlotAt(Point origin);  // slot 5, second search of the mode dialog
Rect IntroTealSevenSlotAt(Point origin);  // slot 7 on the intro dialog

struct BoardRects {
    Point boardOrigin;
    Rect trayA;
    Rect board;
    Rect trayC;
    Rect sideD;
    Rect sideE;
};
BoardRects BoardRectsAt(Point origin);

Rect PlayAreaAt(Point origin);       // compared with the reference pictures, 631 x 536
Rect StartSnapshotAt(Point origin);  // the preview picture, 300 x 200
Rect ListAreaAt(Point origin);       // searched for the list bars
Rect ScoreAreaAt(Point origin);      // near-black digits on white
Rect TokensAreaAt(Point origin);     // white digits on black

// The grid of the board, in the coordinates of the origin.
struct GridShape {
    int rows = 0;
    int pitch = 0;
    int threshold = 0;  // unchanged pixels for a cell to count as open
};
constexpr int kGridColumns = 10;
constexpr int kGridColumnWidth = 49;
GridShape GridShapeFor(int difficulty);
// The cell of column c, row r (code c + 10 r).
Rect GridCellAt(Point origin, int difficulty, int column, int row);

constexpr int kPickupPointCount = 17;
std::array<Point, kPickupPointCount> PickupPointsAt(Point origin);

// The windows' quarters where the anchors are searched before the game is found, for a window
// of the given width and height (window coordinates).
Rect LowerLeftQuarter(int windowWidth, int windowHeight);
Rect LowerRightQuarter(int windowWidth, int windowHeight);
// The strip along the window's right edge searched for the home icon.
Rect HomeIconStrip(int windowWidth);

}  // namespace tessaly
