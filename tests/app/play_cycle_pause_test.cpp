#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_cycle_fixture.h"

namespace tessaly {
namespace {

class PlayCyclePauseTest : public PlayCycleTest {
  protected:
    PlayCyclePauseTest() {
        // Every step has a click to make, so play that goes on shows in the performed list.
        game_.answer = [](std::string_view) { return ActionList{2}; };
    }
    std::size_t ReadsSince(std::uint32_t since) const {
        std::size_t count = 0;
        for (const std::uint32_t tick : game_.reads) {
            count += tick >= since ? 1 : 0;
        }
        return count;
    }
    std::size_t ActionsSince(std::uint32_t since) const {
        std::size_t count = 0;
        for (const auto& action : game_.performed) {
            count += action.tick >= since ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PlayCyclePauseTest, ARefusedForegroundPausesWithTheReasonUntilTheUserBringsTheGameBack) {
    desktop_.SetForegroundRule(
        {.grant = FakeForegroundRule::Grant::OnlyWhileCallerInFront, .callerProgram = kProgram});
    const WindowHandle editor = desktop_.OpenWindow({.title = "Notes",
                                                     .className = "Editor",
                                                     .rect = {100, 100, 700, 600},
                                                     .program = "notepad.exe"});
    PressAutoPlay();
    loop_.RunFor(1000);
    ASSERT_GT(game_.performed.size(), 0u);

    // The user works elsewhere; after the grace period the program asks for the game and is
    // refused, as Windows refuses a program in the background.
    desktop_.UserActivates(editor);
    loop_.RunFor(4000);
    ASSERT_EQ(desktop_.refusedForegroundRequests(), 1);
    EXPECT_EQ(desktop_.GetForegroundWindow(), editor);
    EXPECT_TRUE(cycle_.AutoPlayOn());
    EXPECT_TRUE(cycle_.Pause().gameKeptBehind);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPausedBehind);

    // Paused, it neither reads nor clicks, and does not ask again (each refusal flashes the
    // browser's taskbar button).
    const std::uint32_t paused = Now();
    loop_.RunFor(10000);
    EXPECT_EQ(ReadsSince(paused), 0u);
    EXPECT_EQ(ActionsSince(paused), 0u);
    EXPECT_EQ(desktop_.refusedForegroundRequests(), 1);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPausedBehind);

    desktop_.UserActivates(game_.browser);
    const std::uint32_t back = Now();
    loop_.RunFor(1500);
    EXPECT_FALSE(cycle_.Pause().Any());
    EXPECT_GT(ActionsSince(back), 0u);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPlaying);

    // Switching play off and on starts afresh: the program is in front when the user presses
    // AutoPlay, so its request is granted.
    desktop_.UserActivates(editor);
    loop_.RunFor(4000);
    ASSERT_TRUE(cycle_.Pause().gameKeptBehind);
    PressAutoPlay();
    EXPECT_FALSE(cycle_.Pause().Any());
    desktop_.UserActivates(mainWindow_);  // the click on AutoPlay
    PressAutoPlay();
    EXPECT_EQ(desktop_.GetForegroundWindow(), game_.browser);
    EXPECT_FALSE(cycle_.Pause().Any());
}

TEST_F(PlayCyclePauseTest, AnElevatedBrowserPausesPlayAndSaysSo) {
    const WindowHandle plain = game_.browser;
    game_.browser = desktop_.OpenWindow({.title = "Practice",
                                         .className = "Chrome_WidgetWin_1",
                                         .rect = kBrowserRect,
                                         .program = "chrome.exe",
                                         .aboveCallersIntegrity = true});
    desktop_.UserActivates(game_.browser);
    loop_.RunFor(600);
    PressAutoPlay();
    loop_.RunFor(3000);
    EXPECT_TRUE(cycle_.AutoPlayOn());
    EXPECT_TRUE(game_.performed.empty()) << "input the system drops is not play";
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPausedElevated);

    // The user starts the browser again without administrator rights.
    desktop_.DestroyWindow(game_.browser);
    game_.browser = plain;
    desktop_.UserActivates(plain);
    loop_.RunFor(2000);
    EXPECT_FALSE(cycle_.Pause().Any());
    EXPECT_GT(game_.performed.size(), 0u);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPlaying);

    PressAutoPlay();
    EXPECT_FALSE(cycle_.Pause().Any());
}

// The session and power notifications, alone and overlapping: each step's status line, and
// whether play acts meanwhile.
TEST_F(PlayCyclePauseTest, SessionLockAndSleepPauseReadingActingAndTheClock) {
    struct Step {
        const char* name;
        std::function<void(PlayCycle&)> notify;
        std::string_view status;
    };
    const std::vector<Step> steps = {
        {"Lock", [](PlayCycle& c) { c.OnSessionLocked(true); }, status_text::kPausedLocked},
        {"Unlock", [](PlayCycle& c) { c.OnSessionLocked(false); }, status_text::kPlaying},
        {"Suspend", [](PlayCycle& c) { c.OnSuspended(true); }, status_text::kPausedAsleep},
        {"Resume", [](PlayCycle& c) { c.OnSuspended(false); }, status_text::kPlaying},
        {"LockAgain", [](PlayCycle& c) { c.OnSessionLocked(true); }, status_text::kPausedLocked},
        {"SuspendWhileLocked", [](PlayCycle& c) { c.OnSuspended(true); },
         status_text::kPausedAsleep},
        {"ResumeStillLocked", [](PlayCycle& c) { c.OnSuspended(false); },
         status_text::kPausedLocked},
        {"UnlockAtLast", [](PlayCycle& c) { c.OnSessionLocked(false); }, status_text::kPlaying},
    };
    PressAutoPlay();
    loop_.RunFor(61500);  // past the clock's first silent minute
    ASSERT_EQ(Slot(SkinLayout::kClockSlot), "00:01:01");

    constexpr std::uint32_t kStepLength = 20000;
    int pausedSteps = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        loop_.Post([&] { step.notify(cycle_); });
        const std::uint32_t start = Now();
        loop_.RunFor(kStepLength);
        const bool paused = step.status != status_text::kPlaying;
        pausedSteps += paused ? 1 : 0;
        EXPECT_EQ(Slot(SkinLayout::kStatusSlot), step.status);
        EXPECT_TRUE(cycle_.AutoPlayOn());
        EXPECT_EQ(ReadsSince(start) == 0, paused);
        EXPECT_EQ(ActionsSince(start) == 0, paused);
    }
    // 61.5 s before, plus the steps played; the paused ones are left out.
    const int playedSeconds =
        61 + static_cast<int>(steps.size() - static_cast<std::size_t>(pausedSteps)) * 20;
    char expected[32];
    std::snprintf(expected, sizeof expected, "00:%02d:%02d", playedSeconds / 60,
                  playedSeconds % 60);
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), expected);
}

TEST_F(PlayCyclePauseTest, ALockedSessionIsNotReadWhileMonitoringEither) {
    loop_.RunFor(1000);
    ASSERT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kMonitoring);
    // The secure desktop hides the browser: a search would find no game and forget it.
    cycle_.OnSessionLocked(true);
    const std::size_t reads = game_.reads.size();
    const int searches = game_.searches;
    loop_.RunFor(5000);
    EXPECT_EQ(game_.reads.size(), reads);
    EXPECT_EQ(game_.searches, searches);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPausedLocked);

    cycle_.OnSessionLocked(false);
    loop_.RunFor(1000);
    EXPECT_GT(game_.reads.size(), reads);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kMonitoring);
}

}  // namespace
}  // namespace tessaly
