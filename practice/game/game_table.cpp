/*
 * Carries out what the mouse and the clock do to the puzzle table, all on the PuzzleState inside a
 * GameState. TakeFromTable moves a pick-up thing, the handle or a piece into state.hand, and
 * PutDown settles it through PutPickup or PutPiece, which may open a chest, tip a heap into the
 * box or fill a cell. FillCell is the only place here where a cell gets filled, for the player and
 * the hint lamp alike, and it raises the break or ends the game through Complete. AdvanceTable
 * runs the glow, the play clock and the lamp's timer.
 */
#include "practice/game/game_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "practice/game/game_rules.h"
#include "practice/screens/screen_backdrop.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_pieces.h"

namespace tessaly {
namespace {

// Size of the piece's mask in the puzzle set for the state's picture and difficulty; the cell must
// be a valid index into that set's pieces.
Size PieceSize(const GameState& state, int cell) {
    const PuzzleSet& set = PuzzleSetFor(state.picture, state.difficulty);
    const PieceMask& mask = set.pieces[static_cast<std::size_t>(cell)].mask;
    return {mask.width(), mask.height()};
}

// The piece's bounding box when its centre lies at the point, as DrawPieceCentredAt draws it.
Rect PieceBox(const GameState& state, int cell, Point centre) {
    // Right and bottom are inclusive: a 31-pixel-wide piece centred at x 100 spans 85 to 115, a
    // 30-pixel one 85 to 114.
    const Size size = PieceSize(state, cell);
    const int left = centre.x - size.width / 2;
    const int top = centre.y - size.height / 2;
    return {left, top, left + size.width - 1, top + size.height - 1};
}

// Each standing thing is a candidate when the press lies within kPickupReach on both axes, a
// square rather than a circle, so a press 24 px right and 24 px down still reaches. Of the
// candidates the smallest squared distance wins, and on a tie the earlier one in standing.
bool TakePickup(GameState& state, Point page) {
    const auto points = PickupPointsAt(kPuzzleOrigin);
    int nearest = -1;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const int pickup : state.puzzle.standing) {
        const Point at = points[static_cast<std::size_t>(pickup)];
        const int dx = page.x - at.x;
        const int dy = page.y - at.y;
        if (std::abs(dx) <= kPickupReach && std::abs(dy) <= kPickupReach &&
            dx * dx + dy * dy < nearestDistance) {
            nearest = pickup;
            nearestDistance = dx * dx + dy * dy;
        }
    }
    if (nearest >= 0) {
        state.hand.kind = HeldKind::kPickup;
        state.hand.id = nearest;
        return true;
    }
    // The handle counts only when no pick-up thing is in reach, with a 2-pixel margin on every
    // side of its box.
    const Rect handle = BoxHandleBox();
    if (PointInRect({handle.left - 2, handle.top - 2, handle.right + 2, handle.bottom + 2}, page)) {
        state.hand.kind = HeldKind::kHandle;
        state.hand.id = kHandlePickup;
        return true;
    }
    return false;
}

bool TakePiece(GameState& state, Point page) {
    PuzzleState& p = state.puzzle;
    // Walks from the back of loose, the piece dropped last and drawn on top, so overlapping pieces
    // give up the top one; the test is the bounding box, so a press outside the piece's shape but
    // inside its box still takes it.
    for (auto it = p.loose.rbegin(); it != p.loose.rend(); ++it) {
        if (PointInRect(PieceBox(state, it->cell, it->centre), page)) {
            state.hand.kind = HeldKind::kPiece;
            state.hand.id = it->cell;
            // The grab keeps the offset so the piece does not jump: a centre at (120, 90) pressed
            // at (110, 95) gives (10, -5).
            state.hand.grab = {it->centre.x - page.x, it->centre.y - page.y};
            // std::next(it).base() is the forward iterator to the element the reverse iterator
            // points at.
            p.loose.erase(std::next(it).base());
            return true;
        }
    }
    if (!p.box.empty() && PointInRect(BoardRectsAt(kPuzzleOrigin).trayC, page)) {
        state.hand.kind = HeldKind::kPiece;
        state.hand.id = p.box.back();
        state.hand.grab = {0, 0};
        p.box.pop_back();
        return true;
    }
    return false;
}

// Score and tokens are worked out here once and kept in GameState for the game-over page;
// kComplete and the well-done dialog also stop AdvanceTable's clock.
void Complete(GameState& state, GameLog& log) {
    PuzzleState& p = state.puzzle;
    p.stage = PuzzleStage::kComplete;
    p.dialog = PuzzleDialog::kWellDone;
    p.lampLit = false;
    p.orangeBar = false;
    state.score = ScoreFor(state.difficulty, p.placedByPlayer, p.timed, p.playedMs);
    state.tokens = TokensFor(state.difficulty, p.tokens);
    ++state.gamesCompleted;
    log.Completed(state.score, state.tokens);
}

// A piece goes into its cell: the glow, a fresh start for the help, and the break or the end
// when the count calls for them.
void FillCell(GameState& state, int cell, bool byHint, GameLog& log) {
    // The cell is appended before the count is taken, so the count includes it. Completion is
    // tested before the break, so when BreakAfter equals the cell count the game ends without a
    // break.
    PuzzleState& p = state.puzzle;
    p.placed.push_back(cell);
    p.glowCell = cell;
    p.glowLeftMs = kGlowMs;
    p.msSinceSnap = 0;
    p.missesInRow = 0;
    p.lampLit = false;
    p.orangeBar = false;
    if (!byHint) {
        ++p.placedByPlayer;
    }
    log.Placed(cell, byHint);
    const int placed = static_cast<int>(p.placed.size());
    if (placed == CellCountFor(state.difficulty)) {
        Complete(state, log);
    } else if (placed == BreakAfter(state.difficulty) && !p.breakTaken) {
        p.breakTaken = true;
        p.dialog = PuzzleDialog::kBreak;
        log.BreakShown();
    }
}

MoveResult PutPickup(GameState& state, Point page) {
    PuzzleState& p = state.puzzle;
    const int pickup = state.hand.id;
    MoveResult result = MoveResult::kBack;
    if (IsChest(pickup) && PointInRect(BoardRectsAt(kPuzzleOrigin).board, page)) {
        p.tokens += ChestTokens(pickup, state.seed);
        result = MoveResult::kOpened;
    } else if (IsHeap(pickup) && InHeapDropArea(page)) {
        const std::vector<int> cells =
            HeapCells(pickup - kChestCount, state.difficulty, state.seed);
        p.box.insert(p.box.end(), cells.begin(), cells.end());
        SortBox(p.box, state.difficulty);
        result = MoveResult::kIntoBox;
    }
    if (result != MoveResult::kBack) {
        // Only a chest that opened or a heap that went into the box leaves its point; anything
        // else reports kBack and stays standing.
        std::erase(p.standing, pickup);
    }
    return result;
}

MoveResult PutPiece(GameState& state, Point page, GameLog& log) {
    PuzzleState& p = state.puzzle;
    const int cell = state.hand.id;
    // Released at (200, 150) with a grab of (-5, 8), the centre is (195, 158).
    const Point centre{page.x + state.hand.grab.x, page.y + state.hand.grab.y};
    // Snapping is tested before tray C and the table; PutDown leaves the logging of a snapped move
    // to this path so it is logged once.
    if (SnapsInto(state.difficulty, cell, centre)) {
        // The move goes into the log before the placement it causes.
        log.Move({MovedThing::kPiece, cell, state.hand.pressedAt, page, MoveResult::kSnapped});
        FillCell(state, cell, false, log);
        return MoveResult::kSnapped;
    }
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);
    if (PointInRect(rects.trayC, centre)) {
        p.box.push_back(cell);
        SortBox(p.box, state.difficulty);
        return MoveResult::kIntoBox;
    }
    p.loose.push_back({cell, KeepOnTable(centre, PieceSize(state, cell))});
    // Only misses with the centre on the board raise the count, as the increment is skipped
    // otherwise; the third in a row lights the orange bar, which stays lit until a snap or a shake
    // clears it.
    if (PointInRect(rects.board, centre) && ++p.missesInRow >= kMissesForShake) {
        p.orangeBar = true;
    }
    return MoveResult::kLying;
}

}  // namespace

void Deal(PuzzleState& puzzle) {
    puzzle.standing.clear();
    for (int pickup = 0; pickup < kHandlePickup; ++pickup) {
        puzzle.standing.push_back(pickup);
    }
}

bool TakeFromTable(GameState& state, Point page) {
    switch (state.puzzle.stage) {
        case PuzzleStage::kPicking:
            return TakePickup(state, page);
        case PuzzleStage::kSolving:
            return TakePiece(state, page);
        default:
            return false;
    }
}

void PutDown(GameState& state, Point page, GameLog& log) {
    const Hand& hand = state.hand;
    switch (hand.kind) {
        case HeldKind::kPickup: {
            const MovedThing thing = IsChest(hand.id) ? MovedThing::kChest : MovedThing::kHeap;
            const MoveResult result = PutPickup(state, page);
            log.Move({thing, hand.id, hand.pressedAt, page, result});
            break;
        }
        case HeldKind::kHandle:
            log.Move({MovedThing::kHandle, hand.id, hand.pressedAt, page, MoveResult::kNothing});
            break;
        case HeldKind::kPiece: {
            const int cell = hand.id;
            const Point from = hand.pressedAt;
            const MoveResult result = PutPiece(state, page, log);
            if (result != MoveResult::kSnapped) {
                log.Move({MovedThing::kPiece, cell, from, page, result});
            }
            break;
        }
        default:
            break;
    }
    state.hand = {};
}

// The loose front is the piece lying longest; the box's top comes only when nothing lies loose,
// and with both empty nothing happens. The piece counts as a hint, so it adds nothing to the
// score.
void PlaceByHint(GameState& state, GameLog& log) {
    PuzzleState& p = state.puzzle;
    int cell = -1;
    if (!p.loose.empty()) {
        cell = p.loose.front().cell;
        p.loose.erase(p.loose.begin());
    } else if (!p.box.empty()) {
        cell = p.box.back();
        p.box.pop_back();
    }
    if (cell >= 0) {
        FillCell(state, cell, true, log);
    }
}

// Loose pieces go onto the top of the box in the order they were dropped before the re-sort; on
// Easy that order stays, so the last-dropped piece is handed out next. The lamp and its timer are
// left alone.
void ShakeBox(GameState& state) {
    PuzzleState& p = state.puzzle;
    for (const TablePiece& piece : p.loose) {
        p.box.push_back(piece.cell);
    }
    p.loose.clear();
    SortBox(p.box, state.difficulty);
    p.orangeBar = false;
    p.missesInRow = 0;
}

bool AdvanceTable(GameState& state, int milliseconds) {
    PuzzleState& p = state.puzzle;
    bool changed = false;
    // The glow counts down even while a dialog shows: with 2000 ms left, 1500 ms leaves 500 and
    // reports nothing; a further 600 ms reaches -100, which clears the glow and reports a change.
    if (p.glowCell >= 0) {
        p.glowLeftMs -= milliseconds;
        if (p.glowLeftMs <= 0) {
            p.glowCell = -1;
            p.glowLeftMs = 0;
            changed = true;
        }
    }
    // The clock runs in the tools, picking and solving stages when no dialog shows, so no dialog's
    // time counts toward playedMs.
    const bool clockRuns = p.dialog == PuzzleDialog::kNone && p.stage != PuzzleStage::kScatter &&
                           p.stage != PuzzleStage::kComplete;
    if (!clockRuns) {
        return changed;
    }
    p.playedMs += milliseconds;
    // The lamp timer runs only while solving and reports a change only on the step that lights the
    // lamp; msSinceSnap keeps growing after that until a snap resets it.
    if (p.stage == PuzzleStage::kSolving) {
        p.msSinceSnap += milliseconds;
        if (p.msSinceSnap >= kLampAfterMs && !p.lampLit) {
            p.lampLit = true;
            changed = true;
        }
    }
    return changed;
}

}  // namespace tessaly
