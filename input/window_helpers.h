#pragma once

#include "base/geometry.h"
#include "platform/desktop.h"

namespace tessaly {

// Window coordinates count from the top-left corner of the window rectangle, frame included,
// which is where a capture of the window starts. Each helper reads the rectangle anew: windows
// move between two calls. A window that no longer exists has no rectangle; it is treated as
// sitting at the screen origin with no area.

Point WindowToScreenPoint(const Desktop& desktop, WindowHandle window, int x, int y);
inline Point WindowToScreenPoint(const Desktop& desktop, WindowHandle window, Point p) {
    return WindowToScreenPoint(desktop, window, p.x, p.y);
}

// The system's rectangle is exclusive, yet the test accepts one column and one row past its
// right and bottom edges: captures of the window are that one pixel larger, and positions found
// in them must count as inside.
bool IsPointInWindow(const Desktop& desktop, WindowHandle window, int x, int y);

// The top-level window a child belongs to; the window itself when it is top-level. Climbing
// stops below the desktop window, which is every top-level window's parent on some systems.
WindowHandle TopLevelWindowOf(const Desktop& desktop, WindowHandle window);

// Whether the user physically holds the primary (or, with `secondary`, the other) button now.
// The swap setting is read on every call, so a change in the system settings applies at once.
bool IsMouseButtonDown(const Desktop& desktop, bool secondary);

}  // namespace tessaly
