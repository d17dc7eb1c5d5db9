// The reader's rectangles as the screens place elements by them, checked against the page
// positions worked out independently for each family's origin.
#include "practice/screens/screen_geometry.h"

#include <gtest/gtest.h>

#include "board/difficulty.h"
#include "board/game_layout.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

// A named pair of rectangles that must be equal; actual comes from the code under test, expected
// is the fixed page value.
struct PageRect {
    const char* name;
    Rect actual;
    Rect expected;
};

// The last two cases use origin (1000, 600). Both equal their puzzle-origin rectangles moved by
// (900, 80): label {390, 567, ...} becomes {1290, 647, ...} and board {224, 135, ...} becomes
// {1124, 215, ...}. This shows the rectangles follow the origin.
TEST(ScreenGeometryTest, RectanglesLandWhereThePageDesignPutsThem) {
    const SlotRects puzzle = SlotRectsAt(kPuzzleOrigin);
    const BoardRects board = BoardRectsAt(kPuzzleOrigin);
    const SlotRects list = SlotRectsAt(kListOrigin);
    const PageRect cases[] = {
        {"play area", PlayAreaAt(kPuzzleOrigin), {177, 21, 807, 556}},
        {"board", board.board, {224, 135, 718, 463}},
        {"tray A", board.trayA, {175, 16, 243, 97}},
        {"tray C", board.trayC, {731, 23, 808, 98}},
        {"side D", board.sideD, {762, 15, 809, 83}},
        {"side E", board.sideE, {558, 23, 677, 104}},
        {"preview", StartSnapshotAt(kPuzzleOrigin), {323, 199, 622, 398}},
        {"Ok", puzzle[1], {323, 293, 513, 413}},
        {"Continue", puzzle[2], {348, 323, 549, 421}},
        {"teal-5", puzzle[5], {406, 320, 454, 359}},
        {"teal-5 raised", RaisedTealFiveSlotAt(kPuzzleOrigin), {405, 291, 453, 328}},
        {"teal-7", puzzle[7], {380, 352, 479, 389}},
        {"teal-9", puzzle[9], {362, 342, 408, 379}},
        {"scatter", puzzle[10], {44, 337, 107, 391}},
        {"scatter low", LowScatterSlotAt(kPuzzleOrigin), {45, 402, 109, 455}},
        {"lightning", puzzle[12], {44, 204, 107, 259}},
        {"grid", puzzle[14], {45, 141, 106, 192}},
        {"hint lamp", puzzle[20], {44, 9, 106, 62}},
        {"orange bar", puzzle[21], {42, 470, 111, 505}},
        {"label", puzzle[25], {390, 567, 473, 595}},
        {"list area", ListAreaAt(kListOrigin), {53, 77, 747, 375}},
        {"grey knob", list[24], {486, 533, 516, 562}},
        {"thumbnail", list[15], {159, 51, 244, 110}},
        {"cup", list[6], {607, 286, 669, 346}},
        {"intro teal-7", IntroTealSevenSlotAt(kIntroOrigin), {419, 384, 517, 422}},
        {"tokens", TokensAreaAt(kGameOverOrigin), {69, 203, 142, 226}},
        {"score", ScoreAreaAt(kGameOverOrigin), {349, 540, 487, 567}},
        {"navy bar", SlotRectsAt(kGameOverOrigin)[8], {467, 350, 691, 384}},
        // The far origin of the reader's own worked example.
        {"label far", SlotRectsAt({1000, 600})[25], {1290, 647, 1373, 675}},
        {"board far", BoardRectsAt({1000, 600}).board, {1124, 215, 1618, 543}},
    };
    for (const PageRect& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

// Column 9 starts at 224 + 9 * 49 = 665 and ends at 713. The row pitches follow from the tops: at
// difficulty 0, row 4 gives 130 + 4 * 65 = 390; at difficulty 1, row 7 gives 130 + 7 * 42 = 424;
// at difficulty 4, row 9 gives 130 + 9 * 33 = 427. Each bottom is top + pitch - 1.
TEST(ScreenGeometryTest, PointsGridAndAnchors) {
    const auto pickups = PickupPointsAt(kPuzzleOrigin);
    EXPECT_EQ(pickups.front(), (Point{664, 142}));
    EXPECT_EQ(pickups[12], (Point{443, 338}));
    EXPECT_EQ(pickups.back(), (Point{727, 99}));
    EXPECT_EQ(BallCentre(kPuzzleOrigin), (Point{128, 502}));
    EXPECT_EQ(BrassKnobCentre(kListOrigin), (Point{101, 407}));
    // Columns of 49 from x 224; rows from y 130 at the difficulty's pitch.
    EXPECT_EQ(GridCellAt(kPuzzleOrigin, 0, 9, 4), (Rect{665, 390, 713, 454}));
    EXPECT_EQ(GridCellAt(kPuzzleOrigin, 1, 0, 7), (Rect{224, 424, 272, 465}));
    EXPECT_EQ(GridCellAt(kPuzzleOrigin, 4, 3, 9), (Rect{371, 427, 419, 459}));
}

// Each anchor's page point, turned into window coordinates, must land in the lower-left quarter.
// The list origin must also land in the lower-right quarter, and the home icon centre in its
// strip.
TEST(ScreenGeometryTest, AnchorPlacesFallInTheQuartersTheScanSearches) {
    const Rect lowerLeft = LowerLeftQuarter(kBrowserWindowWidth, kBrowserWindowHeight);
    const Rect lowerRight = LowerRightQuarter(kBrowserWindowWidth, kBrowserWindowHeight);
    for (const Point page : {BallCentre(kPuzzleOrigin), BallCentre(kGameOverOrigin),
                             BrassKnobCentre(kListOrigin), kIntroOrigin}) {
        EXPECT_TRUE(PointInRect(lowerLeft, PageToWindow(page))) << page.x << ", " << page.y;
    }
    EXPECT_TRUE(PointInRect(lowerRight, PageToWindow(kListOrigin)));
    EXPECT_TRUE(PointInRect(HomeIconStrip(kBrowserWindowWidth), PageToWindow(kHomeIconCentre)));
}

// The program states the game's layout once for itself and the practice game states it from the
// game's side; they must agree number for number, so a wrong number in either fails here.
TEST(ScreenGeometryTest, TheProgramsLayoutIsThePracticeGames) {
    // The origins include (1000, 600) and (0, 0), so a fixed number that ignores the origin
    // disagrees on at least one of them.
    const Point origins[] = {kPuzzleOrigin,   kGameOverOrigin,  kListOrigin, kIntroOrigin,
                             kHomeIconCentre, Point{1000, 600}, Point{0, 0}};
    for (const Point origin : origins) {
        SCOPED_TRACE(testing::Message() << "origin " << origin.x << ", " << origin.y);
        const SlotGeometry program = SetSlotRects(origin, false);
        const SlotRects game = SlotRectsAt(origin);
        // Runs over the game's slot count, so program.slots must hold at least that many
        // rectangles.
        for (std::size_t slot = 0; slot < game.size(); ++slot) {
            EXPECT_EQ(program.slots[slot], game[slot]) << "slot " << slot;
        }
        const BoardRects board = BoardRectsAt(origin);
        const PageRect rects[] = {
            {"tray A", program.regions.TrayRectA, board.trayA},
            {"board", program.regions.BoardRect, board.board},
            {"tray C", program.regions.TrayRectC, board.trayC},
            {"side D", program.regions.SideRectD, board.sideD},
            {"side E", program.regions.SideRectE, board.sideE},
            {"scatter low", game_layout::LowScatterSlot(origin), LowScatterSlotAt(origin)},
            {"teal-5 raised", game_layout::RaisedTealFiveSlot(origin),
             RaisedTealFiveSlotAt(origin)},
            {"intro teal-7", game_layout::IntroTealSevenSlot(origin), IntroTealSevenSlotAt(origin)},
            {"play area", game_layout::PlayArea(origin), PlayAreaAt(origin)},
            {"preview", game_layout::StartSnapshotArea(origin), StartSnapshotAt(origin)},
            {"list area", game_layout::ListArea(origin), ListAreaAt(origin)},
            {"score", game_layout::ScoreArea(origin), ScoreAreaAt(origin)},
            {"tokens", game_layout::TokensArea(origin), TokensAreaAt(origin)},
        };
        for (const PageRect& c : rects) {
            EXPECT_EQ(c.actual, c.expected) << c.name;
        }
        EXPECT_EQ(program.regions.BoardOrigin, board.boardOrigin);
        const auto gamePickups = PickupPointsAt(origin);
        const auto programPickups = game_layout::PickupPoints(origin);
        // ASSERT_EQ leaves the whole test on a count mismatch, so no later origin and no grid cell
        // is checked.
        ASSERT_EQ(programPickups.size(), gamePickups.size());
        for (std::size_t i = 0; i < gamePickups.size(); ++i) {
            EXPECT_EQ(programPickups[i], gamePickups[i]) << "pick-up point " << i;
        }
    }

    // The grid, cell by cell, on every difficulty; the program counts in play-area coordinates.
    const Rect play = PlayAreaAt(kPuzzleOrigin);
    // Both sides loop over kGridColumns, so the two column counts must agree first.
    ASSERT_EQ(game_layout::kGridColumns, kGridColumns);
    for (const int difficulty : {kEasy, kNormal, kHard, kElite, kMaster}) {
        const game_layout::GridShape program = game_layout::GridShapeFor(difficulty);
        const GridShape game = GridShapeFor(difficulty);
        EXPECT_EQ(program.rows, game.rows) << difficulty;
        EXPECT_EQ(program.pitch, game.pitch) << difficulty;
        EXPECT_EQ(program.threshold, game.threshold) << difficulty;
        for (int column = 0; column < kGridColumns; ++column) {
            for (int row = 0; row < game.rows; ++row) {
                const Rect cell = game_layout::GridCell(difficulty, column, row);
                EXPECT_EQ((Rect{cell.left + play.left, cell.top + play.top, cell.right + play.left,
                                cell.bottom + play.top}),
                          GridCellAt(kPuzzleOrigin, difficulty, column, row))
                    << "difficulty " << difficulty << ", cell " << column << ", " << row;
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
