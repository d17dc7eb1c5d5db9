#pragma once

#include "platform/x11/x11_connection.h"

namespace tessaly {

// Whether the server's screen saver is on now (blanking, or a saver program drawing), as the
// MIT-SCREEN-SAVER extension reports it. X11 screen lockers (xscreensaver, light-locker,
// xsecurelock, xss-lock) switch it on while they lock. False on a server without the extension
// and when the request fails (the error is left to the caller's trap).
bool ServerScreenSaverRuns(const X11Connection& connection);

}  // namespace tessaly
