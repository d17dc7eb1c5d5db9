#pragma once

#include <cstdint>
#include <optional>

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
    // The window manager left the browser at its size after a resize (a tiling one does): no
    // further resize is asked until the page's size changes by other means.
    bool sizeKept() const { return keptPageSize_.has_value(); }

  private:
    bool ZoomResetDue(WindowHandle browser, std::uint32_t now, bool automaticPlay) const;
    void SendZoomReset();
    void SizePageArea(WindowHandle browser);
    // Whether the window manager ignored the last resize, which was asked at this page size.
    bool ResizeIgnored(WindowHandle browser, Size page);

    Desktop& desktop_;
    WindowHandle previousBrowser_ = kNoWindow;
    WindowHandle resizedBrowser_ = kNoWindow;
    bool homeIconFound_ = false;
    bool zoomResetPending_ = false;
    std::uint32_t browserChangeTick_;
    // The page's size when the last resize was asked, until the next sizing looks at it.
    std::optional<Size> pageBeforeResize_;
    // The size the window manager kept the page at; nothing while resizes are carried out.
    std::optional<Size> keptPageSize_;
};

}  // namespace tessaly
