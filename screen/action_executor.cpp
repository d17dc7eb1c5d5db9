#include "screen/action_executor.h"

#include <algorithm>
#include <cstddef>

#include "base/geometry.h"
#include "board/game_layout.h"
#include "diagnostics/diagnostic_log.h"
#include "input/window_helpers.h"

namespace tessaly {

namespace {

constexpr std::uint32_t kPauseStepMs = 301;

// A move's points are jittered inside this half-size; the whole square must lie in the window.
constexpr int kJitter = 3;

constexpr ClickOptions kClick{
    .restoreCursor = true, .restoreDelayMs = 20, .prePressDelayMs = 0, .holdBaseMs = 8};
constexpr DragOptions kDrag{.restoreCursor = true,
                            .restoreDelayMs = 150,
                            .extraHoldMs = 50,
                            .prePressDelayMs = 50,
                            .twoWaypoints = true,
                            .afterPressDelayMs = 0};

// The mode icons keep their hover look while the cursor rests on them, which the next read
// would take for the other icon; the cursor is moved aside and the game given time to redraw.
constexpr int kFirstHoverIcon = 11;
constexpr int kLastHoverIcon = 14;
constexpr int kHoverOffsetX = 150;
constexpr std::uint32_t kHoverDelayMs = 50;
constexpr std::uint32_t kHoverSettleMs = 500;

// (-1, -1) is the solver's "no move"; (0, 0) counts as unset too, so a zeroed record never turns
// into a click in the window's corner.
bool IsUnset(Point p) {
    return PointsEqual(p.x, p.y, -1, -1) || PointsEqual(p.x, p.y, 0, 0);
}

bool SquareInWindow(const Desktop& desktop, WindowHandle window, Point p) {
    return IsPointInWindow(desktop, window, p.x - kJitter, p.y - kJitter) &&
           IsPointInWindow(desktop, window, p.x + kJitter, p.y + kJitter);
}

bool IsSlotCode(int code) {
    return code >= 0 && code < kMoveAction;
}

}  // namespace

bool ActionExecutor::PerformActions(std::span<const int> codes) {
    if (!screen_.IsGameLocated() || IsMouseButtonDown(desktop_, false) || codes.empty()) {
        return true;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (!MayContinue(code)) {
            return true;
        }
        const WindowHandle window = screen_.BrowserWindow();
        if (code == kMoveAction) {
            const MoveRecord& move = board_.CurrentMove;
            Diagnostics().Record(DiagnosticEvent::ActionPerformed,
                                 {code, move.FromX, move.FromY, move.ToX, move.ToY});
            PerformMove(window);
        } else if (IsSlotCode(code)) {
            Diagnostics().Record(DiagnosticEvent::ActionPerformed, {code});
            ClickSlot(window, code);
        }
        if (i + 1 < codes.size()) {
            const auto speed = static_cast<std::uint32_t>(std::max(controls_.PlaySpeed(), 0));
            WaitPumping(desktop_, pump_, speed * kPauseStepMs);
        }
    }
    return true;
}

bool ActionExecutor::MayContinue(int code) const {
    if (!controls_.AutoPlayOn()) {
        return false;
    }
    // The end-of-game control starts the next game: clicked only when the user asked for endless
    // play or for one played hint.
    if (code == kPlayAgainSlot && !controls_.MayPlayAgain()) {
        return false;
    }
    return screen_.IsGameForeground();
}

void ActionExecutor::PerformMove(WindowHandle window) {
    const Point from = board_.CurrentMove.From();
    const Point to = board_.CurrentMove.To();
    if (IsUnset(from) || IsUnset(to)) {
        return;
    }
    if (!SquareInWindow(desktop_, window, from) || !SquareInWindow(desktop_, window, to)) {
        return;
    }
    const Rect fromArea = RectAroundPoint(kJitter, from.x, from.y);
    if (PointsEqual(from.x, from.y, to.x, to.y)) {
        mouse_.ClickInRect(window, fromArea, MouseButton::kPrimary, kClick);
        return;
    }
    mouse_.DragBetweenRects(window, fromArea, RectAroundPoint(kJitter, to.x, to.y),
                            MouseButton::kPrimary, kDrag);
    MarkPickupDone(from);
}

void ActionExecutor::ClickSlot(WindowHandle window, int slot) {
    const Rect area = screen_.SlotRects()[static_cast<std::size_t>(slot)];
    if (IsPointInWindow(desktop_, window, area.left, area.top) &&
        IsPointInWindow(desktop_, window, area.right, area.bottom)) {
        mouse_.ClickInRect(window, area, MouseButton::kPrimary, kClick);
    }
    if (slot >= kFirstHoverIcon && slot <= kLastHoverIcon) {
        const Point centre = RectCenter(area);
        mouse_.HoverPoint(window, {centre.x + kHoverOffsetX, centre.y}, true, kHoverDelayMs);
        WaitPumping(desktop_, pump_, kHoverSettleMs);
    }
}

void ActionExecutor::MarkPickupDone(Point from) {
    const std::size_t count = std::min(board_.PickupPoints.size(), board_.PickupDone.size());
    for (std::size_t k = 0; k < count; ++k) {
        const Point pickup = board_.PickupPoints[k];
        if (PointsEqual(pickup.x, pickup.y, from.x, from.y)) {
            board_.PickupDone[k] = true;
        }
    }
}

}  // namespace tessaly
