/*
 * Exercises Engine::Decide, which reads a state string of marked screen elements and does one of
 * three things: it answers with one element, or it writes BoardModel::CurrentMove and answers
 * kMoveAction, or it starts a background search of the board. A search's result lands in
 * CurrentMove, TraySwapped and FallbackMode. WaitForSearch makes that result visible before the
 * next check, and SearchesStarted shows whether Decide counted the board as changed. The engine
 * keeps the board and random source it was built with, so the tests steer it by editing board_
 * between calls.
 */
#include "solver/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

// The fixture's source and the copy in the list-entry test both start from this seed, so both
// yield the same sequence.
constexpr int kSeed = 7;

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        board_.Regions = ScreenRegions();
        board_.PuzzleStarted = true;
        board_.PiecesGathered = true;
    }

    // Pieces only in tray C: every search exchanges the trays.
    void ParkEveryPiece() {
        board_.Pieces = {PieceAt(kInTrayC)};
        board_.OpenCells = {3, 5};
    }

    // A search that has been started and has ended, its result applied.
    ActionList DecideAndWait(const std::string& state) {
        ActionList answer = engine_.Decide(state);
        engine_.WaitForSearch();
        return answer;
    }

    BoardModel board_;
    RandomSource random_{kSeed};
    // Declared after board_ and random_, so both exist before the engine that keeps them is built,
    // and both outlive it on destruction.
    Engine engine_{board_, random_};
};

TEST_F(EngineTest, TheMenuElementOfLowestPositionIsClickedWithoutASearch) {
    struct Case {
        std::initializer_list<int> marked;
        int answer;
    };
    const Case cases[] = {
        {{3, 17}, 3}, {{19}, 19}, {{1, 2}, 1}, {{19, 20, 21}, 19}, {{15, 24, 25}, 15}, {{9}, 9},
    };
    // A list is on screen here too, yet the lowest marked element still wins: {3, 17} answers 3.
    board_.ListPoints = {{5, 5}};
    for (const Case& c : cases) {
        // Set again before each case, so each case shows the answer clearing both the move and
        // fallback mode.
        board_.CurrentMove = {1, 2, 3, 4};
        board_.FallbackMode = true;
        EXPECT_EQ(engine_.Decide(State(c.marked)), ActionList{c.answer});
        EXPECT_EQ(board_.CurrentMove, MoveRecord{});
        EXPECT_FALSE(board_.FallbackMode);
    }
    EXPECT_EQ(engine_.SearchesStarted(), 0);
}

TEST_F(EngineTest, TheScatterIconRestartsTheCountOfExchangesWithoutProgress) {
    ParkEveryPiece();
    DecideAndWait(State());
    DecideAndWait(State());
    // The second exchange saw the same two open cells as the first, which makes one repeat;
    // LastOpenCount is the size of {3, 5}.
    ASSERT_EQ(engine_.RepeatCount(), 1);
    ASSERT_EQ(engine_.LastOpenCount(), 2);

    // Element 9 is answered but leaves the count alone, whereas with 10 marked the count restarts
    // at 0 and LastOpenCount at -1.
    EXPECT_EQ(engine_.Decide(State({9})), ActionList{9});
    EXPECT_EQ(engine_.RepeatCount(), 1) << "only the scatter icon restarts the count";
    EXPECT_EQ(engine_.Decide(State({10, 11})), ActionList{10});
    EXPECT_EQ(engine_.RepeatCount(), 0);
    EXPECT_EQ(engine_.LastOpenCount(), -1);
}

TEST_F(EngineTest, AListEntryIsClickedAtRandomWithoutASearch) {
    board_.ListPoints = {{100, 200}, {110, 220}, {120, 240}};
    RandomSource same(kSeed);
    for (int i = 0; i < 4; ++i) {
        // The engine is expected to draw once per call and pick among the three points by the draw
        // modulo their count.
        const Point entry = board_.ListPoints[static_cast<std::size_t>(same.Next() % 3)];
        EXPECT_EQ(engine_.Decide(State({20, 24})), ActionList{kMoveAction});
        // From and to are the same point: a click expressed as a move.
        EXPECT_EQ(board_.CurrentMove, (MoveRecord{entry.x, entry.y, entry.x, entry.y}));
    }
    EXPECT_EQ(engine_.SearchesStarted(), 0);
}

TEST_F(EngineTest, FallbackModeClicksTheHighlightThenTheOrangeBar) {
    board_.FallbackMode = true;
    EXPECT_EQ(engine_.Decide(State({20, 21})), ActionList{20});
    EXPECT_EQ(engine_.Decide(State({21})), ActionList{21});
    EXPECT_EQ(engine_.SearchesStarted(), 0);

    // Without the fallback elements on screen the puzzle logic goes on.
    EXPECT_EQ(DecideAndWait(State()), ActionList{});
    // One search ran, found no move, and gave an empty answer.
    EXPECT_EQ(engine_.SearchesStarted(), 1);
}

// Without fallback mode the highlight is clicked only after a search found nothing to do.
TEST_F(EngineTest, OutsideFallbackModeTheHighlightWaitsForTheSearch) {
    const ActionList first = engine_.Decide(State({20}));
    EXPECT_EQ(engine_.SearchesStarted(), 1);
    // Decide may return before or after the search ends, so both answers are accepted.
    EXPECT_TRUE(first.empty() || first == ActionList{20});
    engine_.WaitForSearch();
    // Once a search has found nothing, the same state answers the highlight without another
    // search.
    EXPECT_EQ(engine_.Decide(State({20})), ActionList{20});
    EXPECT_EQ(engine_.SearchesStarted(), 1);
    // Another state string is a change: a new search first.
    DecideAndWait(State({21}));
    EXPECT_EQ(engine_.Decide(State({21})), ActionList{21});
    EXPECT_EQ(engine_.SearchesStarted(), 2);
}

TEST_F(EngineTest, AnUnchangedBoardIsSearchedOnceAndItsMoveRepeated) {
    // With the pieces not gathered, the search drags the first pick-up point not yet done to the
    // board centre.
    board_.PiecesGathered = false;
    board_.PickupPoints = {{300, 400}, {310, 400}};
    board_.PickupDone = {false, false};
    const ActionList first = engine_.Decide(State());
    EXPECT_TRUE(first.empty() || first == ActionList{kMoveAction});
    engine_.WaitForSearch();
    const MoveRecord move{300, 400, kBoardCentre.x, kBoardCentre.y};
    EXPECT_EQ(board_.CurrentMove, move);
    for (int i = 0; i < 3; ++i) {
        // An unchanged board repeats the stored move as kMoveAction.
        EXPECT_EQ(engine_.Decide(State()), ActionList{kMoveAction});
        EXPECT_EQ(board_.CurrentMove, move);
    }
    EXPECT_EQ(engine_.SearchesStarted(), 1);

    // The settings dialog's OK counts as a change once.
    engine_.NoteSettingsChanged();
    DecideAndWait(State());
    EXPECT_EQ(engine_.SearchesStarted(), 2);
    // The forced change is spent, so the same state does not search again.
    DecideAndWait(State());
    EXPECT_EQ(engine_.SearchesStarted(), 2);

    // A performed drag marks its pick-up point: the next search takes the next point.
    board_.PickupDone[0] = true;
    DecideAndWait(State());
    EXPECT_EQ(board_.CurrentMove, (MoveRecord{310, 400, kBoardCentre.x, kBoardCentre.y}));
    EXPECT_EQ(engine_.SearchesStarted(), 3);
}

TEST_F(EngineTest, AMenuAnswerMakesTheNextPuzzleScreenCountAsChanged) {
    DecideAndWait(State());
    DecideAndWait(State());
    ASSERT_EQ(engine_.SearchesStarted(), 1);
    engine_.Decide(State({1}));
    // The earlier menu answer {1} makes this unchanged screen count as a change.
    DecideAndWait(State());
    EXPECT_EQ(engine_.SearchesStarted(), 2);
}

// Each observable change of the board, against one that must not count.
TEST_F(EngineTest, TheChangeTestLooksAtPiecesPickupsTraysAndOpenCells) {
    struct Case {
        const char* name;
        std::function<void(BoardModel&)> change;
        bool searches;
    };
    // Moving, highlighting, tagging or adding a piece counts, as do finished pick-ups and tray
    // swaps; a new picture or edge flag does not. On Hard a shorter open-cell list counts, but a
    // list of the same length holding other cells does not. Without Hard, neither counts. The last
    // case also shows that switching to Hard alone is no change.
    const Case cases[] = {
        {"piece moved", [](BoardModel& b) { ++b.Pieces[0].CenterX; }, true},
        {"piece highlighted", [](BoardModel& b) { ++b.Pieces[0].GreenCount; }, true},
        {"tag", [](BoardModel& b) { b.Pieces[0].Tag = 1; }, true},
        {"piece added", [](BoardModel& b) { b.Pieces.push_back(PieceAt(kInTrayA)); }, true},
        {"new picture", [](BoardModel& b) { b.Pieces[0].Image = Share(Image(2, 2)); }, false},
        {"edge flag", [](BoardModel& b) { b.Pieces[0].TopFlat = true; }, false},
        {"pick-up done", [](BoardModel& b) { b.PickupDone.push_back(true); }, true},
        {"trays swapped", [](BoardModel& b) { b.TraySwapped = !b.TraySwapped; }, true},
        {"open cell on Hard",
         [](BoardModel& b) {
             b.Difficulty = kHard;
             b.OpenCells.pop_back();
         },
         true},
        {"open cell on Easy", [](BoardModel& b) { b.OpenCells.pop_back(); }, false},
        {"same number of other open cells on Hard",
         [](BoardModel& b) {
             b.Difficulty = kHard;
             b.OpenCells.back() = 77;
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh board and engine per case, so each case counts from its own first search.
        BoardModel board;
        board.Regions = ScreenRegions();
        board.PuzzleStarted = true;
        board.PiecesGathered = true;
        board.Pieces = {PieceAt(kInSideE)};
        board.OpenCells = {1, 2, 3};
        RandomSource random(kSeed);
        Engine engine(board, random);
        engine.Decide(State());
        engine.WaitForSearch();
        c.change(board);
        engine.Decide(State());
        engine.WaitForSearch();
        EXPECT_EQ(engine.SearchesStarted(), c.searches ? 2 : 1) << c.name;
    }
}

// Fallback mode starts with the fourth exchange in a row, the third to repeat the count of
// open cells of the one before it.
TEST_F(EngineTest, TheFourthTrayExchangeWithoutProgressTurnsOnFallbackModeThroughTheSearch) {
    ParkEveryPiece();
    // Each exchange flips TraySwapped, and only the fourth sets FallbackMode.
    const bool fallbackAfter[] = {false, false, false, true};
    for (const bool fallback : fallbackAfter) {
        const bool swapped = board_.TraySwapped;
        DecideAndWait(State({21}));
        EXPECT_EQ(board_.TraySwapped, !swapped);
        EXPECT_EQ(board_.FallbackMode, fallback);
    }
    EXPECT_EQ(engine_.SearchesStarted(), 4);
    // Now the fallback element comes before any search.
    EXPECT_EQ(engine_.Decide(State({21})), ActionList{21});
    EXPECT_EQ(engine_.SearchesStarted(), 4);
}

// The search below takes a while; destroying the engine must wait for it, or the thread would
// write into a destroyed engine (which the sanitizer builds report).
TEST(EngineLifetimeTest, ConstructionResetsTheMoveAndDestructionWaitsForTheSearch) {
    BoardModel board;
    board.CurrentMove = {1, 2, 3, 4};
    RandomSource random(kSeed);
    {
        Engine engine(board, random);
        // Construction alone cleared the move that was set above.
        EXPECT_EQ(board.CurrentMove, MoveRecord{});
        board.Difficulty = kEasy;
        board.PuzzleStarted = true;
        board.PiecesGathered = true;
        board.StartSnapshot = NoiseSnapshot();
        board.OpenCells = CellRange(50);
        // Twenty blank pieces against a noise snapshot and 50 open cells keep the search running
        // past the end of the block.
        for (int i = 0; i < 20; ++i) {
            board.Pieces.push_back(PieceAt(kInSideE, Share(Image(kPieceWidth, kPieceHeight))));
        }
        board.Regions = ScreenRegions();
        engine.Decide(State());
        // The engine leaves scope right after this check, while its search may still be running.
        EXPECT_EQ(engine.SearchesStarted(), 1);
    }
}

}  // namespace
}  // namespace tessaly
