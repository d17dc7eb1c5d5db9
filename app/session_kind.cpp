/*
 * Reads the three environment variables that name the graphical session and sorts them into a
 * session kind. It also builds the texts of the two dialogs shown when browsers are out of reach
 * or no X server answers. ReadSessionVariables feeds ClassifySession, and NoXServerExplanation
 * takes its result to choose its advice. BrowsersHiddenExplanation appends the fixed advice kept
 * in kWhatWorks.
 */
#include "app/session_kind.h"

#include <cstdlib>

namespace tessaly {
namespace {

// An unset variable becomes an empty string, so unset and set-but-empty look the same, and
// ClassifySession treats both as absent.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : std::string();
}

// What works on a Wayland desktop today, said the same way in both dialogs.
constexpr std::string_view kWhatWorks =
    "Use Rooms > Pogo or Rooms > Practice game: Tessaly then opens the game in a browser "
    "window of its own (an X11 window inside a small X server of Tessaly's, Xephyr), where it "
    "can read and play the game without taking your mouse.";

}  // namespace

SessionVariables ReadSessionVariables() {
    return {.display = Variable("DISPLAY"),
            .waylandDisplay = Variable("WAYLAND_DISPLAY"),
            .sessionType = Variable("XDG_SESSION_TYPE")};
}

SessionKind ClassifySession(const SessionVariables& variables) {
    // Wayland is tested first, so an Xwayland DISPLAY beside a compositor socket still gives
    // Wayland: DISPLAY ":0" with WAYLAND_DISPLAY "wayland-0" yields Wayland, not X11.
    if (!variables.waylandDisplay.empty() || variables.sessionType == "wayland") {
        return SessionKind::Wayland;
    }
    if (!variables.display.empty() || variables.sessionType == "x11") {
        return SessionKind::X11;
    }
    // Reached only when both display variables are empty and the type is neither value, for
    // example a type of "tty".
    return SessionKind::None;
}

std::string BrowsersHiddenExplanation() {
    std::string text =
        "This desktop runs on Wayland. Browsers you start yourself open Wayland windows there, "
        "which Tessaly cannot see, read or click: it works through X11 only.\n\n";
    text += kWhatWorks;
    return text;
}

std::string NoXServerExplanation(SessionKind session, std::string_view displayName) {
    std::string text = "Tessaly cannot open the X display";
    // An empty name drops the quoted part, leaving "Tessaly cannot open the X display." before the
    // advice.
    if (!displayName.empty()) {
        text += " \"";
        text += displayName;
        text += "\"";
    }
    text += ".\n\n";
    if (session == SessionKind::Wayland) {
        text +=
            "This desktop runs on Wayland without Xwayland, the X server that X11 programs "
            "such as Tessaly need there. Install it (Debian: xwayland) or turn it on in the "
            "desktop's settings, then start Tessaly again.";
    } else {
        text += "Tessaly needs an X11 desktop, or a Wayland desktop with Xwayland.";
    }
    return text;
}

}  // namespace tessaly
