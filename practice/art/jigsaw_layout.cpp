/*
 * Decides where the jigsaw tabs go and turns that into a map of which cell owns each board pixel.
 * MakeCutLayout draws, from a seeded Prng, the owning side and a shift for each edge between two
 * neighbouring cells. PieceOwnerMap starts every pixel with its grid cell, then stamps each edge's
 * tab shape into the neighbour the tab reaches into. TabShape::Covers defines a tab as a round
 * head on a narrow neck, and TabShapesFor picks the tab sizes by grid row count. CutLayout stores
 * vertical and horizontal edges in two row-major vectors.
 */
#include "practice/art/jigsaw_layout.h"

#include <cstdlib>

#include "practice/art/prng.h"

namespace tessaly {
namespace {

// Ten columns have nine inner vertical edges between them in each row.
constexpr int kInnerColumns = BoardGrid::kColumns - 1;

// Claims the pixels a tab covers in the cell it reaches into. A pixel already taken by another
// tab stays with it; the shapes are small enough that this never happens, and the tiling tests
// would show it if it did.
void StampTab(std::vector<int>& owners, int boardWidth, const TabShape& shape, int owner,
              int target, int edgeMiddle, bool sideways, int edgeLine, int direction) {
    // The widest the shape can spread along the edge: neck or head, plus a pixel of rounding
    // margin.
    const int reach = shape.neckHalfWidth + static_cast<int>(shape.headRadius) + 1;
    for (int into = 0; into < shape.depth; ++into) {
        for (int along = -reach; along <= reach; ++along) {
            if (!shape.Covers(along, into)) {
                continue;
            }
            // direction +1: the tab starts on the edge line and grows right/down; -1: it starts
            // just before it and grows left/up.
            const int across = direction > 0 ? edgeLine + into : edgeLine - 1 - into;
            const int x = sideways ? across : edgeMiddle + along;
            const int y = sideways ? edgeMiddle + along : across;
            int& pixel = owners[static_cast<std::size_t>(y * boardWidth + x)];
            if (pixel == target) {
                pixel = owner;
            }
        }
    }
}

}  // namespace

// The head is a circle centred headRadius back from the tab's far end; the neck is a strip up to
// that centre. Rows are measured at their middles (into + 0.5).
bool TabShape::Covers(int along, int into) const {
    if (into < 0 || into >= depth) {
        return false;
    }
    const double headCentre = depth - headRadius;
    const double v = into + 0.5 - headCentre;
    // With depth 7 and headRadius 3.0 the centre is 4.0: row 3 (v = -0.5) covers |along| <= 2, and
    // row 6 (v = 2.5) covers |along| <= 1.
    if (along * along + v * v <= headRadius * headRadius) {
        return true;
    }
    return std::abs(along) <= neckHalfWidth && into + 0.5 < headCentre;
}

TabShapes TabShapesFor(int difficulty) {
    // Switching on rows lets difficulties that share a grid share tab shapes; the default serves
    // the 5-row grid.
    switch (GridFor(difficulty).rows) {
        case 8:
            return {{7, 3, 4.0, 5}, {6, 2, 3.5, 5}};
        case 10:
            return {{6, 2, 3.5, 4}, {5, 2, 3.0, 5}};
        default:
            return {{9, 4, 5.5, 8}, {7, 3, 4.0, 6}};
    }
}

EdgeTab& CutLayout::VerticalEdge(int column, int row) {
    // Vertical edge (column, row) lies between columns column and column + 1 of that row.
    return vertical[static_cast<std::size_t>(row * kInnerColumns + column)];
}
const EdgeTab& CutLayout::VerticalEdge(int column, int row) const {
    return vertical[static_cast<std::size_t>(row * kInnerColumns + column)];
}
EdgeTab& CutLayout::HorizontalEdge(int column, int row) {
    // Horizontal edge (column, row) lies between rows row and row + 1 of that column.
    return horizontal[static_cast<std::size_t>(row * BoardGrid::kColumns + column)];
}
const EdgeTab& CutLayout::HorizontalEdge(int column, int row) const {
    return horizontal[static_cast<std::size_t>(row * BoardGrid::kColumns + column)];
}

CutLayout MakeCutLayout(int difficulty, std::uint64_t seed) {
    CutLayout layout;
    layout.difficulty = difficulty;
    layout.grid = GridFor(difficulty);
    const TabShapes shapes = TabShapesFor(difficulty);
    Prng rng(seed);
    const auto randomTab = [&rng](const TabShape& shape) {
        EdgeTab tab;
        // Each edge independently picks which neighbour carries the tab and a shift between
        // -maxShift and maxShift.
        tab.owner = rng.Percent(50) ? TabOwner::kFirst : TabOwner::kSecond;
        tab.shift = rng.Between(-shape.maxShift, shape.maxShift);
        return tab;
    };
    // The draws come in a fixed order, every vertical edge and then every horizontal edge, so
    // reordering these loops changes the layout a seed gives.
    for (int i = 0; i < kInnerColumns * layout.grid.rows; ++i) {
        layout.vertical.push_back(randomTab(shapes.sideways));
    }
    for (int i = 0; i < BoardGrid::kColumns * (layout.grid.rows - 1); ++i) {
        layout.horizontal.push_back(randomTab(shapes.upDown));
    }
    return layout;
}

std::vector<int> PieceOwnerMap(const CutLayout& layout) {
    const BoardGrid& grid = layout.grid;
    const Size size = grid.PictureSize();
    std::vector<int> owners(static_cast<std::size_t>(size.width * size.height));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Before any tab is stamped, each pixel belongs to the cell that holds it.
            owners[static_cast<std::size_t>(y * size.width + x)] =
                BoardGrid::CellCode(x / BoardGrid::kCellWidth, y / grid.cellHeight);
        }
    }
    const TabShapes shapes = TabShapesFor(layout.difficulty);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < kInnerColumns; ++column) {
            const EdgeTab& tab = layout.VerticalEdge(column, row);
            const int left = BoardGrid::CellCode(column, row);
            const int right = BoardGrid::CellCode(column + 1, row);
            // kFirst means the left cell carries the tab into the right cell; kSecond means the
            // reverse.
            const bool fromLeft = tab.owner == TabOwner::kFirst;
            // On the 8-row grid, row 0, column 0 and shift 0, the tab is centred at y = 21 on the
            // edge line x = 49.
            StampTab(owners, size.width, shapes.sideways, fromLeft ? left : right,
                     fromLeft ? right : left,
                     row * grid.cellHeight + grid.cellHeight / 2 + tab.shift, true,
                     (column + 1) * BoardGrid::kCellWidth, fromLeft ? 1 : -1);
        }
    }
    for (int row = 0; row + 1 < grid.rows; ++row) {
        for (int column = 0; column < BoardGrid::kColumns; ++column) {
            const EdgeTab& tab = layout.HorizontalEdge(column, row);
            const int upper = BoardGrid::CellCode(column, row);
            const int lower = BoardGrid::CellCode(column, row + 1);
            // kFirst means the upper cell carries the tab down into the lower one; kSecond means
            // the reverse.
            const bool fromUpper = tab.owner == TabOwner::kFirst;
            // The tab is centred at the column's middle (24 plus the shift within the column) on
            // the edge line (row + 1) × cellHeight.
            StampTab(owners, size.width, shapes.upDown, fromUpper ? upper : lower,
                     fromUpper ? lower : upper,
                     column * BoardGrid::kCellWidth + BoardGrid::kCellWidth / 2 + tab.shift, false,
                     (row + 1) * grid.cellHeight, fromUpper ? 1 : -1);
        }
    }
    return owners;
}

}  // namespace tessaly
