#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_window_content.h"
#include "practice/art/page_scale.h"
#include "practice/game/game_play.h"

namespace tessaly {

// A practice game shown in a Chromium-like browser window of the fake desktop: the browser's
// frame and toolbar around the page, the page drawn from the game at the browser's scale (848 x
// 600 screen pixels at scale 1), and the left button's press, move and release handed to the
// game in game pixels (the window point minus the page's place in the window, kPageInWindow,
// divided by the scale).
class FakeBrowserContent : public FakeWindowContent {
  public:
    explicit FakeBrowserContent(std::shared_ptr<PracticeGame> game, PageScale scale = {});

    void Paint(Image& window) const override;
    void OnMouse(FakeMouseAction action, Point windowPoint) override;
    // What the browser draws is the game's page and the browser's own fixed frame.
    std::optional<std::uint64_t> Revision() const override { return game_->Revision(); }

    PracticeGame& game() const { return *game_; }
    const PageScale& scale() const { return scale_; }

  private:
    std::shared_ptr<PracticeGame> game_;
    PageScale scale_;
    // The browser picture of the game's last drawn revision; a capture repaints often.
    mutable Image drawn_;
    mutable std::uint64_t drawnRevision_ = 0;
};

struct FakeBrowserWindow {
    WindowHandle window = kNoWindow;  // "Chrome_WidgetWin_1", of the program "chrome.exe"
    WindowHandle page = kNoWindow;    // "Chrome_RenderWidgetHostHWND", the page's screen size
    std::shared_ptr<FakeBrowserContent> content;
};

struct PracticeBrowserOptions {
    std::string title = "Jigsaw Practice - Chromium";
    // The display's device scale and the page zoom the browser draws the page at. Its page
    // area is sized in screen pixels to hold the whole scaled page, as a browser window that
    // fits the game would be.
    PageScale scale;
};

// Opens the browser window with its top-left corner at the screen point, in front of the
// others, and shows the game in it.
FakeBrowserWindow OpenPracticeBrowser(FakeDesktop& desktop, std::shared_ptr<PracticeGame> game,
                                      Point topLeft, PracticeBrowserOptions options = {});

// Lets the game's time follow the desktop's clock: every Sleep advances the game by as much.
// Takes the desktop's one sleep observer.
void RunGameOnDesktopClock(FakeDesktop& desktop, std::shared_ptr<PracticeGame> game);

}  // namespace tessaly
