// GoogleTest (through the fixture) before Xlib, whose macros would break GoogleTest's names.
// clang-format off
#include "e2e_fixture.h"
#include "test_window.h"
// clang-format on

#include <algorithm>
#include <memory>

namespace tessaly {
namespace {

using KeepInFrontTest = PracticeE2eTest;

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Another program's window comes up over the game during play: the keep-in-front timer
// activates the browser again, which puts the other window behind it.
TEST_F(KeepInFrontTest, BrowserComesBackInFront) {
    OpenPractice(0, 9);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    std::optional<RunnerProcess> runner =
        RunnerProcess::Start(displayName(), {"--games", "1", "--seconds", "120"});
    ASSERT_TRUE(runner.has_value());
    ASSERT_TRUE(
        WaitFor([&] { return runner->Output().find("status: Playing...") != std::string::npos; },
                std::chrono::seconds(60)))
        << runner->Output();

    std::unique_ptr<Display, CloseDisplay> client(XOpenDisplay(displayName().c_str()));
    ASSERT_NE(client, nullptr);
    TestWindow other(client.get(),
                     {.title = "Other program", .x = 60, .y = 60, .width = 600, .height = 400},
                     true);
    // The bounds below are generous on purpose: they cost nothing when the state comes, and
    // the machine may be busy with other tests.
    ASSERT_TRUE(WaitFor([&] { return other.IsReady(); }, std::chrono::seconds(30)));
    other.Raise();
    XSync(client.get(), False);
    const WindowHandle otherHandle = other.id();
    const WindowHandle game = browser().Window();
    const auto inFront = [&](WindowHandle front, WindowHandle behind) {
        const std::vector<WindowHandle> windows = desktop().TopLevelWindows();
        const auto f = std::find(windows.begin(), windows.end(), front);
        const auto b = std::find(windows.begin(), windows.end(), behind);
        return f != windows.end() && b != windows.end() && f < b;
    };
    ASSERT_TRUE(WaitFor([&] { return inFront(otherHandle, game); }, std::chrono::seconds(30)))
        << "the other window never came over the browser";

    // The check runs every half second and gives the user three seconds' grace.
    EXPECT_TRUE(WaitFor(
        [&] { return inFront(game, otherHandle) && desktop().GetForegroundWindow() == game; },
        std::chrono::seconds(30)))
        << runner->Output();
}

}  // namespace
}  // namespace tessaly
