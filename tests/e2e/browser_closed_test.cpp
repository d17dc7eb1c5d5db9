#include <thread>

#include "e2e_fixture.h"
#include "practice/title/progress_title.h"

namespace tessaly {
namespace {

using BrowserClosedTest = PracticeE2eTest;

// The browser goes away while the assistant is dragging pieces: play ends, the status line
// says the game is gone and the runner leaves by its own exit, not by a crash.
TEST_F(BrowserClosedTest, EndsPlayWithGameNotFound) {
    OpenPractice(0, 5);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    std::optional<RunnerProcess> runner =
        RunnerProcess::Start(displayName(), {"--games", "1", "--seconds", "300"});
    ASSERT_TRUE(runner.has_value());
    // Mid-game: AutoPlay on and the assistant a few steps into the puzzle.
    ASSERT_TRUE(
        WaitFor([&] { return runner->Output().find("status: Playing...") != std::string::npos; },
                std::chrono::seconds(60)))
        << runner->Output();
    // A piece placed shows in the page's title: then the puzzle is surely underway.
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::optional<ProgressTitle> progress =
                ParseProgressTitle(desktop().GetWindowTitle(browser().Window()));
            return progress && progress->game == 1 && progress->placed > 0;
        },
        std::chrono::seconds(120)))
        << desktop().GetWindowTitle(browser().Window()) << "\n"
        << runner->Output();
    browser().Close();
    const RunnerResult result = runner->Wait(std::chrono::seconds(60));
    EXPECT_EQ(result.exitStatus, 3) << result.output;
    EXPECT_NE(result.output.find("game window closed"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("status: Game Not Found"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace tessaly
