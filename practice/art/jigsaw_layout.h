#pragma once

#include <cstdint>
#include <vector>

#include "practice/art/board_grid.h"

namespace tessaly {

// Which of the two cells beside an inner edge carries the tab; the other has the matching blank.
enum class TabOwner : std::uint8_t {
    kFirst,   // the left (or upper) cell: the tab reaches right (or down)
    kSecond,  // the right (or lower) cell: the tab reaches left (or up)
};

struct EdgeTab {
    TabOwner owner = TabOwner::kFirst;
    // The tab's centre line, in pixels from the middle of the edge (right or down positive).
    int shift = 0;
};

// A knob: a neck up to the centre of a round head. Depth counts the pixels it reaches into the
// neighbour cell; the opening is the width where it leaves its own cell.
struct TabShape {
    int depth = 0;
    int neckHalfWidth = 0;
    double headRadius = 0.0;
    int maxShift = 0;

    bool Covers(int along, int into) const;
};

// Tabs through the left and right edges reach sideways; those through the top and bottom edges
// reach up or down. Sizes by difficulty keep a loose piece inside tray A and leave an open cell
// enough untouched pixels to read as open with all four neighbours' tabs in it.
struct TabShapes {
    TabShape sideways;
    TabShape upDown;
};
TabShapes TabShapesFor(int difficulty);

// How a board is cut: one tab on every inner edge.
struct CutLayout {
    int difficulty = kEasy;
    BoardGrid grid;
    // Edge between (column, row) and (column + 1, row): index row × 9 + column.
    std::vector<EdgeTab> vertical;
    // Edge between (column, row) and (column, row + 1): index row × 10 + column.
    std::vector<EdgeTab> horizontal;

    EdgeTab& VerticalEdge(int column, int row);
    const EdgeTab& VerticalEdge(int column, int row) const;
    EdgeTab& HorizontalEdge(int column, int row);
    const EdgeTab& HorizontalEdge(int column, int row) const;
};

// Every inner edge gets a tab on a random side at a random shift; the same seed gives the same
// cut everywhere.
CutLayout MakeCutLayout(int difficulty, std::uint64_t seed);

// The cell code that owns every board pixel, rows top to bottom: a pixel belongs to its cell
// unless a neighbour's tab covers it. Every pixel has exactly one owner, so the pieces tile the
// board by construction.
std::vector<int> PieceOwnerMap(const CutLayout& layout);

}  // namespace tessaly
