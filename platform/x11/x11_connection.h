#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "platform/x11/x11_atoms.h"

namespace tessaly {

// One connection to an X server: the display, its default screen's root window and the atoms
// interned on it. Closing the connection is the destructor's job.
//
// Losing the server (it ended, or the user closed the window of a nested one) does not end the
// process, as Xlib's default would: the connection is marked lost, and every request on it from
// then on fails at once with Xlib's "nothing" answers. Connections that are not this class's
// (a toolkit's own) keep whatever their owner decided on losing theirs.
class X11Connection {
  public:
    // Nothing when no server answers at that name (nullptr: the DISPLAY variable).
    static std::unique_ptr<X11Connection> Open(const char* displayName);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return root_; }
    int screen() const { return screen_; }
    const X11Atoms& atoms() const { return atoms_; }
    // The root's live size: the screen may have been resized since the connection was opened.
    // Nothing when the request fails.
    std::optional<Size> ScreenSize() const;
    // Whether the server has gone: known from the first request made after it went.
    bool Lost() const { return lost_; }

  private:
    explicit X11Connection(Display* display);
    static void MarkLost(Display* display, void* connection);

    Display* display_;
    int screen_;
    Window root_;
    X11Atoms atoms_;
    bool lost_ = false;
};

}  // namespace tessaly
