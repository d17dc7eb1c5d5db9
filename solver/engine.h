#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/random_source.h"
#include "board/board_model.h"
#include "board/state_string.h"
#include "solver/search_result.h"

namespace tessaly {

// An answer to one screen: empty, or one action code. Codes 0 to 21 click that element of the
// state string; kMoveAction performs the board model's CurrentMove.
using ActionList = std::vector<int>;

// Starts a search's work on a thread of its own and hands the thread over; throws
// std::system_error when the system cannot create one, as std::jthread's constructor does.
using ThreadStarter = std::function<std::jthread(std::function<void()> work)>;
std::jthread StartSearchThread(std::function<void()> work);

// The solver: answers each state string with an action list, answering menus at once and
// puzzle screens with a move that a search on a thread of its own works out.
//
// Used on the user-interface thread only. A search works on a snapshot of the board taken when
// it starts and a copy of the history, and hands its result over once; the user-interface
// thread applies it to the board model and the Engine in one step (at the start of Decide, and
// in PollSearch), so between two calls everything it sees is either all from before the search
// or all from after it.
//
// A result can come late: after a menu answer, after the reader dropped the pieces or reset
// the board. It then sets only what could not have been overwritten had it been written the
// moment the search began, the tray exchange (TraySwapped, RepeatCount, LastOpenCount,
// FallbackMode): a later board reset, repeat-count reset (the scatter icon) or menu answer
// wins over it. The move and the uncertain placement belong to pieces that are gone, so a late
// result leaves CurrentMove as it is and sets no TentativeTarget.
//
// A search that cannot get a thread is not started: SearchBusy stays false, the answer falls
// through to the fallback elements, and the next call tries again on the same board.
class Engine {
  public:
    // Resets the board model's CurrentMove. The random source is also used on the
    // user-interface thread only; each search gets a generator of its own seeded from it.
    Engine(BoardModel& board, RandomSource& random, ThreadStarter startThread = StartSearchThread);
    // Waits for a search still running.
    virtual ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The answer to a 31-character state string of "." and "X".
    ActionList Decide(std::string_view state);

    // Applies the result of a search that has ended. True while a search still runs; the play
    // cycle's 20 ms wait calls this until it answers false, and CurrentMove is then the
    // search's move.
    bool PollSearch();
    // Blocks until a running search has ended, then applies its result.
    void WaitForSearch();
    // True from the start of a search until its result has been applied.
    bool SearchBusy() const { return searchPending_; }

    // The options dialog's OK: the next change test counts the board as changed once.
    void NoteSettingsChanged() { settingsChanged_ = true; }

    int RepeatCount() const { return history_.RepeatCount; }
    int LastOpenCount() const { return history_.LastOpenCount; }
    Point TentativeTarget() const { return history_.TentativeTarget; }
    // How many searches have been started; for the status display and tests.
    int SearchesStarted() const { return searchesStarted_; }

  private:
    bool BoardChanged();
    void StartSearch();
    void RunSearch(const BoardSnapshot& snapshot, const SearchHistory& history, std::uint32_t seed);
    void ApplyResult(const SearchResult& result);
    ActionList AnswerMenu(int position);

    // What a result must not overwrite if it changed while the search ran.
    struct Marks {
        std::uint32_t pieceDrops = 0;
        std::uint32_t boardResets = 0;
        std::uint32_t menuAnswers = 0;
        std::uint32_t historyResets = 0;
    };
    Marks CurrentMarks() const;

    BoardModel& board_;
    RandomSource& random_;
    ThreadStarter startThread_;
    std::uint32_t menuAnswers_ = 0;
    std::uint32_t historyResets_ = 0;
    Marks searchStartMarks_;

    // The copy of the reader's pieces the change test compares, taken while no search runs.
    std::vector<mainType> enginePieces_;
    std::string lastState_;

    // What the last search started from.
    std::string searchedState_;
    std::vector<mainType> searchedPieces_;
    std::vector<int> searchedOpenCells_;
    std::vector<bool> searchedPickupDone_;
    bool searchedSide_ = false;

    bool settingsChanged_ = false;
    SearchHistory history_;
    bool searchPending_ = false;
    int searchesStarted_ = 0;

    // Shared with the search thread: it fills the slot, then clears searchRunning_ (release)
    // as its last write.
    std::mutex resultMutex_;
    std::optional<SearchResult> finishedResult_;
    std::atomic<bool> searchRunning_{false};
    std::jthread searchThread_;
};

}  // namespace tessaly
