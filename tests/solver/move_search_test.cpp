#include "solver/move_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

BoardSnapshot PuzzleBoard(int difficulty) {
    BoardSnapshot board;
    board.Regions = ScreenRegions();
    board.Difficulty = difficulty;
    board.PuzzleStarted = true;
    board.PiecesGathered = true;
    board.OpenCells = CellRange(difficulty == kEasy ? 50 : 100);
    return board;
}

MoveRecord Move(Point from, Point to) {
    return {from.x, from.y, to.x, to.y};
}

SearchResult Search(const BoardSnapshot& board, const SearchHistory& history = {}) {
    RandomSource random(5);
    return FindMove(board, history, random);
}

TEST(FindMoveTest, GathersTheStartPiecesOneAfterAnother) {
    BoardSnapshot board = PuzzleBoard(kEasy);
    board.PiecesGathered = false;
    for (int k = 0; k < 17; ++k) {
        board.PickupPoints.push_back({200 + 10 * k, 300});
    }
    // The first three go to the board's centre, the rest to the top-right corner of area D.
    const Point cornerOfD{1707, 98};
    for (int done = 0; done <= 17; ++done) {
        board.PickupDone.assign(17, false);
        std::fill_n(board.PickupDone.begin(), done, true);
        const MoveRecord expected = done == 17 ? MoveRecord{}
                                    : done < 3 ? Move({200 + 10 * done, 300}, kBoardCentre)
                                               : Move({200 + 10 * done, 300}, cornerOfD);
        EXPECT_EQ(Search(board).Move, expected) << done << " done";
    }
    // Pieces waiting in tray A are left alone until the start pieces are gathered.
    board.Pieces = {PieceAt(kInTrayA)};
    board.PickupDone.assign(17, true);
    EXPECT_EQ(Search(board).Move, MoveRecord{});
    board.PiecesGathered = true;
    EXPECT_EQ(Search(board).Move.From(), kInTrayA);
}

// With tray A empty the trays swap roles. The first exchange only records the number of open
// cells; each later one that sees the same number is a repeat, and the third repeat (the
// fourth exchange in a row without progress) turns on the fallback elements.
TEST(FindMoveTest, ExchangesTheTraysAndTurnsOnFallbackAtTheFourthExchangeWithoutProgress) {
    BoardSnapshot board = PuzzleBoard(kHard);
    board.Pieces = {PieceAt(kInTrayC)};
    board.OpenCells = {4, 7, 9};
    SearchHistory history;
    const int expectedRepeats[] = {0, 1, 2, 3, 4};
    for (const int repeats : expectedRepeats) {
        const SearchResult result = Search(board, history);
        ASSERT_TRUE(result.Exchange);
        EXPECT_EQ(result.Move, MoveRecord{});
        EXPECT_EQ(result.Exchange->TraySwapped, !board.TraySwapped);
        EXPECT_EQ(result.Exchange->RepeatCount, repeats);
        EXPECT_EQ(result.Exchange->LastOpenCount, 3);
        EXPECT_EQ(result.Exchange->FallbackMode, repeats >= 3) << repeats;
        board.TraySwapped = result.Exchange->TraySwapped;
        history.RepeatCount = result.Exchange->RepeatCount;
        history.LastOpenCount = result.Exchange->LastOpenCount;
    }
    // A change in the number of open cells starts the count over.
    board.OpenCells = {4, 7};
    EXPECT_EQ(Search(board, history).Exchange->RepeatCount, 0);

    // Nothing to exchange: a piece still in tray A, or none in either tray.
    board.Pieces = {PieceAt(kInTrayA), PieceAt(kInTrayC)};
    EXPECT_FALSE(Search(board, history).Exchange);
    board.Pieces = {PieceAt(kInSideE)};
    EXPECT_FALSE(Search(board, history).Exchange);
}

// A piece matching cells 23 and 25, where only 23 touches a filled cell (22).
struct TwoMatches {
    BoardSnapshot board = PuzzleBoard(kEasy);
    TwoMatches() {
        Image snapshot = NoiseSnapshot();
        CopyCell(snapshot, 23, 25);
        board.Pieces = {PieceAt(kInSideE, Share(CellMiddle(snapshot, 23)))};
        board.StartSnapshot = std::move(snapshot);
        board.OpenCells.erase(std::find(board.OpenCells.begin(), board.OpenCells.end(), 22));
    }
};

TEST(FindMoveTest, PlacesAnAmbiguousPieceTentativelyAndTakesItBackUnlessTheGameLitUp) {
    TwoMatches setup;
    // Cell 23's centre (105, 100) through the factor 0.61.
    const Point tentative{1124 + 172, 215 + 163};
    const SearchResult placed = Search(setup.board);
    EXPECT_EQ(placed.Move, Move(kInSideE, tentative));
    EXPECT_EQ(placed.TentativeTarget, tentative);
    EXPECT_FALSE(placed.Exchange);

    struct Case {
        Point target;
        bool greenChanged;
        MoveRecord move;
    };
    const Case cases[] = {
        {tentative, false, Move(tentative, kTrayCCentre)},
        {tentative, true, Move(kInSideE, tentative)},     // accepted: place the next piece
        {{1000, 100}, false, Move(kInSideE, tentative)},  // not on the board
    };
    for (const Case& c : cases) {
        BoardSnapshot next = setup.board;
        next.GreenChanged = c.greenChanged;
        const SearchResult result = Search(next, {.TentativeTarget = c.target});
        EXPECT_EQ(result.Move, c.move) << c.greenChanged << " " << c.target.x;
        const bool tookBack = c.move.From() == c.target;
        EXPECT_EQ(result.TentativeTarget, tookBack ? (Point{-1, -1}) : tentative);
    }
}

// A take-back happens even when the same search exchanges the trays.
TEST(FindMoveTest, TheTakeBackSurvivesATrayExchange) {
    BoardSnapshot board = PuzzleBoard(kHard);
    board.Pieces = {PieceAt(kInTrayC)};
    const Point target{1300, 400};
    const SearchResult result = Search(board, {.TentativeTarget = target});
    EXPECT_TRUE(result.Exchange);
    EXPECT_EQ(result.Move, Move(target, kTrayCCentre));
    EXPECT_EQ(result.TentativeTarget, (Point{-1, -1}));
}

TEST(FindMoveTest, APieceMatchingOneCellGoesThereThroughTheFactor0605) {
    BoardSnapshot board = PuzzleBoard(kEasy);
    board.StartSnapshot = NoiseSnapshot();
    board.Pieces = {PieceAt(kInSideE, Share(CellMiddle(board.StartSnapshot, 23)))};
    const SearchResult result = Search(board);
    EXPECT_EQ(result.Move, Move(kInSideE, {1124 + 173, 215 + 165}));
    EXPECT_EQ(result.TentativeTarget, (Point{-1, -1}));
}

TEST(FindMoveTest, WhereAConsideredPieceGoes) {
    const auto noise = NoiseSnapshot();
    struct Case {
        const char* name;
        int difficulty;
        std::vector<int> open;
        Point centre;
        bool started;
        MoveRecord move;
    };
    const Case cases[] = {
        {"Hard: last open cell 99",
         kHard,
         {0, 99},
         kInTrayA,
         true,
         Move(kInTrayA, {1124 + 471, 215 + 314})},
        {"Normal: last open cell 79",
         kNormal,
         {0, 79},
         kInTrayA,
         true,
         Move(kInTrayA, {1124 + 471, 215 + 309})},
        {"Hard: no open cell parks it", kHard, {}, kInTrayA, true, Move(kInTrayA, kTrayCCentre)},
        {"Easy: no match parks it", kEasy, CellRange(50), kInSideE, true,
         Move(kInSideE, kTrayCCentre)},
        {"Easy: tray A goes to area E", kEasy, CellRange(50), kInTrayA, true,
         Move(kInTrayA, kSideECentre)},
        {"Hard: not started", kHard, {0, 99}, kInTrayA, false, Move(kInTrayA, kSideECentre)},
        {"Hard: area E is not considered", kHard, {0, 99}, kInSideE, true, MoveRecord{}},
    };
    for (const Case& c : cases) {
        BoardSnapshot board = PuzzleBoard(c.difficulty);
        board.StartSnapshot = noise;
        board.OpenCells = c.open;
        board.PuzzleStarted = c.started;
        board.Pieces = {PieceAt(c.centre, Share(Image(kPieceWidth, kPieceHeight)))};
        EXPECT_EQ(Search(board).Move, c.move) << c.name;
    }
}

TEST(FindMoveTest, TheLastConsideredPieceDecides) {
    BoardSnapshot board = PuzzleBoard(kEasy);
    board.StartSnapshot = NoiseSnapshot();
    const Point second{kInSideE.x + 20, kInSideE.y};
    // The first piece has a certain place, the second none; the second still wins.
    board.Pieces = {PieceAt(kInSideE, Share(CellMiddle(board.StartSnapshot, 23))),
                    PieceAt(second, Share(Image(kPieceWidth, kPieceHeight))), PieceAt(kInTrayA)};
    EXPECT_EQ(Search(board).Move, Move(second, kTrayCCentre));

    board.Difficulty = kHard;
    board.Pieces = {PieceAt(kInTrayA), PieceAt({kInTrayA.x + 5, kInTrayA.y}), PieceAt(kInSideE)};
    EXPECT_EQ(Search(board).Move.From(), (Point{kInTrayA.x + 5, kInTrayA.y}));
}

TEST(FindMoveTest, WithNothingToPlaceARandomPieceOfTrayAGoesToAreaE) {
    BoardSnapshot board = PuzzleBoard(kEasy);
    for (int i = 0; i < 3; ++i) {
        board.Pieces.push_back(PieceAt({kInTrayA.x + i, kInTrayA.y}));
    }
    board.Pieces.push_back(PieceAt(kInTrayC));
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        RandomSource random(seed);
        RandomSource same(seed);
        const int pick = same.Next() % 3;
        EXPECT_EQ(FindMove(board, {}, random).Move,
                  Move({kInTrayA.x + pick, kInTrayA.y}, kSideECentre));
    }
    // No piece in tray A and none considered: no move.
    board.Pieces = {PieceAt(kInSideE), PieceAt({10, 10})};
    board.PuzzleStarted = false;
    EXPECT_EQ(Search(board).Move, MoveRecord{});
}

}  // namespace
}  // namespace tessaly
