/*
 * Tests PlayCycle's timers and status line through the PlayCycleTest fixture, where a HeadlessLoop
 * advances fake time and a ScriptedGame records reads, searches, decisions and clicks. Each test
 * sets game or settings state, runs the loop for a span, and checks timer periods, firing times,
 * the skin's clock and status slots, or what was performed. Two plain tests check the text helpers
 * FormatPlayClock and PageScaleText directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/play_cycle_fixture.h"
#include "app/session_kind.h"

namespace tessaly {
namespace {

// One hour in milliseconds: 3600 s × 1000.
constexpr std::uint32_t kHour = 3'600'000;

TEST_F(PlayCycleTest, StartUpRunsTheMonitorAndTheClockDelayOnly) {
    // Before any press, only the 500 ms monitor and the one-minute delay that enables the clock
    // are running.
    EXPECT_EQ(loop_.TimerPeriod(TimerId::Monitor), 500u);
    EXPECT_EQ(loop_.TimerPeriod(TimerId::ClockEnable), 60'000u);
    for (const TimerId id : {TimerId::AutoPlayStep, TimerId::PlayTimeLimit, TimerId::PlayClock,
                             TimerId::KeepGameInFront, TimerId::HintWait, TimerId::MoveWait}) {
        EXPECT_FALSE(loop_.TimerRunning(id)) << static_cast<int>(id);
    }
    EXPECT_TRUE(cycle_.ReadyForAction());
    EXPECT_FALSE(cycle_.ClockEnabled());
}

TEST_F(PlayCycleTest, AutoPlayStartsItsTimersAndASecondPressStopsThem) {
    const struct {
        std::int32_t playTime;
        // nullopt means no PlayTimeLimit timer runs; otherwise the limit doubles from 1 hour (0)
        // to 16 hours (4), then jumps to 24 hours (5).
        std::optional<std::uint32_t> limit;
        bool playAgainForced;
    } cases[] = {
        // -1, no limit chosen, starts no timer, yet as a number below 6 it forces playing again.
        {0, kHour, true},         {1, 2 * kHour, true},     {2, 4 * kHour, true},
        {3, 8 * kHour, true},     {4, 16 * kHour, true},    {5, 24 * kHour, true},
        {6, std::nullopt, false}, {-1, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        settings_.PlayTime = c.playTime;
        // Cleared before each press so the value checked below comes from this press alone.
        settings_.AlwaysPlayAgain = false;
        PressAutoPlay();
        ASSERT_TRUE(cycle_.AutoPlayOn());
        EXPECT_EQ(loop_.TimerPeriod(TimerId::AutoPlayStep), 500u);
        EXPECT_EQ(loop_.TimerPeriod(TimerId::PlayClock), 1000u);
        EXPECT_EQ(loop_.TimerPeriod(TimerId::KeepGameInFront), 500u);
        EXPECT_EQ(loop_.TimerPeriod(TimerId::PlayTimeLimit), c.limit);
        EXPECT_EQ(settings_.AlwaysPlayAgain, c.playAgainForced);
        EXPECT_EQ(view_.faces[ControlId::AutoPlay], ImagesOf(ButtonFace::Stop));

        PressAutoPlay();
        EXPECT_FALSE(cycle_.AutoPlayOn());
        for (const TimerId id : {TimerId::AutoPlayStep, TimerId::PlayTimeLimit, TimerId::PlayClock,
                                 TimerId::KeepGameInFront}) {
            EXPECT_FALSE(loop_.TimerRunning(id)) << static_cast<int>(id);
        }
        // Stopping play leaves the monitor running.
        EXPECT_TRUE(loop_.TimerRunning(TimerId::Monitor));
        EXPECT_EQ(view_.faces[ControlId::AutoPlay], ImagesOf(ButtonFace::AutoPlay));
    }
}

TEST_F(PlayCycleTest, TheFirstStepComesAfterHalfASecondThenOneEveryPlaySpeedTimes301) {
    for (const std::int32_t speed : {1, 4, 10}) {
        SCOPED_TRACE(speed);
        settings_.PlaySpeed = speed;
        PressAutoPlay();
        const std::uint32_t start = Now();
        // Long enough for three step periods even at speed 10: 500 + 3 × 3010 ms.
        loop_.RunFor(500 + 3 * 3010);
        const std::vector<std::uint32_t> steps = Fired(TimerId::AutoPlayStep, start + 1);
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps[0] - start, 500u);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            // For example, speed 4 gives 1204 ms between steps.
            EXPECT_EQ(steps[i] - steps[i - 1], static_cast<std::uint32_t>(speed) * 301);
        }
        // Play is switched off so the next speed starts from a fresh press.
        PressAutoPlay();
    }
}

TEST_F(PlayCycleTest, TheNextStepCountsFromTheEndOfTheLastOne) {
    game_.answer = [](std::string_view) { return ActionList{2, 1}; };
    PressAutoPlay();
    const std::uint32_t start = Now();
    loop_.RunFor(2000);
    const std::vector<std::uint32_t> steps = Fired(TimerId::AutoPlayStep, start);
    ASSERT_GE(steps.size(), 2u);
    // Two clicks and the pause between them, then the step period.
    EXPECT_EQ(steps[1] - steps[0], 2 * ScriptedGame::kClickMilliseconds + 301 + 301);
}

TEST_F(PlayCycleTest, ThePlayClockStaysBlankForTheProgramsFirstMinute) {
    PressAutoPlay();
    loop_.RunFor(59'900);
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), "");
    // The clock is enabled by the program's one-minute delay, not by the press; play started at 0,
    // so 61.5 s later it shows 61 whole seconds.
    EXPECT_FALSE(cycle_.ClockEnabled());
    loop_.RunFor(1'600);
    EXPECT_TRUE(cycle_.ClockEnabled());
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), "00:01:01");
}

TEST_F(PlayCycleTest, ThePlayClockStartsAgainAtMidnightAfterADayOfPlay) {
    settings_.PlaySpeed = 10;
    PressAutoPlay();
    loop_.RunFor(24 * kHour - 500);
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), "23:59:59");
    loop_.RunFor(1000);
    // The clock counts hours of the day, so a full 24 hours shows as midnight again.
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), "00:00:00");
}

// A locked screen, or a running screen saver, pauses play: the list under way stops (its input
// would wake the screen), nothing is read, clicked or brought to the front, and the play clock
// stands still; once the screen is back, play goes on and the clock leaves the locked time out.
TEST_F(PlayCycleTest, ALockedScreenPausesPlayWithTheClockStopped) {
    game_.answer = [](std::string_view) { return ActionList{2, 3}; };
    loop_.RunFor(PlayCycle::kClockEnableDelay);
    const std::uint32_t start = Now();
    PressAutoPlay();
    // Locked right after the first action of the third list.
    bool lockCame = false;
    desktop_.SetSleepObserver([&](std::uint32_t) {
        // The answer holds two actions, so the fifth performed action is the first of the third
        // list.
        if (game_.performed.size() == 5 && !lockCame) {
            lockCame = true;
            desktop_.SetScreenLocked(true);
        }
    });
    loop_.RunFor(8000);
    ASSERT_TRUE(desktop_.ScreenLocked());
    EXPECT_EQ(game_.performed.size(), 5u) << "the rest of the list is dropped";
    // Time locked so far, measured from the last click.
    const std::uint32_t lockedFor = Now() - game_.performed.back().tick;
    const std::string clock = Slot(SkinLayout::kClockSlot);
    const std::size_t reads = game_.reads.size();
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kScreenLocked);

    // With no window in front, any attempt to bring the game forward would show in activations.
    desktop_.SetForegroundWindow(kNoWindow);
    loop_.RunFor(20000);
    EXPECT_EQ(game_.performed.size(), 5u);
    EXPECT_EQ(game_.reads.size(), reads);
    EXPECT_TRUE(game_.activations.empty()) << "nothing brought to the front";
    EXPECT_EQ(Slot(SkinLayout::kClockSlot), clock);
    EXPECT_TRUE(cycle_.AutoPlayOn()) << "paused, not ended";

    desktop_.SetScreenLocked(false);
    loop_.RunFor(5000);
    EXPECT_GT(game_.performed.size(), 5u);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kPlaying);
    // The clock shows whole seconds once a second, and the pause is seen at the timers' ticks:
    // a second either way. Counting the locked time would put it 20 seconds on.
    const std::uint32_t locked = lockedFor + 20000;
    // Whole seconds played with both locked spans taken out, compared with the clock to within one
    // second.
    const int played = static_cast<int>((Now() - start - locked) / 1000);
    const std::string shown = Slot(SkinLayout::kClockSlot);
    ASSERT_EQ(shown.size(), 8u) << shown;
    EXPECT_EQ(shown.substr(0, 6), "00:00:");
    EXPECT_NEAR(std::stoi(shown.substr(6)), played, 1) << "locked " << locked << " ms";
}

TEST(PlayClockText, CountsHoursOfTheDay) {
    using std::chrono::seconds;
    const struct {
        seconds played;
        const char* text;
    } cases[] = {{seconds(0), "00:00:00"},
                 {seconds(59), "00:00:59"},
                 {seconds(3 * 3600 + 25 * 60 + 7), "03:25:07"},
                 {seconds(24 * 3600 + 61), "00:01:01"},
                 {seconds(-1), "23:59:59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayCycle::FormatPlayClock(c.played), c.text) << c.played.count();
    }
}

TEST_F(PlayCycleTest, PlayTimeZeroEndsPlayAtTheFirstGameOverScreenAfterAnHour) {
    settings_.PlaySpeed = 10;
    settings_.PlayTime = 0;
    game_.answer = [](std::string_view state) {
        // Screens built with StateWith({19}) are the game-over screen; the answer clicks 19 there
        // and 2 anywhere else.
        return state[19] == 'X' ? ActionList{19} : ActionList{2};
    };
    PressAutoPlay();
    // Within the hour a game-over screen is played through.
    loop_.RunFor(kHour / 2);
    game_.screen = StateWith({19});
    loop_.RunFor(4000);
    EXPECT_TRUE(cycle_.AutoPlayOn());
    EXPECT_EQ(game_.PerformedCodes().back(), 19);
    game_.screen = StateWith({2});
    loop_.RunFor(kHour / 2);
    // Once the hour has passed, AlwaysPlayAgain is cleared, so the next game-over screen ends play
    // instead of being played through.
    EXPECT_FALSE(settings_.AlwaysPlayAgain);
    EXPECT_TRUE(cycle_.AutoPlayOn()) << "the limit itself does not stop play";

    const std::size_t performedBefore = game_.performed.size();
    game_.screen = StateWith({19});
    loop_.RunFor(4000);
    EXPECT_FALSE(cycle_.AutoPlayOn());
    EXPECT_EQ(game_.performed.size(), performedBefore) << "nothing clicked on the last screen";
}

TEST_F(PlayCycleTest, AStepWaitsForTheSearchThenPerformsItsMove) {
    game_.screen = StateWith({});
    game_.searchMilliseconds = 150;
    PressAutoPlay();
    loop_.RunFor(500);
    ASSERT_EQ(game_.decided.size(), 1u);
    EXPECT_FALSE(cycle_.ReadyForAction());
    // The step at 500 ms started a 150 ms search and now polls every 20 ms for the move.
    EXPECT_EQ(loop_.TimerPeriod(TimerId::MoveWait), 20u);

    loop_.RunFor(100);
    // Five polls in 100 ms, with the search still running.
    EXPECT_EQ(Fired(TimerId::MoveWait).size(), 5u);
    EXPECT_TRUE(game_.performed.empty());
    EXPECT_EQ(game_.decided.size(), 1u) << "no second step while one waits";

    loop_.RunFor(60);
    EXPECT_EQ(game_.PerformedCodes(), std::vector<int>{kMoveAction});
    EXPECT_TRUE(cycle_.ReadyForAction());
    EXPECT_FALSE(loop_.TimerRunning(TimerId::MoveWait));
    // After the move, the next step is timed with the normal period, 301 ms at this speed.
    EXPECT_EQ(loop_.TimerPeriod(TimerId::AutoPlayStep), 301u);
}

TEST_F(PlayCycleTest, ShowHintWaitsForTheSearchThenPointsAtTheMove) {
    loop_.RunFor(600);
    game_.screen = StateWith({});
    game_.searchMilliseconds = 100;
    settings_.AlwaysHint = false;  // the monitor would point at it too
    Press(&PlayCycle::OnShowHint);
    EXPECT_EQ(loop_.TimerPeriod(TimerId::HintWait), 20u);
    loop_.RunFor(140);
    EXPECT_FALSE(loop_.TimerRunning(TimerId::HintWait));
    // A first highlight other than (−1, −1) means the hint points somewhere; nothing is clicked.
    EXPECT_NE(display_.CurrentHighlights()[0], (Point{-1, -1}));
    EXPECT_TRUE(game_.performed.empty());
}

TEST_F(PlayCycleTest, TheStatusLineFollowsTheCycle) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::string_view status;
        // Each change is checked after 1.2 s unless it gives its own wait.
        std::uint32_t after = 1200;
    } steps[] = {
        {"browser found, game not drawn", [&] { game_.gameShown = false; },
         status_text::kSearching},
        {"browser kept at its size", [&] { game_.sizeRefused = true; },
         status_text::kBrowserSizeRefused},
        {"new browser settling",
         [&] {
             game_.sizeRefused = false;
             game_.settling = true;
         },
         status_text::kSearchingSettling},
        {"game seen drawn larger than its own size",
         [&] {
             game_.settling = false;
             game_.drawnAtScale = 1.75;
         },
         "Page drawn at 175 %"},
        {"game located",
         [&] {
             game_.drawnAtScale.reset();
             game_.gameShown = true;
         },
         status_text::kMonitoring},
        {"located, browser kept at its size", [&] { game_.sizeRefused = true; },
         status_text::kBrowserSizeRefused},
        {"automatic play", [&] { PressAutoPlay(); }, status_text::kPlaying},
        {"search running", [&] { game_.searchMilliseconds = 2000; }, status_text::kThinking, 1000},
        // Noticed once the search has ended and a step reads the screen again.
        {"browser closed",
         [&] {
             game_.searchMilliseconds = 0;
             desktop_.DestroyWindow(game_.browser);
         },
         status_text::kGameNotFound, 3000},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        loop_.RunFor(step.after);
        EXPECT_EQ(Slot(SkinLayout::kStatusSlot), step.status);
    }
}

TEST(PageScaleText, TheScaleInWholePercent) {
    const struct {
        double scale;
        const char* text;
    } cases[] = {
        {1.75, "Page drawn at 175 %"},
        {1.25 * 1.1, "Page drawn at 138 %"},  // 137.5 rounds up
        {2.0 / 3.0, "Page drawn at 67 %"},
        {1.1, "Page drawn at 110 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(status_text::PageScaleText(c.scale), c.text) << c.scale;
    }
}

TEST_F(PlayCycleTest, TheMonitorHintsOnlyWithAlwaysHint) {
    for (const bool alwaysHint : {true, false}) {
        SCOPED_TRACE(alwaysHint);
        settings_.AlwaysHint = alwaysHint;
        game_.decided.clear();
        game_.reads.clear();
        loop_.RunFor(1000);
        // At 500 ms a tick, 1 s of monitoring reads twice; it decides a move only when AlwaysHint
        // is set.
        EXPECT_EQ(game_.reads.size(), 2u);
        EXPECT_EQ(game_.decided.size(), alwaysHint ? 2u : 0u);
    }
}

TEST_F(PlayCycleTest, TheMonitorLeavesTheGameAloneWhileABugReportIsWritten) {
    const WindowHandle report = desktop_.OpenWindow(
        {.title = "Send Bug Report", .className = "libBRDlg", .rect = {300, 300, 600, 500}});
    loop_.RunFor(2000);
    EXPECT_TRUE(game_.reads.empty());
    EXPECT_EQ(game_.searches, 0);
    // The monitor still ticks 4 times in 2 s but skips reading and searching while a window of
    // class libBRDlg is open.
    EXPECT_EQ(Fired(TimerId::Monitor).size(), 4u);

    desktop_.DestroyWindow(report);
    loop_.RunFor(500);
    // The first tick after the window closes reads again.
    EXPECT_EQ(game_.reads.size(), 1u);
}

// A Wayland session: browsers the user starts are out of sight until the program's own runs.
class CountingNotice : public HiddenBrowsersNotice {
  public:
    // Returned by BrowsersMayBeHidden; tests flip it to simulate the session.
    bool hidden = true;
    // Counts ShowExplanation calls.
    int shown = 0;
    bool BrowsersMayBeHidden() const override { return hidden; }
    void ShowExplanation() override { ++shown; }
};

TEST_F(PlayCycleTest, HiddenBrowsersAreSaidOnTheStatusLineAndExplainedOnce) {
    CountingNotice notice;
    // A separate PlayCycle is built so it can take the notice; the handler below sends the timers
    // to it instead of cycle_.
    PlayCycle cycle{{.timers = loop_,
                     .game = game_,
                     .pointer = pointer_,
                     .clock = clock_,
                     .desktop = desktop_,
                     .skin = skin_,
                     .display = display_,
                     .statistics = statistics_,
                     .settings = settings_,
                     .hiddenBrowsers = &notice}};
    loop_.SetTimerHandler([&](TimerId id) { cycle.OnTimer(id); });
    cycle.ResetCycleFlags();
    cycle.StartTimers();
    // With the browser gone no game is found, so the hidden-browsers case shows.
    desktop_.DestroyWindow(game_.browser);

    loop_.RunFor(3000);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), kBrowsersHiddenStatus);
    EXPECT_EQ(notice.shown, 1) << "once a run, not once a tick";

    // The program's own browser runs in its nested server: nothing is hidden any more.
    notice.hidden = false;
    loop_.RunFor(1000);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kGameNotFound);
    notice.hidden = true;
    loop_.RunFor(1000);
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), kBrowsersHiddenStatus);
    // When the hidden state comes back, the status line shows it again, but the explanation is not
    // repeated.
    EXPECT_EQ(notice.shown, 1);
}

}  // namespace
}  // namespace tessaly
