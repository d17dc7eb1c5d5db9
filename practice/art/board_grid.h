#pragma once

#include "base/geometry.h"
#include "board/difficulty.h"

namespace tessaly {

// The board's grid of cells as the reader counts them: 10 columns of 49 pixels and, by
// difficulty, 5 rows of 65, 8 of 42 or 10 of 33. The puzzle picture covers the grid exactly, and
// board coordinates below are relative to the grid's top-left corner.
struct BoardGrid {
    static constexpr int kColumns = 10;
    static constexpr int kCellWidth = 49;

    int rows = 0;
    int cellHeight = 0;

    int CellCount() const { return kColumns * rows; }
    Size PictureSize() const { return {kColumns * kCellWidth, rows * cellHeight}; }
    // A cell code is column + 10 × row, as the reader lists open cells.
    static int CellCode(int column, int row) { return column + kColumns * row; }
    static int ColumnOf(int cell) { return cell % kColumns; }
    static int RowOf(int cell) { return cell / kColumns; }
    Rect CellRect(int cell) const;
};

// Easy for any value the reader would not set.
BoardGrid GridFor(int difficulty);

}  // namespace tessaly
