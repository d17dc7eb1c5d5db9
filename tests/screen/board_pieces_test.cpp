/*
 * Tests for the board reader's piece finder and open-cell finder. FindPiecesTest keeps a
 * plain-table reference, paints shapes in play-area coordinates onto a BoardScene, captures it and
 * calls FindPieces. FindPieces compares the capture with the reference, turns changed blobs into
 * records in board_.Pieces and copies the play area into display_. The FindOpenCellsTest cases
 * skip the scene and hand FindOpenCells a play-area-sized difference picture in which black marks
 * an unchanged pixel. They check, for each difficulty's grid, which cells count as open and the
 * column-by-column order in which they are listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "board/game_layout.h"
#include "board_test_scene.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

constexpr Color kTable = MakeColor(120, 90, 60);
constexpr Color kPiece = MakeColor(200, 180, 40);
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

// The play area as a screen rectangle for the scene's origin; its top-left corner turns play-area
// coordinates into screen coordinates.
const Rect kPlay = game_layout::PlayArea(BoardScene::kOrigin);
const Point kPlayCorner{kPlay.left, kPlay.top};

// The reference shows the empty table; each test paints on it in play-area coordinates.
class FindPiecesTest : public ::testing::Test {
  protected:
    // Reference and scene start out identical, so nothing differs until a test paints.
    FindPiecesTest() {
        board_.ReferenceImage = Image(kPlay.Width(), kPlay.Height(), kTable);
        scene_.Fill(kTable);
    }

    // inPlay is in play-area coordinates; shifting it by the corner puts it on the screen spot
    // that the reference's matching pixel covers.
    void Paint(const Rect& inPlay, Color colour) {
        scene_.FillRect(Shifted(inPlay, kPlayCorner), colour);
    }
    // The capture must come first, because FindPieces reads the captured frame through the scene's
    // context.
    void Read() {
        scene_.Capture();
        FindPieces(scene_.Context(), kPlay, board_, display_);
    }

    BoardScene scene_;
    BoardModel board_;
    DisplayImage display_;
};

// The 26 × 25 and 25 × 26 cases show that one short side is enough to drop a blob, so a piece
// needs at least 26 pixels both ways.
TEST_F(FindPiecesTest, ABlobIsAPieceOnlyWhenWiderAndTallerThan25) {
    struct Case {
        int width;
        int height;
        bool piece;
    };
    for (const Case c : {Case{25, 25, false}, Case{26, 26, true}, Case{26, 25, false},
                         Case{25, 26, false}, Case{70, 80, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        scene_.Fill(kTable);
        Paint(RectAt({300, 250}, c.width, c.height), kPiece);
        // Three records planted before each read show that FindPieces replaces the list rather
        // than appending to it; otherwise the no-piece cases would still see three.
        board_.Pieces.resize(3);  // a previous read's pieces never survive
        Read();
        EXPECT_EQ(board_.Pieces.size(), c.piece ? 1u : 0u);
    }
}

// The square differs from the table only in green, first by 1 and then by 2; a difference of 1 is
// ignored, while 2 already makes a 40 × 40 piece.
TEST_F(FindPiecesTest, ChangesOfOneLevelAreNoChange) {
    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        scene_.Fill(kTable);
        Paint(RectAt({300, 250}, 40, 40), MakeColor(120, static_cast<std::uint8_t>(90 + step), 60));
        Read();
        EXPECT_EQ(board_.Pieces.size(), step == 1 ? 0u : 1u);
    }
}

TEST_F(FindPiecesTest, RecordHoldsCentreGlowAndShrunkPicture) {
    const Rect body = RectAt({100, 200}, 40, 50);
    Paint(body, kPiece);
    // Glow within 45 per channel counts, one level further does not.
    Paint(RectAt({102, 201}, 5, 4), MakeColor(0, 255, 234));
    // (45, 210, 255) is 45, 45 and 21 away from the glow (0, 255, 234), and the next patch is 46
    // away in red, so GreenCount is 2 patches × 5 × 4 = 40.
    Paint(RectAt({110, 201}, 5, 4), MakeColor(45, 210, 255));
    Paint(RectAt({118, 201}, 5, 4), MakeColor(46, 255, 234));
    // A second piece far enough away to be a blob of its own.
    Paint(RectAt({400, 300}, 30, 30), kPiece);
    Read();

    // The body at 100,200 is expected as the first record and the square at 400,300 as the second.
    ASSERT_EQ(board_.Pieces.size(), 2u);
    const mainType& piece = board_.Pieces[0];
    const Point centre = RectCenter(Shifted(body, kPlayCorner));
    EXPECT_EQ(piece.CenterX, centre.x);
    EXPECT_EQ(piece.CenterY, centre.y);
    EXPECT_EQ(piece.GreenCount, 40);
    EXPECT_EQ(piece.Tag, 0);
    // Image must be set before it is dereferenced below; 15 × 24 is the 60 % truncated shrink of
    // the 25 × 41 picture.
    ASSERT_TRUE(piece.Image);
    // The 25 x 41 picture around the centre lies inside the plain body.
    EXPECT_EQ(*piece.Image, Image(15, 24, kPiece));
    // The second blob spans play-area columns 400 to 429, its centre column is expected at 415
    // past the play area's left edge, and it carries no glow.
    EXPECT_EQ(board_.Pieces[1].CenterX, kPlay.left + 415);
    EXPECT_EQ(board_.Pieces[1].GreenCount, 0);

    // display_ receives the whole play area of the capture, not only the changed parts.
    EXPECT_EQ(display_.area, kPlay);
    EXPECT_EQ(display_.picture, CropBitmap(scene_.frame(), kPlay));
}

// A box whose four sides carry segments of the given lengths (corners left out), so each side
// of the bounding box shows exactly that many changed pixels.
TEST_F(FindPiecesTest, StraightSidesOfTheBoundingBoxSetTheEdgeFlags) {
    struct Sides {
        int left, right, top, bottom;
    };
    struct Flags {
        bool left, right, top, bottom;
    };
    struct Case {
        Sides sides;
        Flags flags;
    };
    const Case cases[] = {
        {{57, 58, 43, 44}, {false, true, false, true}},
        {{60, 70, 50, 1}, {true, true, true, false}},
        {{1, 57, 44, 43}, {false, false, true, false}},
    };
    constexpr Rect kBox{200, 150, 251, 221};  // 52 x 72: sides of 50 and 70 without corners
    // From the cases, the left and right sides turn flat at 58 changed pixels but not at 57, and
    // the top and bottom sides at 44 but not at 43. A single pixel on a side still stretches the
    // bounding box to kBox, which is why the centre check holds in every case.
    for (const Case& c : cases) {
        scene_.Fill(kTable);
        // The filled interior joins every side segment into one blob, while each side line carries
        // only its segment's pixels.
        Paint({kBox.left + 1, kBox.top + 1, kBox.right - 1, kBox.bottom - 1}, kPiece);
        // Segments start next to the top corner: a length of n paints rows top + 1 to top + n of
        // that column.
        const auto column = [&](int x, int length) {
            Paint({x, kBox.top + 1, x, kBox.top + length}, kPiece);
        };
        const auto row = [&](int y, int length) {
            Paint({kBox.left + 1, y, kBox.left + length, y}, kPiece);
        };
        column(kBox.left, c.sides.left);
        column(kBox.right, c.sides.right);
        row(kBox.top, c.sides.top);
        row(kBox.bottom, c.sides.bottom);
        Read();

        ASSERT_EQ(board_.Pieces.size(), 1u);
        const mainType& piece = board_.Pieces[0];
        EXPECT_EQ(RectCenter(Shifted(kBox, kPlayCorner)), (Point{piece.CenterX, piece.CenterY}));
        EXPECT_EQ(piece.LeftFlat, c.flags.left) << c.sides.left;
        EXPECT_EQ(piece.RightFlat, c.flags.right) << c.sides.right;
        EXPECT_EQ(piece.TopFlat, c.flags.top) << c.sides.top;
        EXPECT_EQ(piece.BottomFlat, c.flags.bottom) << c.sides.bottom;
    }
}

// Every play-area pixel differs from the reference here, yet no piece is reported, and the earlier
// open cells {1, 2} are cleared rather than kept.
TEST_F(FindPiecesTest, ACoveredPlayAreaYieldsNeitherPiecesNorCells) {
    board_.OpenCells = {1, 2};
    scene_.Fill(MakeColor(30, 30, 30));
    Read();
    EXPECT_TRUE(board_.Pieces.empty());
    EXPECT_TRUE(board_.OpenCells.empty());
}

TEST_F(FindPiecesTest, TheUntouchedBoardIsAllOpen) {
    // Cell column 5 starts at play-area x 47 + 49 × 5 = 292 and row 2 at y 109 + 65 × 2 = 239, so
    // the 40 × 50 piece stays within one cell.
    Paint(RectAt({300, 245}, 40, 50), kPiece);  // inside column 5, row 2
    Read();
    EXPECT_EQ(board_.OpenCells.size(), 49u);
    // Cells are numbered column + 10 × row, so the covered cell is 25; the other 49 cells of the
    // ten-by-five grid stay open.
    EXPECT_EQ(std::count(board_.OpenCells.begin(), board_.OpenCells.end(), 25), 0);
}

// rows is the number of cell rows in the grid; pitch is the vertical distance in pixels from one
// cell row to the next; threshold is how many unchanged pixels a cell needs to count as open.
struct GridCase {
    int difficulty;
    int rows;
    int pitch;
    int threshold;
};
// Normal and Elite share a grid, and so do Hard and Master.
const GridCase kGrids[] = {
    {kEasy, 5, 65, 1550},  {kNormal, 8, 42, 1750},  {kHard, 10, 33, 1400},
    {kElite, 8, 42, 1750}, {kMaster, 10, 33, 1400},
};

// A play-area-sized difference picture in one colour: black means no change, white means changed.
Image Difference(Color fill) {
    return Image(kPlay.Width(), kPlay.Height(), fill);
}

// Column by column means cell 10 (column 0, row 1) comes second and cell 1 starts column 1 at
// index rows; the sort against 0 to n − 1 checks that each cell appears exactly once.
TEST(FindOpenCellsTest, AnUnchangedBoardListsEveryCellColumnByColumn) {
    for (const GridCase& grid : kGrids) {
        SCOPED_TRACE(grid.difficulty);
        BoardModel board;
        board.Difficulty = grid.difficulty;
        // A leftover entry that must not survive the call.
        board.OpenCells = {99};
        FindOpenCells(Difference(kBlack), board);
        ASSERT_EQ(board.OpenCells.size(), static_cast<std::size_t>(10 * grid.rows));
        EXPECT_EQ(board.OpenCells[0], 0);
        EXPECT_EQ(board.OpenCells[1], 10);
        EXPECT_EQ(board.OpenCells[static_cast<std::size_t>(grid.rows)], 1);
        EXPECT_EQ(board.OpenCells.back(), 9 + 10 * (grid.rows - 1));
        std::vector<int> sorted = board.OpenCells;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(sorted.size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(sorted, all);
    }
}

// Unchanged pixels are laid into the cell row by row from its top-left corner, so a cell
// rectangle off by one pixel in any direction counts fewer than were laid.
TEST(FindOpenCellsTest, ACellIsOpenFromTheThresholdOfUnchangedPixels) {
    struct Cell {
        int column;
        int row;
    };
    for (const GridCase& grid : kGrids) {
        for (const Cell cell : {Cell{0, 0}, Cell{3, 2}, Cell{9, grid.rows - 1}}) {
            for (const int unchanged : {grid.threshold - 1, grid.threshold}) {
                SCOPED_TRACE(testing::Message()
                             << "difficulty " << grid.difficulty << " cell " << cell.column << ","
                             << cell.row << " with " << unchanged);
                Image difference = Difference(kWhite);
                // A cell's play-area offsets: columns start at 47 and are 49 pixels wide, and rows
                // start at 109 and step by the grid's pitch.
                const int left = 47 + 49 * cell.column;
                const int top = 109 + grid.pitch * cell.row;
                // The count wraps every 49 pixels, so whole cell rows fill first; Hard's 1400
                // fills 28 rows of 49 (1372) plus 28 pixels of a 29th row, which fits inside its
                // 33-pixel pitch.
                for (int i = 0; i < unchanged; ++i) {
                    difference.setPixel(left + i % 49, top + i / 49, kBlack);
                }
                BoardModel board;
                board.Difficulty = grid.difficulty;
                FindOpenCells(difference, board);
                // The threshold is inclusive; with threshold − 1 unchanged pixels the list stays
                // empty, because every other pixel of the picture is white.
                const std::vector<int> expected =
                    unchanged >= grid.threshold ? std::vector<int>{cell.column + 10 * cell.row}
                                                : std::vector<int>{};
                EXPECT_EQ(board.OpenCells, expected);
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
