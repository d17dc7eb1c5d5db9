/*
 * Converts window points to the screen, tests whether a window point lies inside the window,
 * climbs from a child to its top-level window and reads the physical mouse-button state. Each
 * helper queries the desktop afresh on every call.
 */
#include "input/window_helpers.h"

#include <optional>

namespace tessaly {

Point WindowToScreenPoint(const Desktop& desktop, WindowHandle window, int x, int y) {
    const std::optional<Rect> rect = desktop.GetWindowRect(window);
    if (!rect) {
        return {x, y};
    }
    return {x + rect->left, y + rect->top};
}

bool IsPointInWindow(const Desktop& desktop, WindowHandle window, int x, int y) {
    const std::optional<Rect> rect = desktop.GetWindowRect(window);
    if (!rect) {
        return false;
    }
    // A window with left 100 and right 300 accepts x from 0 to 200, since the width 200 plus one
    // bounds the test.
    return x >= 0 && x < rect->right - rect->left + 1 && y >= 0 && y < rect->bottom - rect->top + 1;
}

WindowHandle TopLevelWindowOf(const Desktop& desktop, WindowHandle window) {
    if (window == kNoWindow) {
        return kNoWindow;
    }
    const WindowHandle desktopWindow = desktop.GetDesktopWindow();
    for (;;) {
        const WindowHandle parent = desktop.GetParent(window);
        if (parent == kNoWindow || parent == desktopWindow) {
            return window;
        }
        window = parent;
    }
}

bool IsMouseButtonDown(const Desktop& desktop, bool secondary) {
    // The physical right button is read when exactly one of secondary and swapped holds, so
    // primary with swapped buttons reads the right button.
    const bool right = secondary != desktop.MouseButtonsSwapped();
    return desktop.IsKeyDown(right ? virtual_keys::kRightButton : virtual_keys::kLeftButton);
}

}  // namespace tessaly
