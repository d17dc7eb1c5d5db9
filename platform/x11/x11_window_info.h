#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "base/geometry.h"
#include "platform/x11/x11_connection.h"

namespace tessaly {

// What one window says about itself. Requests that fail leave their error to the caller's
// trap and answer "nothing".

// _NET_WM_NAME (UTF-8), else WM_NAME converted to UTF-8.
std::string ReadWindowTitle(const X11Connection& connection, Window window);
// The class part of WM_CLASS.
std::string ReadWmClass(const X11Connection& connection, Window window);

// The number of the process that made the window, as this machine numbers processes:
// _NET_WM_PID, when WM_CLIENT_MACHINE names this machine or is missing. Nothing for a window
// without the property (a program that knows nothing of EWMH) or of a program on another
// machine (ssh -X), whose number would name some unrelated process here.
std::optional<long> ReadLocalProcessId(const X11Connection& connection, Window window);

// Whether a top-level client window is on the workspace shown now: its _NET_WM_DESKTOP is the
// root's _NET_CURRENT_DESKTOP, or 0xFFFFFFFF (shown on all of them). True when either is
// missing: no window manager, one without workspaces, or a window it has not placed yet.
bool ReadOnCurrentWorkspace(const X11Connection& connection, Window window);

// What a window manager's frame adds around a client on each side.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
FrameExtents ReadFrameExtents(const X11Connection& connection, Window window);
// The borders a client draws itself inside its window (a GTK or Chromium window that draws its
// own title bar and shadow): _GTK_FRAME_EXTENTS, zero when it has none.
FrameExtents ReadClientDrawnFrame(const X11Connection& connection, Window window);

// WM_WINDOW_ROLE: which of a program's kinds of window this is ("browser" for a Chromium window
// with tabs, "pop-up" for an app window); empty when it has none.
std::string ReadWindowRole(const X11Connection& connection, Window window);

// Where a window lies on the screen: its area inside the border (right and bottom exclusive)
// and the border's width.
struct WindowPlacement {
    Rect inner;
    int border = 0;
    bool mapped = false;
};
std::optional<WindowPlacement> ReadPlacement(const X11Connection& connection, Window window);

// WM_STATE's state: 0 withdrawn, 1 normal, 3 iconic; nothing when the window has none.
std::optional<unsigned long> ReadWmState(const X11Connection& connection, Window window);
// Minimized by the window manager: _NET_WM_STATE_HIDDEN, or WM_STATE iconic.
bool ReadIconic(const X11Connection& connection, Window window);
// Shown full screen by the window manager: _NET_WM_STATE_FULLSCREEN.
bool ReadFullScreen(const X11Connection& connection, Window window);

}  // namespace tessaly
