#include "practice/host/fake_browser.h"

#include <cmath>
#include <utility>

#include "paint/canvas.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"

namespace tessaly {
namespace {

// The game pixel under a screen pixel of the scaled page.
Point WindowToPagePoint(Point windowPoint, double scale) {
    const auto toGame = [scale](int screen) {
        return static_cast<int>(std::floor(screen / scale));
    };
    return {toGame(windowPoint.x - kPageInWindow.x), toGame(windowPoint.y - kPageInWindow.y)};
}

// The page child window covers the page area, so the desktop delivers the mouse to it; it
// draws nothing of its own (the browser window beneath already shows the page) and hands the
// events on in the browser window's coordinates.
class PageAreaContent : public FakeWindowContent {
  public:
    explicit PageAreaContent(std::shared_ptr<FakeBrowserContent> browser)
        : browser_(std::move(browser)) {}

    void Paint(Image& /*window*/) const override {}
    std::optional<std::uint64_t> Revision() const override { return 0; }
    void OnMouse(FakeMouseAction action, Point pagePoint) override {
        browser_->OnMouse(action, {pagePoint.x + kPageInWindow.x, pagePoint.y + kPageInWindow.y});
    }

  private:
    std::shared_ptr<FakeBrowserContent> browser_;
};

}  // namespace

FakeBrowserContent::FakeBrowserContent(std::shared_ptr<PracticeGame> game, PageScale scale)
    : game_(std::move(game)), scale_(scale) {}

void FakeBrowserContent::Paint(Image& window) const {
    if (drawn_.empty() || drawnRevision_ != game_->Revision()) {
        drawn_ =
            ShowInBrowser(DrawPageAtScale(game_->Render(), scale_.Effective(), scale_.drawing));
        drawnRevision_ = game_->Revision();
    }
    Blit(window, drawn_, {0, 0});
}

void FakeBrowserContent::OnMouse(FakeMouseAction action, Point windowPoint) {
    const Point page = WindowToPagePoint(windowPoint, scale_.Effective());
    switch (action) {
        case FakeMouseAction::LeftDown:
            game_->Press(page);
            break;
        case FakeMouseAction::Move:
            game_->Move(page);
            break;
        case FakeMouseAction::LeftUp:
            game_->Release(page);
            break;
        default:
            break;  // the game has no use for the other buttons
    }
}

FakeBrowserWindow OpenPracticeBrowser(FakeDesktop& desktop, std::shared_ptr<PracticeGame> game,
                                      Point topLeft, PracticeBrowserOptions options) {
    const Size page = ScaledPageSize({kPageWidth, kPageHeight}, options.scale.Effective());
    const Size window = BrowserWindowSize(page);
    FakeBrowserWindow browser;
    browser.window = desktop.OpenWindow(
        {.title = std::move(options.title),
         .className = "Chrome_WidgetWin_1",
         .rect = {topLeft.x, topLeft.y, topLeft.x + window.width, topLeft.y + window.height},
         .program = "chrome.exe"});
    browser.page = desktop.AddChildWindow(
        browser.window, {.title = "Jigsaw Practice",
                         .className = "Chrome_RenderWidgetHostHWND",
                         .insetLeft = kPageInWindow.x,
                         .insetTop = kPageInWindow.y,
                         .insetRight = window.width - kPageInWindow.x - page.width,
                         .insetBottom = window.height - kPageInWindow.y - page.height});
    browser.content = std::make_shared<FakeBrowserContent>(std::move(game), options.scale);
    desktop.SetContent(browser.window, browser.content);
    desktop.SetContent(browser.page, std::make_shared<PageAreaContent>(browser.content));
    return browser;
}

void RunGameOnDesktopClock(FakeDesktop& desktop, std::shared_ptr<PracticeGame> game) {
    desktop.SetSleepObserver(
        [game = std::move(game), last = desktop.TickCount()](std::uint32_t tick) mutable {
            // Unsigned difference: right across the tick count's wrap as well.
            game->Advance(static_cast<int>(tick - last));
            last = tick;
        });
}

}  // namespace tessaly
