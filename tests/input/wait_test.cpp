#include "input/wait.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

// Remembers the virtual time of every pump, which is when the user interface got to run.
class RecordingPump : public MessagePump {
  public:
    explicit RecordingPump(const Desktop& desktop) : desktop_(desktop) {}
    void PumpMessages() override { pumpTicks.push_back(desktop_.TickCount()); }
    std::vector<std::uint32_t> pumpTicks;

  private:
    const Desktop& desktop_;
};

TEST(WaitPumpingTest, ZeroReturnsAtOnceWithoutPumping) {
    FakeDesktop desktop;
    RecordingPump pump(desktop);
    const std::uint32_t before = desktop.TickCount();
    EXPECT_EQ(WaitPumping(desktop, pump, 0), 0u);
    EXPECT_EQ(desktop.TickCount(), before);
    EXPECT_TRUE(pump.pumpTicks.empty());
}

TEST(WaitPumpingTest, PumpsEveryMillisecondUntilTheTimeHasPassed) {
    // The second start sits just before the tick counter wraps.
    for (const std::uint32_t start : {100000u, 0xFFFFFF00u}) {
        FakeDesktop desktop;
        desktop.SetTickCount(start);
        RecordingPump pump(desktop);
        const std::uint32_t elapsed = WaitPumping(desktop, pump, 500);
        EXPECT_GE(elapsed, 500u) << start;
        EXPECT_EQ(elapsed, desktop.TickCount() - start) << start;
        ASSERT_EQ(pump.pumpTicks.size(), 500u) << start;
        EXPECT_EQ(pump.pumpTicks.front(), start);
        EXPECT_EQ(pump.pumpTicks.back(), start + 499u);
    }
}

TEST(WaitPumpingTest, TimeSpentInsideThePumpCounts) {
    // A handler that runs long inside the wait shortens the rest of it.
    FakeDesktop desktop;
    struct SlowPump : MessagePump {
        explicit SlowPump(FakeDesktop& d) : desktop(d) {}
        void PumpMessages() override {
            ++calls;
            desktop.Sleep(300);
        }
        FakeDesktop& desktop;
        int calls = 0;
    } pump(desktop);
    EXPECT_EQ(WaitPumping(desktop, pump, 500), 602u);
    EXPECT_EQ(pump.calls, 2);
}

}  // namespace
}  // namespace tessaly
