/*
 * Turns click, drag and hover requests on the game window into synthesized mouse events. A button
 * is first mapped to physical left, right or middle events through the user's swap setting.
 * Targets are drawn at random inside the given rectangles, converted from window to screen
 * coordinates, normalized to the absolute-move range and sent through the desktop. Presses and
 * releases go out as separate events with sleeps in between. A refused event is recorded in the
 * diagnostic log, and the operation carries on.
 */
#include "input/mouse.h"

#include <cstdlib>

#include "diagnostics/diagnostic_log.h"
#include "input/window_helpers.h"

namespace tessaly {

namespace {

constexpr ButtonFlags kLeftButton{mouse_flags::kLeftDown, mouse_flags::kLeftUp};
constexpr ButtonFlags kRightButton{mouse_flags::kRightDown, mouse_flags::kRightUp};
constexpr ButtonFlags kMiddleButton{mouse_flags::kMiddleDown, mouse_flags::kMiddleUp};

// Pauses of the drag's path; the game needs each position to register as a separate move.
constexpr std::uint32_t kWaypointPauseMs = 50;
// Pause after the final exact move to the drag's end, before the hold and release.
constexpr std::uint32_t kSettlePauseMs = 100;
// Base of the drag's hold on the target: with RandomHoldMs it gives 8 to 15 ms before extraHoldMs
// is added.
constexpr std::uint32_t kDragHoldBaseMs = 8;

// Only primary and secondary trade places; the middle button, and every button when the setting is
// off, passes through unchanged.
MouseButton ApplySwap(MouseButton button, bool buttonsSwapped) {
    if (!buttonsSwapped) {
        return button;
    }
    switch (button) {
        case MouseButton::kPrimary:
            return MouseButton::kSecondary;
        case MouseButton::kSecondary:
            return MouseButton::kPrimary;
        case MouseButton::kMiddle:
            break;
    }
    return button;
}

// value + draw % extent, or value when the extent is empty.
int DrawInRange(int low, int high, RandomSource& random) {
    // High is exclusive: low 97 and high 103 give extent 6, and a draw of 20 yields 97 + 2 = 99.
    const int extent = high - low;
    const int draw = random.Next();
    return extent > 0 ? low + draw % extent : low;
}

// Holds of 0 to 7 ms on top of a base, so no two presses last the same.
std::uint32_t RandomHoldMs(RandomSource& random) {
    return static_cast<std::uint32_t>(random.Next() % 8);
}

// One coordinate moved `step` toward the target; an axis already on the target stays.
int StepToward(int from, int to, int step) {
    // The same step is applied whatever distance remains, so the caller sizes it so that i * step
    // never passes the target.
    if (to > from) {
        return from + step;
    }
    if (to < from) {
        return from - step;
    }
    return from;
}

// The absolute-move range 0..65535 spread over the primary screen's pixels. A screen of one
// pixel has only position 0.
int Normalize(int coordinate, int screenExtent) {
    // Screens of 0 or 1 pixel would divide by zero or less.
    if (screenExtent <= 1) {
        return 0;
    }
    // Maps pixel 0 to 0 and the last pixel to 65535: on a 1920-wide screen, x 959 gives 65535 /
    // 1919 * 959, truncated to 32750.
    return static_cast<int>(65535.0 / (screenExtent - 1) * coordinate);
}

}  // namespace

ButtonFlags ClickButtonFlags(MouseButton button, bool buttonsSwapped) {
    switch (ApplySwap(button, buttonsSwapped)) {
        case MouseButton::kPrimary:
            return kLeftButton;
        case MouseButton::kSecondary:
            return kRightButton;
        case MouseButton::kMiddle:
            return kMiddleButton;
    }
    // Reached only for a value outside the three enumerators.
    return kLeftButton;
}

ButtonFlags DragButtonFlags(MouseButton button, bool buttonsSwapped) {
    // Anything that is not primary after the swap, middle included, gets right-button events; with
    // swapped buttons a kSecondary drag uses the left button.
    return ApplySwap(button, buttonsSwapped) == MouseButton::kPrimary ? kLeftButton : kRightButton;
}

Point RandomPointInRect(const Rect& area, RandomSource& random) {
    const int x = DrawInRange(area.left, area.right, random);
    const int y = DrawInRange(area.top, area.bottom, random);
    return {x, y};
}

int Mouse::MoveCursorTo(Point screenPoint) {
    // The screen size is read each time: the user may change the resolution while we run.
    const Size screen = desktop_.PrimaryScreenSize();
    const int sent = desktop_.SendMouseInput({Normalize(screenPoint.x, screen.width),
                                              Normalize(screenPoint.y, screen.height),
                                              mouse_flags::kMove | mouse_flags::kAbsolute});
    // Zero accepted events is logged with the screen point; callers still receive the count and
    // may ignore it.
    if (sent == 0) {
        Diagnostics().Record(DiagnosticEvent::InputFailed, {screenPoint.x, screenPoint.y},
                             "cursor move refused");
    }
    return sent;
}

bool Mouse::ClickInRect(WindowHandle window, const Rect& area, MouseButton button,
                        const ClickOptions& options) {
    // The swap setting is read on every call, so a change in the system settings applies to the
    // next click.
    const ButtonFlags flags = ClickButtonFlags(button, desktop_.MouseButtonsSwapped());
    if (!desktop_.IsWindow(window)) {
        return false;
    }
    // The point is drawn in window coordinates and converted just before the move, because the
    // conversion reads the window rectangle anew.
    const Point target = RandomPointInRect(area, random_);
    const Point userCursor = desktop_.GetCursorPos();

    MoveCursorTo(WindowToScreenPoint(desktop_, window, target));
    desktop_.Sleep(options.prePressDelayMs);
    Send(flags.press);
    // The hold is holdBaseMs plus 0 to 7 ms: a base of 30 gives 30 to 37 ms.
    desktop_.Sleep(options.holdBaseMs + RandomHoldMs(random_));
    Send(flags.release);

    // The cursor returns to where it was before the click began, not to where the user may have
    // moved it since.
    if (options.restoreCursor) {
        desktop_.Sleep(options.restoreDelayMs);
        MoveCursorTo(userCursor);
    }
    return true;
}

bool Mouse::DragBetweenRects(WindowHandle window, const Rect& startArea, const Rect& endArea,
                             MouseButton button, const DragOptions& options) {
    const ButtonFlags flags = DragButtonFlags(button, desktop_.MouseButtonsSwapped());
    if (!desktop_.IsWindow(window)) {
        return false;
    }
    // Both ends are converted once here, so a window that moves during the drag is not followed.
    const Point userCursor = desktop_.GetCursorPos();
    const Point start =
        WindowToScreenPoint(desktop_, window, RandomPointInRect(startArea, random_));
    const Point end = WindowToScreenPoint(desktop_, window, RandomPointInRect(endArea, random_));

    MoveCursorTo(start);
    desktop_.Sleep(options.prePressDelayMs);
    Send(flags.press);
    desktop_.Sleep(options.afterPressDelayMs);

    // Start (100,100) and end (190,40): with two waypoints the steps are 30 and 20, giving
    // (130,80) then (160,60). With one waypoint the steps are 45 and 30, giving (145,70). Integer
    // division leaves the remainder to the final moves.
    const int divisor = options.twoWaypoints ? 3 : 2;
    const int stepX = std::abs(end.x - start.x) / divisor;
    const int stepY = std::abs(end.y - start.y) / divisor;
    const int waypoints = options.twoWaypoints ? 2 : 1;
    for (int i = 1; i <= waypoints; ++i) {
        MoveCursorTo(
            {StepToward(start.x, end.x, i * stepX), StepToward(start.y, end.y, i * stepY)});
        desktop_.Sleep(kWaypointPauseMs);
    }
    // Overshoot one pixel right and one up before the exact end, each followed by a pause so the
    // game registers them as separate moves.
    MoveCursorTo({end.x + 1, end.y - 1});
    desktop_.Sleep(kWaypointPauseMs);
    MoveCursorTo(end);
    desktop_.Sleep(kSettlePauseMs);

    desktop_.Sleep(RandomHoldMs(random_) + kDragHoldBaseMs + options.extraHoldMs);
    Send(flags.release);

    if (options.restoreCursor) {
        desktop_.Sleep(options.restoreDelayMs);
        MoveCursorTo(userCursor);
    }
    return true;
}

bool Mouse::HoverPoint(WindowHandle window, Point windowPoint, bool restoreCursor,
                       std::uint32_t delayMs) {
    // Without restoring there is no saved cursor and no pause; the call returns straight after the
    // move.
    if (!desktop_.IsWindow(window)) {
        return false;
    }
    if (!restoreCursor) {
        MoveCursorTo(WindowToScreenPoint(desktop_, window, windowPoint));
        return true;
    }
    const Point userCursor = desktop_.GetCursorPos();
    MoveCursorTo(WindowToScreenPoint(desktop_, window, windowPoint));
    desktop_.Sleep(delayMs);
    MoveCursorTo(userCursor);
    return true;
}

void Mouse::Send(std::uint32_t flags) {
    // Button events carry zero coordinates and only the button's flags, so they rely on the
    // preceding move to have placed the cursor.
    if (desktop_.SendMouseInput({0, 0, flags}) == 0) {
        Diagnostics().Record(DiagnosticEvent::InputFailed, {flags}, "button input refused");
    }
}

}  // namespace tessaly
