// The user and the desktop getting in the way of a whole game: the browser minimized, closed
// or covered, and the user's own mouse button.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/play_cycle.h"
#include "board/difficulty.h"
#include "tools/play_figures/play_session.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kMinute = 60'000;

class GameUnderway : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.Start());
        session_.PressAutoPlay();
        ASSERT_TRUE(session_.RunUntil([&] { return session_.Game().Progress().piecesPlaced >= 3; },
                                      10 * kMinute));
    }

    bool Playing() const { return session_.Program().Cycle().AutoPlayOn(); }
    const std::string& Status() const {
        return session_.Program().Skin().SlotText(SkinLayout::kStatusSlot);
    }
    bool Finished() const { return session_.Game().Progress().gamesCompleted == 1; }

    PlaySession session_{kHard, 21};
};

TEST_F(GameUnderway, AMinimizedBrowserEndsPlayAndIsPlayedOnOnceRestored) {
    session_.Desktop().SetMinimized(session_.Browser(), true);
    EXPECT_TRUE(session_.RunUntil([&] { return !Playing(); }, 2'000));
    session_.RunFor(1'000);
    EXPECT_EQ(Status(), status_text::kGameNotFound);

    session_.Desktop().SetMinimized(session_.Browser(), false);
    ASSERT_TRUE(session_.RunUntil([&] { return Status() == status_text::kMonitoring; }, 10'000));
    session_.PressAutoPlay();
    EXPECT_TRUE(session_.RunUntil([&] { return Finished(); }, 10 * kMinute));
}

TEST_F(GameUnderway, ABrowserClosedMidGameEndsPlayAndTheGameIsReportedMissing) {
    const std::size_t events = session_.Desktop().inputLog().size();
    session_.Desktop().DestroyWindow(session_.Browser());
    EXPECT_TRUE(session_.RunUntil([&] { return !Playing(); }, 2'000));
    session_.RunFor(1'000);
    EXPECT_EQ(Status(), status_text::kGameNotFound);
    EXPECT_LE(session_.Desktop().inputLog().size(), events + 1) << "at most a cursor return";
}

TEST_F(GameUnderway, ACoveredBrowserIsBroughtBackAndTheGameFinished) {
    const WindowHandle editor = session_.Desktop().OpenWindow(
        {.title = "Notes", .className = "Editor", .rect = {40, 60, 700, 560}});
    session_.Desktop().SetForegroundWindow(editor);
    ASSERT_TRUE(session_.RunUntil(
        [&] { return session_.Desktop().GetForegroundWindow() == session_.Browser(); }, 4'000));
    EXPECT_TRUE(session_.RunUntil([&] { return Finished(); }, 10 * kMinute));
}

TEST_F(GameUnderway, WhileTheUserHoldsTheButtonNothingIsSentAndPlayThenGoesOn) {
    // Away from the game and the AutoPlay button, for less than the hold that ends play.
    session_.Desktop().SetCursorPos({1100, 700});
    session_.Loop().Post(
        [&] { session_.Desktop().SetUserButton(virtual_keys::kLeftButton, true); });
    session_.RunFor(1);
    const std::uint32_t held = session_.Now();
    const std::size_t events = session_.Desktop().inputLog().size();
    session_.RunFor(2'500);
    EXPECT_EQ(session_.Desktop().inputLog().size(), events)
        << "first event at " << session_.Desktop().inputLog().back().tick - held << " ms";
    session_.Desktop().SetUserButton(virtual_keys::kLeftButton, false);

    EXPECT_TRUE(Playing());
    EXPECT_TRUE(session_.RunUntil([&] { return Finished(); }, 10 * kMinute));
}

}  // namespace
}  // namespace tessaly
