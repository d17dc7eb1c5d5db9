#include <gtest/gtest.h>

#include "app/cycle_adapters.h"
#include "app/headless_loop.h"
#include "base/random_source.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"
#include "screen/play_mode.h"

namespace tessaly {
namespace {

class StoppedPlay : public PlayControls {
  public:
    bool AutoPlayOn() const override { return false; }
    int PlaySpeed() const override { return 1; }
    bool MayPlayAgain() const override { return false; }
};

// The real reader, solver and executor behind the play cycle's view of the game, on a desktop
// with a Chromium window that shows no game.
class ScreenGameTest : public ::testing::Test {
  protected:
    ScreenGameTest() {
        desktop_.SetTickCount(100000);
        browser_ = desktop_.OpenWindow(
            {.title = "Practice", .className = "Chrome_WidgetWin_1", .rect = {0, 0, 860, 700}});
    }

    FakeDesktop desktop_;
    WindowHandle browser_ = kNoWindow;
    HeadlessLoop loop_{desktop_};
    BoardModel board_;
    RandomSource random_{1};
    FixedPlayMode playMode_;
    StoppedPlay controls_;
    Engine engine_{board_, random_};
    GameScreen screen_{desktop_, board_, ProgramResources(), playMode_};
    Mouse mouse_{desktop_, random_};
    ActionExecutor executor_{desktop_, screen_, board_, mouse_, loop_, controls_};
    ScreenGame game_{screen_, engine_, executor_, board_};
};

TEST_F(ScreenGameTest, ANewBrowserSettlesUntilItsZoomIsReset) {
    EXPECT_FALSE(game_.BrowserSettling()) << "no browser yet";
    EXPECT_FALSE(game_.FindGameArea());
    ASSERT_TRUE(game_.HasBrowserWindow());
    EXPECT_TRUE(game_.BrowserSettling());

    // Not in front: the keystroke, and so the end of settling, waits.
    desktop_.Sleep(5000);
    game_.FindGameArea();
    EXPECT_TRUE(game_.BrowserSettling());

    desktop_.SetForegroundWindow(browser_);
    game_.FindGameArea();
    EXPECT_FALSE(game_.BrowserSettling());
    EXPECT_FALSE(game_.IsGameLocated()) << "the ordinary search text follows";
}

}  // namespace
}  // namespace tessaly
