#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/random_source.h"
#include "platform/desktop.h"

namespace tessaly {

// Which button a caller means. Primary and secondary follow the user's swapped-buttons setting;
// the middle button is never swapped.
enum class MouseButton { kPrimary = 0, kSecondary = 1, kMiddle = 2 };

struct ClickOptions {
    bool restoreCursor = false;  // put the cursor back where the user left it
    std::uint32_t restoreDelayMs = 0;
    std::uint32_t prePressDelayMs = 0;
    std::uint32_t holdBaseMs = 0;  // a random 0 to 7 ms is added
};

struct DragOptions {
    bool restoreCursor = false;
    std::uint32_t restoreDelayMs = 0;
    std::uint32_t extraHoldMs = 0;  // added to the random 8 to 15 ms hold on the target
    std::uint32_t prePressDelayMs = 0;
    bool twoWaypoints = false;  // pass one and two thirds of the way instead of halfway
    std::uint32_t afterPressDelayMs = 0;
};

// The press and release events of one physical button.
struct ButtonFlags {
    std::uint32_t press = 0;
    std::uint32_t release = 0;
    friend bool operator==(const ButtonFlags&, const ButtonFlags&) = default;
};

// The events a click sends for a button, after the swapped-buttons setting is applied.
ButtonFlags ClickButtonFlags(MouseButton button, bool buttonsSwapped);
// A drag knows only the left button and the right one: the middle button drags with the right.
ButtonFlags DragButtonFlags(MouseButton button, bool buttonsSwapped);

// A random point of a jitter rectangle, x drawn before y. Unlike the program's other
// rectangles the right and bottom edges are never reached: (x - 3, y - 3, x + 3, y + 3) gives
// x - 3 .. x + 2. An axis with no extent (right <= left) yields its left or top edge.
Point RandomPointInRect(const Rect& area, RandomSource& random);

// Performs clicks, drags and hovers with system-wide synthesized mouse input, so the game sees
// ordinary mouse events. Targets are window coordinates of the game window and are converted
// to the screen just before use, so a window that moved since the last capture is still hit.
// Every operation blocks its thread with plain sleeps of the desktop's clock for its whole
// length, and sends nothing once the window is gone.
class Mouse {
  public:
    Mouse(Desktop& desktop, RandomSource& random) : desktop_(desktop), random_(random) {}

    // One absolute move event to a screen point; the cursor jumps there without a path.
    // Returns the number of events the system accepted.
    int MoveCursorTo(Point screenPoint);

    // Moves to a random point of the area, presses and releases. False when the window is gone.
    bool ClickInRect(WindowHandle window, const Rect& area, MouseButton button,
                     const ClickOptions& options);

    // Presses at a random point of the start area and releases at a random point of the end
    // area, passing through waypoints and overshooting by one pixel right and up before it
    // settles, as a hand would. False when the window is gone.
    bool DragBetweenRects(WindowHandle window, const Rect& startArea, const Rect& endArea,
                          MouseButton button, const DragOptions& options);

    // Moves the cursor onto a point (and back after the delay when asked), e.g. to make the
    // game drop a button's hover state. False when the window is gone.
    bool HoverPoint(WindowHandle window, Point windowPoint, bool restoreCursor,
                    std::uint32_t delayMs);

  private:
    void Send(std::uint32_t flags);

    Desktop& desktop_;
    RandomSource& random_;
};

}  // namespace tessaly
