#pragma once

#include <X11/Xlib.h>

namespace tessaly {

// The atoms the desktop reads and sends, interned once per connection.
struct X11Atoms {
    Atom wmState = None;
    Atom utf8String = None;
    Atom netSupportingWmCheck = None;
    Atom netClientListStacking = None;
    Atom netActiveWindow = None;
    Atom netWmName = None;
    Atom netFrameExtents = None;
    Atom netWmState = None;
    Atom netWmStateHidden = None;
    Atom wmWindowRole = None;
    Atom gtkFrameExtents = None;
    Atom netWmStateFullscreen = None;
    Atom netWmPid = None;
    Atom netWmDesktop = None;
    Atom netCurrentDesktop = None;

    static X11Atoms Intern(Display* display);
};

}  // namespace tessaly
