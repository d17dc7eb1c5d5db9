#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The kind of graphical session the program was started in, which decides where browsers can
// be seen. On a Wayland session an X11 client (this program, through Xwayland) cannot list, read
// or click a native Wayland window, and Chromium from version 140 opens native Wayland windows
// there: a browser the user started is invisible to the program.
enum class SessionKind {
    X11,      // an X server is the desktop
    Wayland,  // a Wayland compositor is the desktop; X11 clients run in Xwayland
    None,     // no graphical session is named at all
};

// The variables that name the session, as the environment holds them (empty when unset).
struct SessionVariables {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE ("x11", "wayland", "tty"...)
};

SessionVariables ReadSessionVariables();

// A compositor socket or a session type of "wayland" makes a Wayland session, with or without an
// Xwayland DISPLAY beside it (a login manager can leave XDG_SESSION_TYPE out; a shell started
// over ssh inherits no WAYLAND_DISPLAY but its type may still say so). Otherwise a DISPLAY, or a
// session type of "x11", makes an X11 session.
SessionKind ClassifySession(const SessionVariables& variables);

// The status line while no game window is found on a Wayland session, in place of
// "Game Not Found": the browser may well be there, only not visible to the program.
inline constexpr std::string_view kBrowsersHiddenStatus = "Browsers hidden (Wayland)";

// The dialog shown once a run when that status first appears.
std::string BrowsersHiddenExplanation();

// The dialog shown when no X server answers at all (Tessaly's own nested server needs one to
// show its window, so there is no way round it); the display name is DISPLAY's value, empty
// when unset.
std::string NoXServerExplanation(SessionKind session, std::string_view displayName);

}  // namespace tessaly
