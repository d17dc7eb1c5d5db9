#pragma once

#include "base/geometry.h"
#include "platform/desktop.h"

namespace tessaly {

// Chooses the browser window that shows the game and keeps that choice stable while the user
// plays. Once the game's origin has been seen through a browser, that browser is confirmed and
// reused without further checks for as long as it stays a visible, non-minimized window on the
// workspace the user sees; being covered by another window later does not lose it. One instance
// lives as long as the program.
class BrowserFinder {
  public:
    explicit BrowserFinder(const Desktop& desktop) : desktop_(desktop) {}

    // `origin` is the game origin in window coordinates of the browser, (0, 0) while the game
    // is not located. Returns the chosen browser, or no window.
    //
    // With a known origin the first browser candidate must show its own window at that point,
    // or the search fails and forgets the confirmed browser: the origin belongs to a window
    // that is gone or hidden, and a search with origin (0, 0) has to start over. Without an
    // origin the first browser candidate is taken unconfirmed, so the game can be located in it.
    WindowHandle FindBrowserWindow(Point origin);

    WindowHandle confirmedBrowser() const { return confirmedBrowser_; }

  private:
    bool CanReuseConfirmedBrowser() const;
    bool ShowsItselfAt(WindowHandle browser, Point origin) const;
    void ReportNotABrowser(WindowHandle window);

    const Desktop& desktop_;
    WindowHandle confirmedBrowser_ = kNoWindow;
    // The last window of Chromium's class passed over for its program, told once in the log.
    WindowHandle reportedNotABrowser_ = kNoWindow;
};

}  // namespace tessaly
