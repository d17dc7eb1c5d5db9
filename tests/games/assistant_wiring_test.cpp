// The assistant as a front end sees it, before any game is played.
#include <gtest/gtest.h>

#include "app/play_cycle.h"
#include "board/difficulty.h"
#include "tools/play_figures/play_session.h"

namespace tessaly {
namespace {

TEST(Assistant, StartUpFindsTheGameAndRunsTheMonitorAndTheClockDelay) {
    PlaySession session(kEasy, 1);
    const std::uint32_t started = session.Now();
    ASSERT_TRUE(session.Start());
    // The scan goes through the window's quarters, one a monitor tick.
    EXPECT_LE(session.Now() - started, 2'000u);
    EXPECT_EQ(session.Loop().TimerPeriod(TimerId::Monitor), 500u);
    EXPECT_TRUE(session.Loop().TimerRunning(TimerId::ClockEnable));
    EXPECT_FALSE(session.Loop().TimerRunning(TimerId::AutoPlayStep));
    EXPECT_EQ(session.Program().Skin().SlotText(SkinLayout::kGamesSlot), "Games: 0");
    // Always on top by default: start-up brings the main window in front.
    EXPECT_EQ(session.Desktop().GetForegroundWindow(), session.MainWindow().MainWindow());
}

TEST(Assistant, MinimizingHidesTheWindowInTheTrayOnlyWhenAskedTo) {
    for (const bool toTray : {true, false}) {
        SCOPED_TRACE(toTray);
        PlaySession session(kEasy, 1);
        ASSERT_TRUE(session.Start());
        session.Program().Settings().MinimizeToTray = toTray;
        session.Program().OnMinimize();
        session.RunFor(99);
        const WindowHandle main = session.MainWindow().MainWindow();
        EXPECT_TRUE(session.Desktop().IsWindowVisible(main));
        session.RunFor(1);
        EXPECT_EQ(session.Desktop().IsWindowVisible(main), !toTray);
        EXPECT_FALSE(session.Loop().TimerRunning(TimerId::TrayHide));
    }
}

TEST(Assistant, APressOnAutoPlayLiftsTheCursorOffTheButtonAndBringsTheGameInFront) {
    PlaySession session(kEasy, 1);
    ASSERT_TRUE(session.Start());
    session.PressAutoPlay();
    const Point button = session.MainWindow().ButtonPoint(ControlId::AutoPlay);
    EXPECT_EQ(session.Desktop().GetCursorPos(), (Point{button.x, button.y - 25}));
    EXPECT_EQ(session.Desktop().GetForegroundWindow(), session.Browser());
    EXPECT_EQ(session.MainWindow().ControlEnabled(ControlId::ShowHint), false);
    EXPECT_EQ(session.MainWindow().ControlEnabled(ControlId::PlayHint), false);
}

}  // namespace
}  // namespace tessaly
