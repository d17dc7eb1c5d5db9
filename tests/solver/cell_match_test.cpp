#include "solver/cell_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver/move_search.h"
#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

std::vector<int> Codes(const std::vector<Point>& centres) {
    std::vector<int> codes;
    for (const Point& c : centres) {
        codes.push_back(c.x / 30 + 10 * (c.y / 40));
    }
    return codes;
}

BoardSnapshot EasyBoard(Image snapshot, std::vector<int> openCells = CellRange(50)) {
    BoardSnapshot board;
    board.StartSnapshot = std::move(snapshot);
    board.OpenCells = std::move(openCells);
    return board;
}

// On a plain picture every cell looks alike, so only the straight edges and the open cells
// decide where a piece may go.
TEST(MatchCellsTest, StraightEdgesMustFitTheCellsPlaceOnTheBorder) {
    const BoardSnapshot board = EasyBoard(Image(300, 200, MakeColor(90, 120, 150)));
    const auto picture = Share(Image(kPieceWidth, kPieceHeight, MakeColor(90, 120, 150)));
    struct Case {
        Flats flats;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {{.left = true, .top = true}, {0}},
        {{.right = true, .bottom = true}, {49}},
        {{.left = true}, {10, 20, 30}},
        {{.top = true}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{.left = true, .right = true}, {}},
        {{}, {11, 21, 31, 12, 22, 32, 13, 23, 33, 14, 24, 34,
              15, 25, 35, 16, 26, 36, 17, 27, 37, 18, 28, 38}},
    };
    for (const Case& c : cases) {
        const CellMatches found = MatchCells(board, PieceAt(kInSideE, picture, c.flats));
        EXPECT_EQ(Codes(found.Matches), c.cells)
            << c.flats.left << c.flats.right << c.flats.top << c.flats.bottom;
        EXPECT_TRUE(found.Touching.empty()) << "every cell is open";
    }
}

TEST(MatchCellsTest, OnlyOpenCellsAreTriedAndTouchingOnesAreListedToo) {
    const auto picture = Share(Image(kPieceWidth, kPieceHeight, MakeColor(90, 120, 150)));
    // 22 is filled, so 23 (its right neighbour) touches a filled cell; 25 does not.
    std::vector<int> open = CellRange(50);
    open.erase(std::find(open.begin(), open.end(), 22));
    const BoardSnapshot board = EasyBoard(Image(300, 200, MakeColor(90, 120, 150)), open);
    const CellMatches found = MatchCells(board, PieceAt(kInSideE, picture));
    EXPECT_EQ(found.Matches.size(), 23u);
    EXPECT_EQ(Codes(found.Touching), (std::vector<int>{21, 12, 32, 23}));

    const CellMatches none =
        MatchCells(EasyBoard(board.StartSnapshot, {0, 9, 40}), PieceAt(kInSideE, picture));
    EXPECT_TRUE(none.Matches.empty());
}

// A piece picture that differs from its cell's middle by a colour shift on every pixel, and on
// some pixels by 128 per channel.
Image Disturbed(const Image& snapshot, int code, int shift, int wrongPixels) {
    Image piece = CellMiddle(snapshot, code);
    int wrong = 0;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            std::uint8_t* bgr = piece.row(y) + Image::kBytesPerPixel * x;
            for (int ch = 0; ch < 3; ++ch) {
                bgr[ch] = static_cast<std::uint8_t>(wrong < wrongPixels ? bgr[ch] ^ 0x80
                                                                        : bgr[ch] + shift);
            }
            ++wrong;
        }
    }
    return piece;
}

// The loosest pass allows 55 per channel and 16 % of the 360 pixels (57); the first 30 and 11 %
// (39). A piece is found in its cell exactly while some pass admits it.
TEST(MatchCellsTest, PassesLoosenToleranceAndMismatchShareUpToTheLastPass) {
    const Image snapshot = NoiseSnapshot();
    struct Case {
        int shift;
        int wrongPixels;
        bool found;
    };
    const Case cases[] = {
        {0, 0, true},  {30, 39, true}, {31, 0, true},  {55, 0, true},  {56, 0, false},
        {0, 57, true}, {0, 58, false}, {55, 57, true}, {50, 57, true}, {56, 1, false},
    };
    const BoardSnapshot board = EasyBoard(snapshot);
    for (const Case& c : cases) {
        const auto picture = Share(Disturbed(snapshot, 23, c.shift, c.wrongPixels));
        const CellMatches found = MatchCells(board, PieceAt(kInSideE, picture));
        EXPECT_EQ(Codes(found.Matches), c.found ? std::vector<int>{23} : std::vector<int>{})
            << "shift " << c.shift << ", wrong pixels " << c.wrongPixels;
    }
}

// A cell that needs a looser pass is not listed once a stricter pass found another.
TEST(MatchCellsTest, TheFirstPassThatFindsACellEndsTheSearch) {
    Image snapshot = NoiseSnapshot();
    CopyCell(snapshot, 23, 25);
    const auto picture = Share(Disturbed(snapshot, 23, 0, 0));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 30; ++x) {
            std::uint8_t* bgr = snapshot.row(80 + y) + Image::kBytesPerPixel * (150 + x);
            for (int ch = 0; ch < 3; ++ch) {
                bgr[ch] = static_cast<std::uint8_t>(bgr[ch] + 40);
            }
        }
    }
    EXPECT_EQ(Codes(MatchCells(EasyBoard(snapshot), PieceAt(kInSideE, picture)).Matches),
              std::vector<int>{23});
    std::vector<int> open = CellRange(50);
    open.erase(std::find(open.begin(), open.end(), 23));
    EXPECT_EQ(Codes(MatchCells(EasyBoard(snapshot, open), PieceAt(kInSideE, picture)).Matches),
              std::vector<int>{25});
}

TEST(MatchCellsTest, APieceWithoutAPictureMatchesNowhere) {
    const BoardSnapshot board = EasyBoard(Image(300, 200, MakeColor(90, 120, 150)));
    EXPECT_TRUE(MatchCells(board, PieceAt(kInSideE)).Matches.empty());
}

TEST(HasFilledNeighbourTest, NeighboursStayInTheirRowAndOnTheBoard) {
    struct Case {
        int code;
        std::vector<int> open;
        bool touching;
    };
    const Case cases[] = {
        {0, {1, 10}, false},        // no left or upper neighbour
        {0, {1}, true},             // 10 below is filled
        {9, {8, 19}, false},        // 10 is in the next row, not to the right
        {10, {11, 0, 20}, false},   // 9 is in the row above, not to the left
        {45, {44, 46, 35}, false},  // the bottom row has no lower neighbour
        {49, {48, 39}, false},
        {23, {22, 24, 13}, true},  // 33 below is filled
        {23, {22, 24, 13, 33}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasFilledNeighbour(c.open, c.code), c.touching) << "cell " << c.code;
    }
}

TEST(LastOpenCellTest, ScansColumnsFromTheRightAndRowsFromTheBottomOnTheDifficultysGrid) {
    struct Case {
        int difficulty;
        std::vector<int> open;
        std::optional<Point> centre;
    };
    const Case cases[] = {
        {kHard, {0, 99}, Point{285, 190}},   {kMaster, {0, 99}, Point{285, 190}},
        {kNormal, {0, 79}, Point{285, 187}}, {kElite, {79, 0}, Point{285, 187}},
        {kNormal, {99}, std::nullopt},        // row 9 is beyond Normal's 8 rows
        {kHard, {0, 5, 91}, Point{165, 10}},  // column 5 comes before column 1
        {kHard, {0}, Point{15, 10}},         {kHard, {}, std::nullopt},
        {7, {0, 49}, Point{285, 180}},  // any other value: 5 rows of 40
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastOpenCell(c.open, c.difficulty), c.centre) << "difficulty " << c.difficulty;
    }
}

}  // namespace
}  // namespace tessaly
