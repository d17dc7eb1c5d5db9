#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "base/geometry.h"
#include "platform/x11/x11_connection.h"

namespace tessaly {

// The windows as a user sees them: client windows (the ones carrying WM_STATE, or plain
// children of the root when no window manager runs), not the frames a window manager wraps
// them in. Requests that fail leave their error to the caller's trap.
class X11WindowTree {
  public:
    explicit X11WindowTree(const X11Connection& connection) : connection_(connection) {}

    // An EWMH window manager that is alive: its check window names itself.
    bool WindowManagerRuns() const;
    // Client windows, front of the stacking order first.
    std::vector<Window> TopLevels() const;
    // The window at or below this one that carries WM_STATE; None when there is none.
    Window ClientOf(Window window) const;
    bool HasWmState(Window window) const;
    // A client window, or a child of the root such as an override-redirect menu.
    bool IsTopLevel(Window window) const;
    // The top-level window that holds a window; None when it has none.
    Window TopLevelOf(Window window) const;
    // The X parent; None when the request fails.
    Window ParentOf(Window window) const;
    // Direct children, front first.
    std::vector<Window> Children(Window window) const;
    // Every descendant, depth first, each window before its own children.
    std::vector<Window> Descendants(Window window) const;
    // The deepest window under a screen point, climbing out of a window manager's frame into
    // its client (the frame's title bar counts as the client's own); the root when no window
    // is there.
    Window DeepestAt(Point screenPoint) const;

  private:
    std::vector<Window> TopLevelsFromTree() const;
    void CollectDescendants(Window window, std::vector<Window>& out) const;

    const X11Connection& connection_;
};

}  // namespace tessaly
