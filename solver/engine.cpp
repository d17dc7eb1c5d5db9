#include "solver/engine.h"

#include <cstddef>
#include <system_error>
#include <utility>

#include "diagnostics/diagnostic_log.h"
#include "solver/move_search.h"

namespace tessaly {
namespace {

// Pictures and edge flags are left out: a re-read gives new pictures of the same pieces.
bool SamePieces(const std::vector<mainType>& a, const std::vector<mainType>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].CenterX != b[i].CenterX || a[i].CenterY != b[i].CenterY || a[i].Tag != b[i].Tag ||
            a[i].GreenCount != b[i].GreenCount) {
            return false;
        }
    }
    return true;
}

ActionList FallbackAnswer(std::string_view state) {
    if (SlotPresent(state, kHighlightSlot)) {
        return {kHighlightSlot};
    }
    if (SlotPresent(state, kOrangeBarSlot)) {
        return {kOrangeBarSlot};
    }
    return {};
}

}  // namespace

std::jthread StartSearchThread(std::function<void()> work) {
    return std::jthread(std::move(work));
}

Engine::Engine(BoardModel& board, RandomSource& random, ThreadStarter startThread)
    : board_(board), random_(random), startThread_(std::move(startThread)) {
    board_.CurrentMove.Reset();
}

Engine::~Engine() {
    if (searchThread_.joinable()) {
        searchThread_.join();
    }
}

ActionList Engine::Decide(std::string_view state) {
    PollSearch();
    if (!searchPending_) {
        enginePieces_ = board_.Pieces;
        lastState_ = state;
    }
    const bool changed = BoardChanged();

    for (int position = 0; position < kMenuSlotCount; ++position) {
        if (SlotPresent(state, position)) {
            return AnswerMenu(position);
        }
    }
    if (!board_.ListPoints.empty()) {
        const auto index = static_cast<std::size_t>(random_.Next()) % board_.ListPoints.size();
        const Point entry = board_.ListPoints[index];
        board_.CurrentMove = {entry.x, entry.y, entry.x, entry.y};
        return {kMoveAction};
    }
    if (board_.FallbackMode) {
        if (ActionList answer = FallbackAnswer(state); !answer.empty()) {
            return answer;
        }
    }
    if (!searchPending_ && changed) {
        StartSearch();
    }
    // A search that has already ended answers at once.
    PollSearch();
    if (board_.CurrentMove.From().IsValid()) {
        return {kMoveAction};
    }
    if (searchPending_) {
        return {};
    }
    return FallbackAnswer(state);
}

ActionList Engine::AnswerMenu(int position) {
    // The scattered-pieces icon starts a new puzzle, so the tray-exchange history starts over.
    if (position == kScatterSlot) {
        history_.LastOpenCount = -1;
        history_.RepeatCount = 0;
        ++historyResets_;
    }
    ++menuAnswers_;
    board_.FallbackMode = false;
    // The first element-free screen after a menu always counts as changed.
    searchedState_.clear();
    board_.CurrentMove.Reset();
    return {position};
}

bool Engine::BoardChanged() {
    bool changed = searchedState_ != lastState_;
    changed = changed || !SamePieces(enginePieces_, searchedPieces_);
    changed = changed || board_.PickupDone != searchedPickupDone_;
    // Consumed even when the board counts as changed anyway.
    changed = std::exchange(settingsChanged_, false) || changed;
    changed = changed || searchedSide_ != board_.TraySwapped;
    changed = changed ||
              (board_.Difficulty > kEasy && board_.OpenCells.size() != searchedOpenCells_.size());
    return changed;
}

void Engine::StartSearch() {
    searchedOpenCells_ = board_.OpenCells;
    searchedPickupDone_ = board_.PickupDone;
    searchedSide_ = board_.TraySwapped;
    searchedState_ = lastState_;
    searchedPieces_ = enginePieces_;
    board_.CurrentMove.Reset();

    // Everything the search reads is copied now; the pictures are shared but immutable.
    BoardSnapshot snapshot = TakeSnapshot(board_);
    snapshot.Pieces = enginePieces_;
    const auto seed = static_cast<std::uint32_t>(random_.Next());

    searchPending_ = true;
    searchStartMarks_ = CurrentMarks();
    searchRunning_.store(true, std::memory_order_relaxed);
    try {
        searchThread_ = startThread_([this, snapshot = std::move(snapshot), history = history_,
                                      seed] { RunSearch(snapshot, history, seed); });
        ++searchesStarted_;
        Diagnostics().Record(DiagnosticEvent::SearchStarted, {searchesStarted_});
    } catch (const std::system_error&) {
        // No thread, no search: the answer falls through to the fallback elements. The board
        // was never searched, so the next call counts it as changed and tries again (the
        // shortage of threads may well be over by then).
        searchRunning_.store(false, std::memory_order_relaxed);
        searchPending_ = false;
        searchedState_.clear();
        Diagnostics().Record(DiagnosticEvent::SearchStarted, {searchesStarted_ + 1},
                             "no thread could be created");
    }
}

Engine::Marks Engine::CurrentMarks() const {
    return {board_.PieceDrops, board_.BoardResets, menuAnswers_, historyResets_};
}

void Engine::RunSearch(const BoardSnapshot& snapshot, const SearchHistory& history,
                       std::uint32_t seed) {
    RandomSource random(seed);
    SearchResult result = FindMove(snapshot, history, random);
    {
        const std::lock_guard lock(resultMutex_);
        finishedResult_ = std::move(result);
    }
    searchRunning_.store(false, std::memory_order_release);
}

bool Engine::PollSearch() {
    if (!searchPending_) {
        return false;
    }
    if (searchRunning_.load(std::memory_order_acquire)) {
        return true;
    }
    // The thread has published its result; only its exit is left to wait for.
    if (searchThread_.joinable()) {
        searchThread_.join();
    }
    std::optional<SearchResult> result;
    {
        const std::lock_guard lock(resultMutex_);
        result.swap(finishedResult_);
    }
    if (result) {
        ApplyResult(*result);
    }
    searchPending_ = false;
    return false;
}

void Engine::WaitForSearch() {
    if (searchPending_ && searchThread_.joinable()) {
        searchThread_.join();
    }
    PollSearch();
}

void Engine::ApplyResult(const SearchResult& result) {
    const Marks now = CurrentMarks();
    const Marks& start = searchStartMarks_;
    const bool boardReset = now.boardResets != start.boardResets;
    const bool piecesDropped = boardReset || now.pieceDrops != start.pieceDrops;
    const bool menuAnswered = now.menuAnswers != start.menuAnswers;
    const bool historyReset = now.historyResets != start.historyResets;

    const MoveRecord& move = result.Move;
    Diagnostics().Record(DiagnosticEvent::SearchEnded, {move.FromX, move.FromY, move.ToX, move.ToY},
                         piecesDropped || menuAnswered ? "late, move dropped" : "");
    // The search consumed the previous uncertain placement whether or not its result counts.
    history_.TentativeTarget = Point{-1, -1};
    if (!piecesDropped && !menuAnswered) {
        board_.CurrentMove = result.Move;
        history_.TentativeTarget = result.TentativeTarget;
    }
    if (result.Exchange) {
        if (!boardReset) {
            board_.TraySwapped = result.Exchange->TraySwapped;
        }
        if (!historyReset) {
            history_.RepeatCount = result.Exchange->RepeatCount;
            history_.LastOpenCount = result.Exchange->LastOpenCount;
        }
        // A menu answer and a drop of the pieces both switch fallback mode off.
        if (result.Exchange->FallbackMode && !menuAnswered && !piecesDropped) {
            board_.FallbackMode = true;
        }
    }
}

}  // namespace tessaly
