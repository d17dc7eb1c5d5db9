#include <algorithm>
#include <thread>

#include "e2e_fixture.h"

namespace tessaly {
namespace {

using ZoomResetTest = PracticeE2eTest;

constexpr int kPlusKey = 0xBB;  // the "+" key of a US layout

bool SamePixels(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.stride() * static_cast<std::size_t>(a.height()),
                      b.data());
}

// The page zoomed in by the user (Control+plus through XTest) is put back to 100 % by the
// assistant's Control+0 once it has found the browser: the window shows the page exactly as
// before the zoom again.
TEST_F(ZoomResetTest, AssistantPutsTheZoomBack) {
    OpenPractice(0, 7);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const WindowHandle window = browser().Window();
    ASSERT_TRUE(desktop().SetForegroundWindow(window));
    const std::optional<Rect> area = desktop().GetWindowRect(window);
    ASSERT_TRUE(area.has_value());
    const auto capture = [&] { return desktop().CaptureScreen(*area).value_or(Image()); };
    // The lobby is still once its first frame is drawn: wait until two captures a little
    // apart agree.
    Image unzoomed;
    ASSERT_TRUE(WaitFor(
        [&] {
            const Image before = capture();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            unzoomed = capture();
            return !unzoomed.empty() && SamePixels(before, unzoomed);
        },
        std::chrono::seconds(30)))
        << "the page did not settle";

    desktop().SendKeyInput({virtual_keys::kControl, false});
    desktop().SendKeyInput({kPlusKey, false});
    desktop().SendKeyInput({kPlusKey, true});
    desktop().SendKeyInput({virtual_keys::kControl, true});
    ASSERT_TRUE(WaitFor([&] { return !SamePixels(capture(), unzoomed); }, std::chrono::seconds(15)))
        << "Control+plus did not zoom the page";

    std::optional<RunnerProcess> runner =
        RunnerProcess::Start(displayName(), {"--monitor-only", "--seconds", "12"});
    ASSERT_TRUE(runner.has_value());
    const RunnerResult result = runner->Wait(std::chrono::seconds(60));
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    // The zoom bubble that follows the reset goes after a few seconds.
    EXPECT_TRUE(WaitFor([&] { return SamePixels(capture(), unzoomed); }, std::chrono::seconds(15)))
        << result.output;
}

}  // namespace
}  // namespace tessaly
