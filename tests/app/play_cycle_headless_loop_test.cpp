/*
 * Tests HeadlessLoop against the simulated clock of a FakeDesktop. The fixture's timer handler
 * logs each firing as the timer's integer id, "@", and the milliseconds since start_, then hands
 * the id to the test's own onTimer_ if one is set. Each test compares that log, or its own
 * counters, with the firing times worked out from the periods it sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/headless_loop.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

class HeadlessLoopTest : public ::testing::Test {
  protected:
    HeadlessLoopTest() {
        loop_.SetTimerHandler([this](TimerId id) {
            // Unsigned subtraction keeps the elapsed time right even after the tick counter wraps,
            // which the wrap test relies on.
            log_.push_back(std::to_string(static_cast<int>(id)) + "@" +
                           std::to_string(desktop_.TickCount() - start_));
            if (onTimer_) {
                onTimer_(id);
            }
        });
    }

    FakeDesktop desktop_;
    // Declared after desktop_, so the loop is built with a desktop that already exists; swapping
    // the two lines would hand it an unconstructed object.
    HeadlessLoop loop_{desktop_};
    std::uint32_t start_ = desktop_.TickCount();
    std::vector<std::string> log_;
    std::function<void(TimerId)> onTimer_;
};

TEST_F(HeadlessLoopTest, TimersFireEachPeriodUntilStoppedAndARestartCountsAnew) {
    loop_.StartTimer(TimerId::Monitor, 500);
    loop_.StartTimer(TimerId::PlayClock, 300);
    loop_.RunFor(700);
    loop_.StartTimer(TimerId::PlayClock, 300);  // restarted at 700
    loop_.RunFor(400);
    loop_.StopTimer(TimerId::Monitor);
    loop_.RunFor(500);
    // Monitor (every 500) fires at 500 and 1000, and is stopped at 1100 before 1500. PlayClock
    // fires at 300 and 600, and its restart at 700 moves its next firing to 1000, not 900.
    EXPECT_EQ(log_, (std::vector<std::string>{"107@300", "104@500", "107@600", "104@1000",
                                              "107@1000", "107@1300", "107@1600"}));
}

TEST_F(HeadlessLoopTest, MessagesComeBeforeTimersAndPumpingInsideAHandlerDeliversThere) {
    loop_.StartTimer(TimerId::AutoPlayStep, 100);
    loop_.StartTimer(TimerId::PlayClock, 150);
    onTimer_ = [this](TimerId id) {
        if (id != TimerId::AutoPlayStep) {
            return;
        }
        loop_.StopTimer(TimerId::AutoPlayStep);
        // The step timer stops itself and posts a message due 60 ms later. The 100 ms pump then
        // delivers both PlayClock at 150 and that message at 160 inside this handler, so both run
        // at depth 2.
        loop_.Post(
            [this] { log_.push_back("press depth " + std::to_string(loop_.DeliveryDepth())); }, 60);
        // As a wait of the executor does.
        for (int i = 0; i < 100; ++i) {
            loop_.PumpMessages();
            desktop_.Sleep(1);
        }
        log_.push_back("step done");
    };
    loop_.RunFor(400);
    EXPECT_EQ(log_, (std::vector<std::string>{"105@100", "107@150", "press depth 2", "step done",
                                              "107@300"}));
}

TEST_F(HeadlessLoopTest, ATimerStillRunningFiresAgainInsideItsOwnHandlersWait) {
    loop_.StartTimer(TimerId::PlayClock, 40);
    int nested = 0;
    onTimer_ = [&](TimerId) {
        // Firings at depth 1 only pump. With a 40 ms period, the 100 ms pump begun at 40 lets the
        // timer fire again at 80 and 120, which gives 2.
        if (loop_.DeliveryDepth() > 1) {
            ++nested;
            return;
        }
        for (int i = 0; i < 100; ++i) {
            loop_.PumpMessages();
            desktop_.Sleep(1);
        }
    };
    loop_.RunFor(140);
    EXPECT_EQ(nested, 2);
}

TEST_F(HeadlessLoopTest, TimersKeepTheirPaceAcrossTheTickCounterWrap) {
    // 256 ms before the wrap: the first firing comes before it and the next two after it, still
    // 200 apart.
    desktop_.SetTickCount(0xFFFFFF00u);
    start_ = desktop_.TickCount();
    loop_.StartTimer(TimerId::Monitor, 200);
    loop_.RunFor(700);
    EXPECT_EQ(log_, (std::vector<std::string>{"104@200", "104@400", "104@600"}));
}

TEST_F(HeadlessLoopTest, RunUntilStopsWhenDoneAndIdlesOnlyWithNothingDue) {
    int idles = 0;
    loop_.SetIdleHook([&] { ++idles; });
    loop_.StartTimer(TimerId::Monitor, 500);
    int fired = 0;
    onTimer_ = [&](TimerId) { ++fired; };
    EXPECT_TRUE(loop_.RunUntil([&] { return fired == 3; }, 10'000));
    EXPECT_EQ(desktop_.TickCount() - start_, 1500u);
    // Three idle calls for three firings, although 1500 ms pass.
    EXPECT_EQ(idles, 3);
    EXPECT_FALSE(loop_.RunUntil([] { return false; }, 200));
}

}  // namespace
}  // namespace tessaly
