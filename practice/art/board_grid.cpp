/*
 * Maps cell codes to pixel rectangles and picks each difficulty's row count and cell height.
 */
#include "practice/art/board_grid.h"

namespace tessaly {

Rect BoardGrid::CellRect(int cell) const {
    const int left = ColumnOf(cell) * kCellWidth;
    const int top = RowOf(cell) * cellHeight;
    // Inclusive edges: cell 13 on the 8-row grid is column 3, row 1, giving left 147, top 42,
    // right 195, bottom 83.
    return {left, top, left + kCellWidth - 1, top + cellHeight - 1};
}

BoardGrid GridFor(int difficulty) {
    switch (difficulty) {
        case kNormal:
        case kElite:
            return {8, 42};
        case kHard:
        case kMaster:
            return {10, 33};
        default:
            return {5, 65};
    }
}

}  // namespace tessaly
