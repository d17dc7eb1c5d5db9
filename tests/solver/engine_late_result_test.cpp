// A search runs while the user-interface thread goes on answering menus and the reader goes on
// rebuilding the board. These tests hold a search at its start, change the board meanwhile,
// then let it finish: the result may set only what would have survived had it been written
// the moment the search began. And a search that gets no thread at all must not wedge the
// solver.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/board_reader.h"
#include "search_threads.h"
#include "solver/engine.h"
#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

class EngineLateResultTest : public ::testing::Test {
  protected:
    EngineLateResultTest() {
        board_.Regions = ScreenRegions();
        board_.PuzzleStarted = true;
        board_.PiecesGathered = true;
    }
    // The engine joins a held search when destroyed, so let it go first.
    ~EngineLateResultTest() override { threads_.Release(); }

    // Runs the search that Decide starts, held at its start while `meanwhile` happens.
    void SearchHeldWhile(const std::function<void()>& meanwhile) {
        threads_.Hold();
        const int before = engine_.SearchesStarted();
        engine_.Decide(State());
        ASSERT_EQ(engine_.SearchesStarted(), before + 1);
        ASSERT_TRUE(engine_.SearchBusy());
        meanwhile();
        threads_.Release();
        engine_.WaitForSearch();
        ASSERT_FALSE(engine_.SearchBusy());
    }

    SearchThreads threads_;
    BoardModel board_;
    RandomSource random_{7};
    Engine engine_{board_, random_, threads_.Starter()};
};

// The fourth tray exchange without progress turns fallback mode on; what happened while it
// was searched decides what of that survives.
TEST_F(EngineLateResultTest, ALateTrayExchangeYieldsToResetsThatCameAfterTheSearchBegan) {
    struct Case {
        const char* name;
        std::function<void(BoardModel&, Engine&)> meanwhile;
        bool swapped;
        int repeatCount;
        int lastOpenCount;
        bool fallback;
    };
    const Case cases[] = {
        {"nothing", [](BoardModel&, Engine&) {}, true, 3, 2, true},
        {"the scatter icon restarts the count",
         [](BoardModel&, Engine& engine) { engine.Decide(State({10})); }, true, 0, -1, false},
        {"another menu answer ends fallback mode",
         [](BoardModel&, Engine& engine) { engine.Decide(State({1})); }, true, 3, 2, false},
        {"the reader resets the board", [](BoardModel& board, Engine&) { ResetBoard(board); },
         false, 3, 2, false},
        {"the reader drops the pieces", [](BoardModel& board, Engine&) { DropPieces(board); }, true,
         3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchThreads threads;
        BoardModel board;
        board.Regions = ScreenRegions();
        board.PuzzleStarted = board.PiecesGathered = true;
        // So that the held search swaps them to true, which a board reset does not.
        board.TraySwapped = true;
        RandomSource random(7);
        Engine engine(board, random, threads.Starter());
        const auto parkEveryPiece = [&board] {
            board.Pieces = {PieceAt(kInTrayC)};
            board.OpenCells = {3, 5};
        };
        for (int i = 0; i < 3; ++i) {
            parkEveryPiece();
            engine.Decide(State());
            engine.WaitForSearch();
        }
        ASSERT_EQ(engine.RepeatCount(), 2);
        ASSERT_FALSE(board.TraySwapped);

        parkEveryPiece();
        threads.Hold();
        engine.Decide(State());
        ASSERT_TRUE(engine.SearchBusy());
        c.meanwhile(board, engine);
        threads.Release();
        engine.WaitForSearch();

        EXPECT_EQ(board.TraySwapped, c.swapped);
        EXPECT_EQ(engine.RepeatCount(), c.repeatCount);
        EXPECT_EQ(engine.LastOpenCount(), c.lastOpenCount);
        EXPECT_EQ(board.FallbackMode, c.fallback);
    }
}

// A piece matching cells 23 and 25, where only 23 touches a filled cell: placed tentatively.
TEST_F(EngineLateResultTest, ALateMoveIsDroppedWithItsTentativePlacement) {
    const Point tentative{1124 + 172, 215 + 163};
    const MoveRecord placement{kInSideE.x, kInSideE.y, tentative.x, tentative.y};
    const auto setUpBoard = [this] {
        board_.PuzzleStarted = board_.PiecesGathered = true;
        Image snapshot = NoiseSnapshot();
        CopyCell(snapshot, 23, 25);
        board_.Pieces = {PieceAt(kInSideE, Share(CellMiddle(snapshot, 23)))};
        board_.StartSnapshot = std::move(snapshot);
        board_.OpenCells = CellRange(50);
        std::erase(board_.OpenCells, 22);
    };
    struct Case {
        const char* name;
        std::function<void(BoardModel&, Engine&)> meanwhile;
        bool applied;
    };
    const Case cases[] = {
        {"nothing", [](BoardModel&, Engine&) {}, true},
        {"a menu answer", [](BoardModel&, Engine& engine) { engine.Decide(State({3})); }, false},
        {"the reader drops the pieces", [](BoardModel& board, Engine&) { DropPieces(board); },
         false},
        {"the reader resets the board", [](BoardModel& board, Engine&) { ResetBoard(board); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpBoard();
        // A board the engine has not searched yet: each case starts a search of its own.
        board_.PickupDone.push_back(false);
        SearchHeldWhile([&] { c.meanwhile(board_, engine_); });
        EXPECT_EQ(board_.CurrentMove, c.applied ? placement : MoveRecord{});
        EXPECT_EQ(engine_.TentativeTarget(), c.applied ? tentative : (Point{-1, -1}));
        // The game did not light up: only a placement that counted is taken back next.
        setUpBoard();
        engine_.NoteSettingsChanged();
        engine_.Decide(State());
        engine_.WaitForSearch();
        const MoveRecord takeBack{tentative.x, tentative.y, kTrayCCentre.x, kTrayCCentre.y};
        EXPECT_EQ(board_.CurrentMove, c.applied ? takeBack : placement);
    }
}

TEST_F(EngineLateResultTest, ASearchThatGetsNoThreadIsTriedAgainOnTheSameBoard) {
    board_.Difficulty = kHard;
    board_.Pieces = {PieceAt(kInTrayA)};
    board_.OpenCells = {0, 99};

    threads_.Refuse(true);
    // No search runs, so the fallback element is the answer, at once and on every call.
    EXPECT_EQ(engine_.Decide(State({20})), ActionList{20});
    EXPECT_FALSE(engine_.SearchBusy());
    EXPECT_EQ(engine_.SearchesStarted(), 0);
    EXPECT_FALSE(board_.CurrentMove.From().IsValid());
    EXPECT_EQ(engine_.Decide(State({20})), ActionList{20});
    EXPECT_FALSE(engine_.SearchBusy());

    threads_.Refuse(false);
    engine_.Decide(State({20}));
    engine_.WaitForSearch();
    EXPECT_EQ(engine_.SearchesStarted(), 1);
    EXPECT_EQ(board_.CurrentMove.From(), kInTrayA);
    EXPECT_EQ(engine_.Decide(State({20})), ActionList{kMoveAction});
}

}  // namespace
}  // namespace tessaly
