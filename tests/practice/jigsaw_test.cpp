/*
 * Tests that cutting a puzzle picture into jigsaw pieces gives pieces that cover the board exactly
 * once, stay within their cell plus one tab depth, fit the two places a loose piece must go, leave
 * enough of every cell uncovered, read straight border edges correctly on Easy, and repeat for a
 * given seed. Each test builds a CutLayout with MakeCutLayout or the AllTabsAround helper, cuts it
 * with CutJigsaw, and then checks the pieces' bounds and masks, the drawn board, or the owner map
 * from PieceOwnerMap.
 */
#include "practice/art/jigsaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "practice/art/picture_canvas.h"
#include "practice/art/puzzle_picture.h"

namespace tessaly {
namespace {

// The reader's open-cell thresholds and the game's places a loose piece must fit into.
struct Level {
    int difficulty;
    // Smallest number of a cell's pixels that no other piece may cover, checked for every cell in
    // AnOpenCellStaysOpenWithEveryNeighboursTabInIt.
    int openThreshold;
};
// Normal and Elite share 1750, and Hard and Master share 1400.
constexpr Level kLevels[] = {
    {kEasy, 1550}, {kNormal, 1750}, {kHard, 1400}, {kElite, 1750}, {kMaster, 1400}};
// The widest and tallest piece must fit within both kTrayA and kSideE, taking the smaller
// dimension of the two.
constexpr Size kTrayA{69, 82};
constexpr Size kSideE{120, 82};
// Seeds 0 to 5 are cut at every level; the Easy border test uses three times as many.
constexpr int kSeeds = 6;

// A cut whose every edge around one cell points the same way: all tabs into the cell, or all
// out of it.
CutLayout AllTabsAround(int difficulty, int column, int row, bool inward, int shiftSign) {
    // Starts from the seed-7 layout, so edges that do not touch the chosen cell keep their
    // generated tabs.
    CutLayout layout = MakeCutLayout(difficulty, 7);
    const TabShapes shapes = TabShapesFor(difficulty);
    const auto set = [](EdgeTab& tab, TabOwner owner, int shift) {
        tab.owner = owner;
        tab.shift = shift;
    };
    // The cell is the second side of the edge before it and the first side of the edge after it,
    // so the two owner values are swapped between those edges to make every tab point the same way
    // relative to the cell.
    const TabOwner towardsCell = inward ? TabOwner::kFirst : TabOwner::kSecond;
    const TabOwner awayFromCell = inward ? TabOwner::kSecond : TabOwner::kFirst;
    // Every tab is pushed to its full shift in one direction; the tests use both signs to reach
    // both extremes.
    const int sideShift = shiftSign * shapes.sideways.maxShift;
    const int upDownShift = shiftSign * shapes.upDown.maxShift;
    // Border edges are skipped, so corner cell (0, 0) sets only its right and bottom edges. The
    // column bound is a fixed constant, while the row bound comes from the grid of this
    // difficulty.
    if (column > 0) {
        set(layout.VerticalEdge(column - 1, row), towardsCell, sideShift);
    }
    if (column + 1 < BoardGrid::kColumns) {
        set(layout.VerticalEdge(column, row), awayFromCell, sideShift);
    }
    if (row > 0) {
        set(layout.HorizontalEdge(column, row - 1), towardsCell, upDownShift);
    }
    if (row + 1 < layout.grid.rows) {
        set(layout.HorizontalEdge(column, row), awayFromCell, upDownShift);
    }
    return layout;
}

// Pixels of a cell that pieces other than its own cover once the whole board is assembled.
int ForeignPixelsInCell(const CutLayout& layout, int cell) {
    // One owner per picture pixel, in row-major order with the picture width as the stride, naming
    // the cell whose piece covers that pixel.
    const std::vector<int> owners = PieceOwnerMap(layout);
    const Rect r = layout.grid.CellRect(cell);
    const int width = layout.grid.PictureSize().width;
    int foreign = 0;
    // CellRect bounds are inclusive, so the loops run up to and including right and bottom.
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            foreign += owners[static_cast<std::size_t>(y * width + x)] != cell;
        }
    }
    return foreign;
}

// Counts the mask pixels in column x. On the outermost mask columns this gives the length of a
// straight edge.
int MaskColumnCount(const PieceMask& mask, int x) {
    int n = 0;
    for (int y = 0; y < mask.height(); ++y) {
        n += mask.Contains(x, y);
    }
    return n;
}

int MaskRowCount(const PieceMask& mask, int y) {
    int n = 0;
    for (int x = 0; x < mask.width(); ++x) {
        n += mask.Contains(x, y);
    }
    return n;
}

// Assembles every piece at its board place for each level and seed, and checks single coverage and
// the drawn colours.
TEST(JigsawTest, PiecesTileTheBoardExactlyAndCarryThePicture) {
    for (const Level& level : kLevels) {
        const Image picture = MakePuzzlePicture(level.difficulty, level.difficulty);
        for (int seed = 0; seed < kSeeds; ++seed) {
            const CutLayout layout = MakeCutLayout(level.difficulty, static_cast<unsigned>(seed));
            const std::vector<JigsawPiece> pieces = CutJigsaw(picture, layout);
            // One piece per cell.
            ASSERT_EQ(static_cast<int>(pieces.size()), layout.grid.CellCount());

            const Size size = layout.grid.PictureSize();
            // How many pieces cover each pixel; any value other than 1 means a gap or an overlap.
            std::vector<int> cover(static_cast<std::size_t>(size.width * size.height));
            // Prefilled with a colour of its own, so a pixel no piece paints fails the colour
            // check below unless the picture has that colour there.
            Image board(size.width, size.height, MakeColor(1, 2, 3));
            for (const JigsawPiece& piece : pieces) {
                // With offset {0, 0}, the position must be the top-left of the piece's bounds,
                // which is its place in the assembled board.
                const Point at = PositionInCell(piece, layout.grid, {0, 0});
                EXPECT_EQ(at, (Point{piece.bounds.left, piece.bounds.top}));
                DrawPiece(board, piece, at);
                for (int y = 0; y < piece.mask.height(); ++y) {
                    for (int x = 0; x < piece.mask.width(); ++x) {
                        if (piece.mask.Contains(x, y)) {
                            // Stops at once on a mask pixel outside the picture, before it could
                            // index past the end of cover.
                            ASSERT_TRUE(picture.Contains(at.x + x, at.y + y));
                            ++cover[static_cast<std::size_t>((at.y + y) * size.width + at.x + x)];
                        }
                    }
                }
            }
            EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int n) { return n == 1; }))
                << "difficulty " << level.difficulty << " seed " << seed;
            // Every board pixel shows the picture, darkened only along the pieces' seams.
            int outline = 0;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const Color expected = picture.pixel(x, y);
                    const Color shown = board.pixel(x, y);
                    // A changed pixel is accepted only as the picture colour scaled by the outline
                    // ratio.
                    if (shown != expected) {
                        ASSERT_EQ(shown,
                                  ScaleColor(expected, kOutlineNumerator, kOutlineDenominator));
                        ++outline;
                    }
                }
            }
            // A lower bound on seam pixels: more than one full board width for each row of cells.
            EXPECT_GT(outline, size.width * layout.grid.rows);
        }
    }
}

TEST(JigsawTest, APieceIsItsCellPlusTabsIntoEdgeNeighboursOnly) {
    for (const Level& level : kLevels) {
        const TabShapes shapes = TabShapesFor(level.difficulty);
        // A flat grey picture, since only geometry is checked.
        const CutLayout layout = MakeCutLayout(level.difficulty, 99);
        const Image picture(layout.grid.PictureSize().width, layout.grid.PictureSize().height,
                            MakeColor(90, 90, 90));
        for (const JigsawPiece& piece : CutJigsaw(picture, layout)) {
            const Rect cell = layout.grid.CellRect(piece.cell);
            // The four corners of the cell always stay with it.
            for (const Point corner :
                 {Point{cell.left, cell.top}, Point{cell.right, cell.top},
                  Point{cell.left, cell.bottom}, Point{cell.right, cell.bottom}}) {
                EXPECT_TRUE(
                    piece.mask.Contains(corner.x - piece.bounds.left, corner.y - piece.bounds.top));
            }
            // The bounds may grow past the cell on each side only up to the tab depth: sideways
            // depth horizontally and up-down depth vertically.
            EXPECT_LE(piece.bounds.left, cell.left);
            EXPECT_GE(piece.bounds.left, cell.left - shapes.sideways.depth);
            EXPECT_GE(piece.bounds.right, cell.right);
            EXPECT_LE(piece.bounds.right, cell.right + shapes.sideways.depth);
            EXPECT_LE(piece.bounds.top, cell.top);
            EXPECT_GE(piece.bounds.top, cell.top - shapes.upDown.depth);
            EXPECT_GE(piece.bounds.bottom, cell.bottom);
            EXPECT_LE(piece.bounds.bottom, cell.bottom + shapes.upDown.depth);
            // Outside its cell a piece only reaches beyond an edge, never past a corner.
            for (int y = 0; y < piece.mask.height(); ++y) {
                for (int x = 0; x < piece.mask.width(); ++x) {
                    const int bx = piece.bounds.left + x;
                    const int by = piece.bounds.top + y;
                    // A pixel beyond the cell in both x and y would lie diagonally, inside a
                    // neighbour across a corner.
                    const bool beyondX = bx < cell.left || bx > cell.right;
                    const bool beyondY = by < cell.top || by > cell.bottom;
                    if (piece.mask.Contains(x, y)) {
                        EXPECT_FALSE(beyondX && beyondY) << "cell " << piece.cell;
                    }
                }
            }
        }
    }
}

TEST(JigsawTest, LoosePiecesFitTheTrayAndTheIdentificationPlace) {
    for (const Level& level : kLevels) {
        const BoardGrid grid = GridFor(level.difficulty);
        // The picture's content does not matter here; only the bounds are measured.
        const Image picture(grid.PictureSize().width, grid.PictureSize().height);
        std::vector<CutLayout> layouts;
        for (int seed = 0; seed < kSeeds; ++seed) {
            layouts.push_back(MakeCutLayout(level.difficulty, static_cast<unsigned>(seed)));
        }
        // The largest piece there can be: an inner one with four tabs; the smallest: four
        // blanks.
        layouts.push_back(AllTabsAround(level.difficulty, 4, 2, false, 1));
        layouts.push_back(AllTabsAround(level.difficulty, 4, 2, true, 1));
        int widest = 0;
        int tallest = 0;
        // Starting values above any piece size, so the first piece sets the minimum.
        int narrowest = 1000;
        int shortest = 1000;
        for (const CutLayout& layout : layouts) {
            for (const JigsawPiece& piece : CutJigsaw(picture, layout)) {
                widest = std::max(widest, piece.bounds.Width());
                tallest = std::max(tallest, piece.bounds.Height());
                narrowest = std::min(narrowest, piece.bounds.Width());
                shortest = std::min(shortest, piece.bounds.Height());
            }
        }
        const TabShapes shapes = TabShapesFor(level.difficulty);
        // The widest piece is exactly one cell plus a full tab depth on both sides; the tallest is
        // the same in height.
        EXPECT_EQ(widest, BoardGrid::kCellWidth + 2 * shapes.sideways.depth);
        EXPECT_EQ(tallest, grid.cellHeight + 2 * shapes.upDown.depth);
        EXPECT_LE(widest, std::min(kTrayA.width, kSideE.width));
        EXPECT_LE(tallest, std::min(kTrayA.height, kSideE.height));
        // The reader takes a blob for a piece only when right − left and bottom − top exceed 24.
        EXPECT_GT(narrowest - 1, 24);
        EXPECT_GT(shortest - 1, 24);
    }
}

TEST(JigsawTest, AnOpenCellStaysOpenWithEveryNeighboursTabInIt) {
    for (const Level& level : kLevels) {
        const BoardGrid grid = GridFor(level.difficulty);
        // Pixel area of one cell at this difficulty.
        const int area = BoardGrid::kCellWidth * grid.cellHeight;
        for (const int shiftSign : {-1, 1}) {
            const CutLayout layout = AllTabsAround(level.difficulty, 4, 2, true, shiftSign);
            // CellCode(4, 2) is the cell that AllTabsAround surrounded with inward tabs, the worst
            // case for how much of the cell stays uncovered.
            const int untouched = area - ForeignPixelsInCell(layout, BoardGrid::CellCode(4, 2));
            EXPECT_GE(untouched, level.openThreshold) << "difficulty " << level.difficulty;
            // The tabs must actually cover part of the cell, or the threshold check above would
            // prove nothing.
            EXPECT_LT(untouched, area) << "the tabs must reach in";
        }
        // Generated layouts must also keep every cell above the threshold.
        for (int seed = 0; seed < kSeeds; ++seed) {
            const CutLayout layout = MakeCutLayout(level.difficulty, static_cast<unsigned>(seed));
            for (int cell = 0; cell < grid.CellCount(); ++cell) {
                EXPECT_GE(area - ForeignPixelsInCell(layout, cell), level.openThreshold);
            }
        }
    }
}

// On Easy the solver only tries cells whose place on the border agrees with the piece's straight
// edges, read from the bounding box of the piece's blob: a column of at least 58 pixels at the
// left or right, a row of at least 44 at the top or bottom.
TEST(JigsawTest, OnEasyStraightEdgesReadExactlyOnTheBorder) {
    const BoardGrid grid = GridFor(kEasy);
    const Image picture(grid.PictureSize().width, grid.PictureSize().height);
    std::vector<CutLayout> layouts;
    // Eighteen seeds, for a wider sample of border pieces.
    for (int seed = 0; seed < 3 * kSeeds; ++seed) {
        layouts.push_back(MakeCutLayout(kEasy, static_cast<unsigned>(seed)));
    }
    // Adds an inner cell and the top-left corner with all tabs pointing in, and the bottom-right
    // corner with all tabs pointing out, each at both shift extremes.
    for (const int sign : {-1, 1}) {
        layouts.push_back(AllTabsAround(kEasy, 4, 2, true, sign));
        layouts.push_back(AllTabsAround(kEasy, 0, 0, true, sign));
        layouts.push_back(AllTabsAround(kEasy, 9, 4, false, sign));
    }
    int shortestStraightSide = 1000;
    int shortestStraightTop = 1000;
    for (const CutLayout& layout : layouts) {
        for (const JigsawPiece& piece : CutJigsaw(picture, layout)) {
            const int column = BoardGrid::ColumnOf(piece.cell);
            const int row = BoardGrid::RowOf(piece.cell);
            const PieceMask& m = piece.mask;
            // Counts the mask pixels along the outermost column or row of the piece's bounding box
            // on each side.
            const int left = MaskColumnCount(m, 0);
            const int right = MaskColumnCount(m, m.width() - 1);
            const int top = MaskRowCount(m, 0);
            const int bottom = MaskRowCount(m, m.height() - 1);
            // The comparison holds both ways: a border piece must read at least 58, and a piece
            // not on that border must read less.
            EXPECT_EQ(left >= 58, column == 0) << "cell " << piece.cell << " left " << left;
            EXPECT_EQ(right >= 58, column == 9) << "cell " << piece.cell << " right " << right;
            EXPECT_EQ(top >= 44, row == 0) << "cell " << piece.cell << " top " << top;
            EXPECT_EQ(bottom >= 44, row == 4) << "cell " << piece.cell << " bottom " << bottom;
            if (column == 0) {
                shortestStraightSide = std::min(shortestStraightSide, left);
            }
            if (row == 4) {
                shortestStraightTop = std::min(shortestStraightTop, bottom);
            }
        }
    }
    // A straight edge is never shortened: the shortest straight left edge is the full cell height,
    // and the shortest straight bottom edge (tracked in shortestStraightTop) is the full cell
    // width.
    EXPECT_EQ(shortestStraightSide, grid.cellHeight);
    EXPECT_EQ(shortestStraightTop, BoardGrid::kCellWidth);
}

TEST(JigsawTest, TheSameSeedCutsTheSameWay) {
    // Two cuts from the same seed must match, and a cut from a different seed must differ in at
    // least one pixel's owner.
    const CutLayout a = MakeCutLayout(kHard, 5);
    const CutLayout b = MakeCutLayout(kHard, 5);
    const CutLayout c = MakeCutLayout(kHard, 6);
    EXPECT_EQ(PieceOwnerMap(a), PieceOwnerMap(b));
    EXPECT_NE(PieceOwnerMap(a), PieceOwnerMap(c));
    // Both directions and a spread of shifts occur.
    int fromFirst = 0;
    int shifted = 0;
    // The vertical edges must include tabs of both owners and at least one nonzero shift.
    for (const EdgeTab& tab : a.vertical) {
        fromFirst += tab.owner == TabOwner::kFirst;
        shifted += tab.shift != 0;
    }
    EXPECT_GT(fromFirst, 0);
    EXPECT_LT(fromFirst, static_cast<int>(a.vertical.size()));
    EXPECT_GT(shifted, 0);
}

TEST(JigsawTest, DrawPieceClipsAndLeavesTheBlanksAlone) {
    // Cell (1, 1) with every tab pointing in, so its piece has blanks and no tabs of its own.
    const CutLayout layout = AllTabsAround(kEasy, 1, 1, true, 1);
    const Image picture(490, 325, MakeColor(200, 100, 50));
    // Piece 11 belongs to the same cell that ForeignPixelsInCell(layout, 11) measures at the end.
    const JigsawPiece piece = CutJigsaw(picture, layout)[11];
    Image target(30, 30, MakeColor(0, 0, 255));
    // Negative offsets put part of the piece off the target; that part must be clipped, not
    // written.
    DrawPiece(target, piece, {-10, -10});  // partly off the target: nothing may be written there
    // The blank of the tab coming down from above, in the cell's top row.
    const int blankX = piece.cellOffset.x + 24 + TabShapesFor(kEasy).upDown.maxShift;
    // The cell's top row is cut away there by the tab above, while 20 rows lower the pixel belongs
    // to the piece again.
    EXPECT_FALSE(piece.mask.Contains(blankX, piece.cellOffset.y));
    EXPECT_TRUE(piece.mask.Contains(blankX, piece.cellOffset.y + 20));
    // Target pixels (0, 0) and (20, 20) hold piece pixels (10, 10) and (30, 30), inside the body,
    // so they show the plain picture colour.
    EXPECT_EQ(target.pixel(0, 0), MakeColor(200, 100, 50));
    EXPECT_EQ(target.pixel(20, 20), MakeColor(200, 100, 50));
    Image whole(60, 70, MakeColor(0, 0, 255));
    DrawPiece(whole, piece, {5, 2});
    // Drawn at x = 5, the column to its left keeps the background, the piece's first column is the
    // outline at 5/8 brightness, and the next column shows the plain colour.
    EXPECT_EQ(whole.pixel(4, 10), MakeColor(0, 0, 255));
    EXPECT_EQ(whole.pixel(5, 10), ScaleColor(MakeColor(200, 100, 50), 5, 8)) << "its outline";
    EXPECT_EQ(whole.pixel(6, 10), MakeColor(200, 100, 50));
    // With all tabs pointing in, the piece is the 49 × 65 = 3185 cell pixels less those its
    // neighbours' tabs cover.
    EXPECT_EQ(piece.mask.Count(), 49 * 65 - ForeignPixelsInCell(layout, 11));
}

}  // namespace
}  // namespace tessaly
