/*
 * Drives the practice game through a whole round as a scripted pointer would, sending every click
 * and drag as Move, Press and Release. Between these it pauses, which advances game time. Each
 * step first checks that the screen shows the element it is about to use. ClickElement checks that
 * the element is drawn inside its expected slot and, when a reader is set, that the reader probe
 * finds it there; it then clicks inside the slot or a given area. EnterPuzzle, StartPuzzle,
 * PickUp, Solve and FinishGame run in that order, each returning false at the first missing
 * element, so PlayWholeGame stops there. The clicks_ and drags_ counters cycle the click spots and
 * drag offsets, so runs repeat exactly but spread over each area.
 */
#include "game_player.h"

#include <gtest/gtest.h>

#include "practice/game/game_flow.h"
#include "practice/game/game_rules.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "screen_probe.h"
#include "screen_reader_rules.h"

namespace tessaly {
namespace {

// The assistant presses and releases within 3 pixels of its points.
constexpr int kJitter[] = {-3, 2, 0, -1, 1, -2, 2, -3};

// Built on first use and shared by every call afterwards.
const SlotRects& PuzzleSlots() {
    static const SlotRects slots = SlotRectsAt(kPuzzleOrigin);
    return slots;
}

// The offsets in `by` are relative to the centre: centre (100, 50) with {-22, -16, 22, 18} gives
// (78, 34)-(122, 68).
Rect Around(Point centre, const Rect& by) {
    return {centre.x + by.left, centre.y + by.top, centre.x + by.right, centre.y + by.bottom};
}

// The cell the solver fills next above Easy: columns right to left, rows bottom to top.
int LastOpenCell(const GameState& state) {
    const auto& placed = state.puzzle.placed;
    // The board has 10 columns and CellCountFor / 10 rows.
    const int rows = CellCountFor(state.difficulty) / 10;
    for (int column = 9; column >= 0; --column) {
        for (int row = rows - 1; row >= 0; --row) {
            // Cells are numbered row by row, so cell 37 is column 7 of row 3; the function returns
            // -1 once every cell is placed.
            const int cell = column + 10 * row;
            if (std::find(placed.begin(), placed.end(), cell) == placed.end()) {
                return cell;
            }
        }
    }
    return -1;
}

}  // namespace

Point ScriptedPlayer::SolverDropPoint(int difficulty, int cell) {
    // Rows are 40 units high on Easy, 25 on Normal and Elite, and 20 otherwise; columns are always
    // 30 wide.
    const int height = difficulty == kEasy                             ? 40
                       : difficulty == kNormal || difficulty == kElite ? 25
                                                                       : 20;
    const int column = cell % 10;
    const int row = cell / 10;
    // The centre of the cell's box in board units; e.g. Normal cell 12 is column 2, row 1, box
    // (60, 25)-(89, 49). The centre is divided by 0.605, truncated and added to the board origin.
    const Point c = RectCenter(30 * column, height * row, 30 * column + 29, height * (row + 1) - 1);
    const Point origin = BoardRectsAt(kPuzzleOrigin).boardOrigin;
    return {origin.x + static_cast<int>(c.x / 0.605), origin.y + static_cast<int>(c.y / 0.605)};
}

void ScriptedPlayer::Pause(int milliseconds) {
    // Pausing only advances game time; nothing really waits.
    game_.Advance(milliseconds);
}

void ScriptedPlayer::Click(const Rect& a) {
    // The assistant's random point never reaches the right and bottom edges.
    const Point spots[] = {RectCenter(a),
                           {a.left, a.top},
                           {a.right - 1, a.bottom - 1},
                           {a.right - 1, a.top},
                           {a.left, a.bottom - 1}};
    // Clicks cycle through five spots (centre, then four corners with the right and bottom edges
    // pulled in by one), so successive clicks land on different parts of the area.
    const Point at = spots[clicks_++ % 5];
    game_.Move(at);
    game_.Press(at);
    Pause(8);
    game_.Release(at);
    Pause(kPauseMs);
}

void ScriptedPlayer::Drag(Point from, Point to) {
    // Offsets come from kJitter, shifted by the drag count and wrapped mod 8, so each drag moves
    // its ends by a different combination within three pixels.
    const auto jitter = [this](int k) { return kJitter[(drags_ + k) % 8]; };
    const Point start{from.x + jitter(0), from.y + jitter(1)};
    const Point end{to.x + jitter(2), to.y + jitter(3)};
    ++drags_;
    game_.Move(start);
    Pause(50);
    game_.Press(start);
    // Two intermediate points at one and two thirds of the way; integer division truncates them.
    for (const int third : {1, 2}) {
        game_.Move(
            {start.x + (end.x - start.x) * third / 3, start.y + (end.y - start.y) * third / 3});
        Pause(70);
    }
    game_.Move({end.x + 1, end.y - 1});  // the hand overshoots and settles
    Pause(70);
    game_.Move(end);
    Pause(50);
    game_.Release(end);
    Pause(kPauseMs);
}

bool ScriptedPlayer::Shows(ElementKind kind, const char* what) const {
    // A missing element is recorded as a test failure, with the log's last line for context, and
    // false lets the caller stop.
    if (game_.Screen().Shows(kind)) {
        return true;
    }
    ADD_FAILURE() << "the page does not show " << what << "; log ends with "
                  << game_.Log().Lines().back();
    return false;
}

void ScriptedPlayer::ExpectReaderFinds(ElementKind kind, const Rect& slot, const char* what) const {
    const ScreenProbe probe(game_.Render(), *reader_);
    // The lit hint lamp is judged by a count of highlight-coloured pixels in its slot, not by
    // templates.
    if (kind == ElementKind::kHintLampLit) {
        EXPECT_GT(
            probe.CountColour(reader_rules::kHighlight, slot, reader_rules::kHighlightTolerance), 0)
            << what;
        return;
    }
    // Only the first reader test whose finds list holds this kind decides: one matching template
    // passes, and none fails without trying later tests.
    for (const reader_rules::SlotTest& test : reader_rules::SlotTests()) {
        if (std::find(test.finds.begin(), test.finds.end(), kind) == test.finds.end()) {
            continue;
        }
        for (const int id : test.templates) {
            if (probe.Find(id, slot, test.percent, test.tolerance)) {
                return;
            }
        }
        ADD_FAILURE() << "the reader does not find " << what << " in its slot";
        return;
    }
    ADD_FAILURE() << "no reader test looks for " << what;
}

bool ScriptedPlayer::ClickElement(ElementKind kind, const Rect& slot, const char* what) {
    return ClickElement(kind, slot, slot, what);
}

bool ScriptedPlayer::ClickElement(ElementKind kind, const Rect& slot, const Rect& area,
                                  const char* what) {
    if (!Shows(kind, what)) {
        return false;
    }
    EXPECT_TRUE(PointInRect(slot, game_.Screen().Find(kind)->at)) << what << " outside its slot";
    // With no reader set, the probe check is skipped and only the slot check applies.
    if (reader_ != nullptr) {
        ExpectReaderFinds(kind, slot, what);
    }
    Click(area);
    // After any tool click the pointer moves 150 pixels right of the slot's centre and waits 500
    // ms before the next step.
    if (kind == ElementKind::kGridIconDim || kind == ElementKind::kGridIconLit ||
        kind == ElementKind::kLightningDim || kind == ElementKind::kLightningLit) {
        // The assistant moves the pointer aside after a tool and waits.
        const Point c = RectCenter(slot);
        game_.Move({c.x + 150, c.y});
        Pause(500);
    }
    return true;
}

void ScriptedPlayer::AnswerBreak() {
    ClickElement(ElementKind::kTealNine, PuzzleSlots()[9], "the break's teal-9");
}

bool ScriptedPlayer::EnterPuzzle() {
    if (!Shows(ElementKind::kListBar, "the lobby's rooms")) {
        return false;
    }
    const std::vector<Point>& rooms = FindPracticeScreen("lobby")->listPoints;
    // The room is chosen by the click count, cycling through the lobby's list points; both
    // coordinates use the same index because clicks_ changes only inside Click.
    Click(RectAroundPoint(3, rooms[static_cast<std::size_t>(clicks_) % rooms.size()].x,
                          rooms[static_cast<std::size_t>(clicks_) % rooms.size()].y));
    if (!ClickElement(ElementKind::kThumbnail, SlotRectsAt(kListOrigin)[15], "the thumbnail")) {
        return false;
    }
    // The loading page drops the list marker, which tells the reader the rooms are gone.
    if (game_.Screen().Shows(ElementKind::kGreyKnob)) {
        ADD_FAILURE() << "the loading page still shows the list marker";
        return false;
    }
    Pause(kLoadingMilliseconds);
    // When the intro frame shows, the intro's teal-7 is clicked; otherwise the puzzle page is
    // already up.
    if (game_.Screen().Shows(ElementKind::kFrameCorner)) {
        return ClickElement(ElementKind::kTealSeven, IntroButtonBox(kIntroOrigin), "the intro");
    }
    return true;
}

bool ScriptedPlayer::StartPuzzle() {
    const int difficulty = game_.State().difficulty;
    const SlotRects& slots = PuzzleSlots();
    // Elite and above keep the scatter icon in the low scatter slot; lower difficulties use slot
    // 10.
    const Rect scatter = difficulty >= kElite ? LowScatterSlotAt(kPuzzleOrigin) : slots[10];
    if (!ClickElement(ElementKind::kScatterIcon, scatter, "the scatter icon") ||
        !Shows(ElementKind::kTealFive, "the mode dialog")) {
        return false;
    }
    const Point tealFive = game_.Screen().Find(ElementKind::kTealFive)->at;
    const Rect modeSlot =
        PointInRect(slots[5], tealFive) ? slots[5] : RaisedTealFiveSlotAt(kPuzzleOrigin);
    if (!ClickElement(ElementKind::kTealFive, modeSlot, "teal-5") ||
        !Shows(ElementKind::kOkButton, "Ok")) {
        return false;
    }
    const Point ok = game_.Screen().Find(ElementKind::kOkButton)->at;
    // Ok must be drawn inside slot 1, but the click goes into a box around its drawn point, since
    // only its drawing takes clicks.
    if (!ClickElement(ElementKind::kOkButton, slots[1], Around(ok, {-22, -16, 22, 18}), "Ok")) {
        return false;
    }
    // Only Easy turns the grid on and shows the preview before the lightning; the || chain stops
    // at the first failing step.
    if (difficulty == kEasy &&
        (!ClickElement(ElementKind::kGridIconDim, slots[14], "the dim grid icon") ||
         !Shows(ElementKind::kPreview, "the preview") ||
         !ClickElement(ElementKind::kGridIconLit, slots[13], "the lit grid icon"))) {
        return false;
    }
    return ClickElement(ElementKind::kLightningDim, slots[12], "the dim lightning");
}

bool ScriptedPlayer::PickUp() {
    if (!Shows(ElementKind::kLightningLit, "the lit lightning")) {
        return false;
    }
    const auto points = PickupPointsAt(kPuzzleOrigin);
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);
    for (int k = 0; k < kPickupPointCount; ++k) {
        // The first three pickups go to the board's centre, the rest just inside the top-right
        // corner of side D.
        const Point to =
            k < 3 ? RectCenter(rects.board) : Point{rects.sideD.right - 2, rects.sideD.top + 3};
        Drag(points[static_cast<std::size_t>(k)], to);
    }
    return ClickElement(ElementKind::kLightningLit, PuzzleSlots()[11], "the lit lightning");
}

bool ScriptedPlayer::Solve() {
    const int difficulty = game_.State().difficulty;
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);
    const Point pile = RectCenter(rects.trayC);
    // Three steps per cell plus ten bounds the loop, so a stuck puzzle fails instead of looping
    // forever.
    const int limit = 3 * CellCountFor(difficulty) + 10;
    for (int step = 0; step < limit; ++step) {
        const ScreenModel& screen = game_.Screen();
        if (screen.Shows(ElementKind::kContinueButton)) {
            return true;
        }
        // A break is answered with teal-9 and uses up one step.
        if (screen.Shows(ElementKind::kTealNine)) {
            AnswerBreak();
            continue;
        }
        const PuzzleState& p = game_.State().puzzle;
        // Above Easy, every step drags a piece from the pile straight to the last open cell.
        if (difficulty != kEasy) {
            Drag(pile, SolverDropPoint(difficulty, LastOpenCell(game_.State())));
            continue;
        }
        // On Easy, a piece lying in side E goes to its own cell; when none lies there, a new one
        // is dragged from the pile into side E, so each piece takes two steps.
        const auto inSideE = std::find_if(p.loose.begin(), p.loose.end(), [&](const TablePiece& t) {
            return PointInRect(rects.sideE, t.centre);
        });
        if (inSideE != p.loose.end()) {
            Drag(inSideE->centre, SolverDropPoint(difficulty, inSideE->cell));
        } else {
            Drag(pile, RectCenter(rects.sideE));
        }
    }
    ADD_FAILURE() << "the puzzle did not end; " << game_.State().puzzle.placed.size()
                  << " pieces placed";
    return false;
}

bool ScriptedPlayer::FinishGame() {
    if (!Shows(ElementKind::kContinueButton, "Continue")) {
        return false;
    }
    const Point c = game_.Screen().Find(ElementKind::kContinueButton)->at;
    // Continue, then the navy bar on the game-over page, then the cup on the list page; the round
    // ends only when the next game's lobby shows.
    return ClickElement(ElementKind::kContinueButton, PuzzleSlots()[2],
                        Around(c, {-49, -18, 49, 18}), "Continue") &&
           ClickElement(ElementKind::kNavyBar, SlotRectsAt(kGameOverOrigin)[8], "the navy bar") &&
           ClickElement(ElementKind::kCup, SlotRectsAt(kListOrigin)[6], "the cup") &&
           Shows(ElementKind::kListBar, "the next game's lobby");
}

bool ScriptedPlayer::PlayWholeGame() {
    // Each step runs only if the one before it succeeded.
    return EnterPuzzle() && StartPuzzle() && PickUp() && Solve() && FinishGame();
}

}  // namespace tessaly
