#include "discovery/browser_adjuster.h"
#include "e2e_fixture.h"
#include "practice/title/progress_title.h"

namespace tessaly {
namespace {

using NormalWindowTest = PracticeE2eTest;

// Chromium 156's own layout of a normal window around the page: borders of 4 pixels left,
// right and below, 87 rows of tab strip and toolbar above.
constexpr int kBorder = 4;
constexpr int kToolbarBottom = 87;

// The practice page in the first of two tabs of a normal window whose page is 51 rows too short
// for the game. The assistant's browser adjustment sizes the window so that the page below the
// tabs and toolbar is the game's 848 × 600; then the assistant plays a whole game in it.
//
// The assistant sizes the page once it has seen the site's home icon, which the practice game
// never shows (its lobby is cut off at the bottom in a page this short, so play would not start
// either): the test runs the assistant's own adjustment on the browser as the home icon would
// have it run.
TEST_F(NormalWindowTest, PageBelowTheToolbarIsSizedToTheGameAndPlayed) {
    OpenPractice(0, 5, PracticeWindow::TwoTabsTooShort);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const WindowHandle window = browser().Window();
    const std::vector<WindowHandle> children = desktop().ChildWindows(window);
    ASSERT_EQ(children.size(), 1u);
    const WindowHandle page = children[0];
    const auto pageSize = [&] {
        const std::optional<Rect> area = desktop().GetWindowRect(page);
        return area ? Size{area->right - area->left, area->bottom - area->top} : Size{};
    };
    ASSERT_TRUE(WaitFor(
        [&] {
            return pageSize() == Size{848, 549};
        },
        std::chrono::seconds(10)))
        << "page found at " << pageSize().width << " x " << pageSize().height;

    BrowserAdjuster adjuster(desktop());
    adjuster.AdjustBrowser(window, false);
    adjuster.SetHomeIconFound(true);
    // A too short page takes two calls: one aiming 5 pixels narrow, one to the exact width.
    for (int call = 0; call < 3 && pageSize() != Size{848, 600}; ++call) {
        adjuster.AdjustBrowser(window, false);
    }
    EXPECT_EQ(pageSize(), (Size{848, 600}));
    const std::optional<Rect> outer = desktop().GetWindowRect(window);
    ASSERT_TRUE(outer.has_value());
    EXPECT_EQ(desktop().GetWindowRect(page),
              (Rect{outer->left + kBorder, outer->top + kToolbarBottom, outer->right - kBorder,
                    outer->bottom - kBorder}));
    EXPECT_EQ(outer->bottom - outer->top, kToolbarBottom + 600 + kBorder)
        << "the window's own layout says the page is 600 rows";

    std::optional<RunnerProcess> player =
        RunnerProcess::Start(displayName(), {"--games", "1", "--seconds", "300"});
    ASSERT_TRUE(player.has_value());
    const RunnerResult played = player->Wait(std::chrono::seconds(360));
    RecordSeconds("game_seconds", played.wallTime.count());
    EXPECT_EQ(played.exitStatus, 0) << played.output;
    EXPECT_NE(played.output.find("completed"), std::string::npos) << played.output;
    const std::string title = desktop().GetWindowTitle(window);
    const std::optional<ProgressTitle> progress = ParseProgressTitle(title);
    ASSERT_TRUE(progress.has_value()) << title;
    EXPECT_EQ(progress->game, 2) << title;
}

}  // namespace
}  // namespace tessaly
