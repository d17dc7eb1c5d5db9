#pragma once

#include <cstdint>

#include "platform/desktop.h"

namespace tessaly {

// Puts the game's browser into the state the screen reader expects: page zoom at 100 % and a
// Chromium page area of 848 × 600, the size the game is drawn at without scaling. Runs once per
// game-area search, right after the browser was found, and never while automatic play is on,
// so nothing is typed or resized under the program's own clicks.
class BrowserAdjuster {
  public:
    explicit BrowserAdjuster(Desktop& desktop);

    // Returns true when `browser` differs from the previous call's: the caller must then forget
    // that the game was found. A new browser gets the zoom reset once it has been the foreground
    // window for a moment; otherwise the page area is sized, once the home icon was seen.
    bool AdjustBrowser(WindowHandle browser, bool automaticPlay);

    // The browser was lost: the page area has to be sized and the home icon found again.
    void ForgetBrowserState();

    // Written by the game-area search after its home-icon search.
    void SetHomeIconFound(bool found) { homeIconFound_ = found; }
    bool homeIconFound() const { return homeIconFound_; }
    // A newly found browser waits for its zoom reset: until it has been in front for a moment
    // and the keystroke was tried.
    bool zoomResetPending() const { return zoomResetPending_; }
    // The browser whose page area was last sized; no window when none.
    WindowHandle resizedBrowser() const { return resizedBrowser_; }

  private:
    bool ZoomResetDue(WindowHandle browser, std::uint32_t now, bool automaticPlay) const;
    void SendZoomReset();
    void SizePageArea(WindowHandle browser);

    Desktop& desktop_;
    WindowHandle previousBrowser_ = kNoWindow;
    WindowHandle resizedBrowser_ = kNoWindow;
    bool homeIconFound_ = false;
    bool zoomResetPending_ = false;
    std::uint32_t browserChangeTick_;
};

}  // namespace tessaly
