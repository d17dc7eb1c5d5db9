/*
 * Drives PlayCycle through button presses on a simulated desktop and game, and checks what each
 * button does in each state of play. Time passes only through loop_.RunFor, so every duration is
 * an exact span of loop time, and timers, posted calls and nested pumping waits all run inside it.
 * game_ records what was decided, performed and activated, and each test compares those records
 * with the cycle's flags, its running timers and the pointer's moves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/play_cycle_fixture.h"

namespace tessaly {
namespace {

TEST_F(PlayCycleTest, AutoPlayLiftsTheCursorOffTheButtonAndPlayHintDoesNot) {
    PressAutoPlay();
    // The first AutoPlay press moves the pointer exactly once, to {400, 375}.
    EXPECT_EQ(pointer_.moves, (std::vector<Point>{{400, 375}}));
    // The second press turns play off again. The 600 ms before Play Hint let the cycle settle into
    // its idle state.
    PressAutoPlay();
    loop_.RunFor(600);
    Press(&PlayCycle::OnPlayHint);
    EXPECT_TRUE(cycle_.PlayHintMode());
    // Still one move: Play Hint enters hint mode without touching the cursor.
    EXPECT_EQ(pointer_.moves.size(), 1u);
}

TEST_F(PlayCycleTest, ButtonsAreIgnoredWhenTheGameCannotBeFound) {
    game_.gameShown = false;
    // The cycle gets 600 ms to notice the game is gone before any button is pressed.
    loop_.RunFor(600);
    PressAutoPlay();
    Press(&PlayCycle::OnPlayHint);
    Press(&PlayCycle::OnShowHint);
    EXPECT_FALSE(cycle_.AutoPlayOn());
    EXPECT_FALSE(cycle_.PlayHintMode()) << "a failed Play Hint must not leave hint mode behind";
    EXPECT_FALSE(loop_.TimerRunning(TimerId::AutoPlayStep));
    // No decision was asked for, so none of the three presses reached the game.
    EXPECT_TRUE(game_.decided.empty());

    // Found again, the next AutoPlay press is an ordinary one that goes on playing.
    game_.gameShown = true;
    // A list with one action means every step has something to perform, so a run of play that goes
    // on shows up as more than one performed action.
    game_.answer = [](std::string_view) { return ActionList{2}; };
    loop_.RunFor(600);
    PressAutoPlay();
    loop_.RunFor(2000);
    EXPECT_TRUE(cycle_.AutoPlayOn());
    // More than one action in 2000 ms shows that play kept stepping, rather than acting once as
    // Play Hint does.
    EXPECT_GT(game_.performed.size(), 1u);
}

TEST_F(PlayCycleTest, HintButtonsAreIgnoredWhilePlaying) {
    game_.answer = [](std::string_view) { return ActionList{2}; };
    PressAutoPlay();
    loop_.RunFor(1000);
    // Counts the decisions made so far, so that any decision a hint press adds would show up as a
    // difference.
    const std::size_t decided = game_.decided.size();
    Press(&PlayCycle::OnShowHint);
    Press(&PlayCycle::OnPlayHint);
    EXPECT_EQ(game_.decided.size(), decided);
    EXPECT_FALSE(cycle_.PlayHintMode());
    EXPECT_TRUE(cycle_.AutoPlayOn());
}

TEST_F(PlayCycleTest, PlayHintPerformsOneListOrGivesUpAfterThreeSeconds) {
    const struct {
        const char* name;
        std::string screen;
        ActionList answer;
        bool alwaysPlayAgain;
        std::vector<int> performed;
        // offBy is counted from the press, like stillOnAt, and not from stillOnAt.
        std::uint32_t stillOnAt;  // 0: ends at its first step
        std::uint32_t offBy;
    } cases[] = {
        {"a menu to click", StateWith({2}), {2}, true, {2}, 0, 600},
        {"nothing to do", StateWith({}), {}, true, {}, 2900, 3300},
        {"game over, playing again off", StateWith({19}), {19}, false, {}, 0, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game_.screen = c.screen;
        // Captures the case by reference, which is valid because the answer is called only inside
        // this iteration.
        game_.answer = [&c](std::string_view) { return c.answer; };
        settings_.AlwaysPlayAgain = c.alwaysPlayAgain;
        // Only this case's actions are compared, so earlier cases' records are dropped. The 600 ms
        // run then lets the cycle see the new screen before the press.
        game_.performed.clear();
        loop_.RunFor(600);

        Press(&PlayCycle::OnPlayHint);
        // Play Hint works by switching play on, so it must read as on straight after the press.
        ASSERT_TRUE(cycle_.AutoPlayOn());
        const std::uint32_t start = Now();
        if (c.stillOnAt > 0) {
            loop_.RunFor(c.stillOnAt);
            EXPECT_TRUE(cycle_.AutoPlayOn());
        }
        // Runs only what is left of offBy. For "nothing to do" that is 3300 - 2900 = 400 ms more,
        // so play must end between 2.9 s and 3.3 s after the press.
        loop_.RunFor(c.offBy - (Now() - start));
        EXPECT_FALSE(cycle_.AutoPlayOn());
        EXPECT_FALSE(cycle_.PlayHintMode());
        // "game over, playing again off" ends with nothing performed, while the menu case performs
        // its single listed action.
        EXPECT_EQ(game_.PerformedCodes(), c.performed);
    }
}

TEST_F(PlayCycleTest, AutoPlayPressedDuringAnActionListDropsTheRest) {
    // A list of three actions, so dropping the rest is visible as only the first code being
    // performed.
    game_.answer = [](std::string_view) { return ActionList{2, 1, 5}; };
    PressAutoPlay();
    int depthAtPress = 0;
    // The press arrives during the pause after the first click of the first step.
    loop_.Post(
        [&] {
            depthAtPress = loop_.DeliveryDepth();
            cycle_.OnAutoPlay();
        },
        600);
    loop_.RunFor(3000);
    // Depth 2 means the press was handled from inside the step's own pumping wait and not from the
    // top-level loop.
    EXPECT_EQ(depthAtPress, 2) << "delivered inside the step's pumping wait";
    EXPECT_FALSE(cycle_.AutoPlayOn());
    // Only the first action ran; the other two were dropped once play was turned off mid-step.
    EXPECT_EQ(game_.PerformedCodes(), std::vector<int>{2});
    EXPECT_FALSE(loop_.TimerRunning(TimerId::AutoPlayStep));
    // After the nested stop, the cycle must be ready for the next action, with no step left half
    // done.
    EXPECT_TRUE(cycle_.ReadyForAction());
}

TEST_F(PlayCycleTest, HoldingThePrimaryButtonStillForThreeSecondsEndsPlay) {
    const struct {
        const char* name;
        Point at;
        // Positions are in screen pixels, and the move is posted 1500 ms after the button goes
        // down.
        std::optional<Point> movedAtHalfway;  // where the hand goes 1.5 s into the hold
        std::uint32_t stillOnAt;
        std::optional<std::uint32_t> offBy;
    } cases[] = {
        {"held still", {400, 400}, std::nullopt, 2900, 3400},
        {"held on the AutoPlay button", kOnAutoPlayButton, std::nullopt, 6000, std::nullopt},
        {"moved 20 pixels: counts anew", {400, 400}, Point{420, 400}, 4000, 5200},
        {"moved 10 pixels: still counts", {400, 400}, Point{410, 400}, 2900, 3400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressAutoPlay();
        // One second of play runs before the hold begins.
        loop_.RunFor(1000);
        desktop_.SetCursorPos(c.at);
        desktop_.SetUserButton(virtual_keys::kLeftButton, true);
        const std::uint32_t start = Now();
        if (c.movedAtHalfway) {
            loop_.Post([&] { desktop_.SetCursorPos(*c.movedAtHalfway); }, 1500);
        }
        loop_.RunFor(c.stillOnAt);
        EXPECT_TRUE(cycle_.AutoPlayOn());
        if (c.offBy) {
            // Tops up the elapsed time to offBy measured from the button going down, whatever
            // stillOnAt already used.
            loop_.RunFor(*c.offBy - (Now() - start));
            EXPECT_FALSE(cycle_.AutoPlayOn());
        }
        desktop_.SetUserButton(virtual_keys::kLeftButton, false);
        // Switches play off where the hold did not, so every case starts from the same state.
        if (cycle_.AutoPlayOn()) {
            PressAutoPlay();
        }
        // The one-second pause between cases lets the cycle come to rest after play is turned off.
        loop_.RunFor(1000);
    }
}

TEST_F(PlayCycleTest, ACoveredGameIsBroughtBackAfterAGracePeriod) {
    const WindowHandle editor = desktop_.OpenWindow(
        {.title = "Notes", .className = "Editor", .rect = {100, 100, 700, 600}});
    // Covering means giving the foreground to another window. Bringing the game back means giving
    // it to game_.browser directly, the way a user would.
    const auto cover = [&] { desktop_.SetForegroundWindow(editor); };
    const auto userBringsGameBack = [&] { desktop_.SetForegroundWindow(game_.browser); };
    PressAutoPlay();
    loop_.RunFor(1000);

    // The first loss is forgiven for three seconds, and so is the next after the program
    // brought the game back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        game_.activations.clear();
        cover();
        const std::uint32_t covered = Now();
        loop_.RunFor(3500);
        ASSERT_EQ(game_.activations.size(), 1u);
        // The tick is unsigned, so this holds only if the activation came after the cover and at
        // least three seconds later.
        EXPECT_GE(game_.activations[0] - covered, 3000u);
        EXPECT_EQ(desktop_.GetForegroundWindow(), game_.browser);
        loop_.RunFor(2000);
    }

    // When the user came back within the grace period, the next loss is answered at once.
    game_.activations.clear();
    // The user brings the game back after 1000 ms, within the grace period. The 4000 ms that
    // follow leave that return well in the past before the next cover.
    cover();
    loop_.RunFor(1000);
    userBringsGameBack();
    loop_.RunFor(4000);
    cover();
    const std::uint32_t coveredAgain = Now();
    loop_.RunFor(500);
    ASSERT_EQ(game_.activations.size(), 1u);
    // At most 500 ms after the second cover: no grace period follows a loss the user repaired
    // themselves.
    EXPECT_LE(game_.activations[0] - coveredAgain, 500u);
}

TEST_F(PlayCycleTest, TheGameIsNotPulledInFrontWhileTheUserHoldsTheButton) {
    const WindowHandle editor = desktop_.OpenWindow(
        {.title = "Notes", .className = "Editor", .rect = {100, 100, 700, 600}});
    PressAutoPlay();
    loop_.RunFor(1000);
    desktop_.SetForegroundWindow(editor);
    // On the AutoPlay button, so the hold does not end play either.
    desktop_.SetCursorPos(kOnAutoPlayButton);
    desktop_.SetUserButton(virtual_keys::kLeftButton, true);
    game_.activations.clear();
    loop_.RunFor(6000);
    // Six seconds covered with the button held bring no activation at all.
    EXPECT_TRUE(game_.activations.empty());
    EXPECT_TRUE(cycle_.AutoPlayOn());

    desktop_.SetUserButton(virtual_keys::kLeftButton, false);
    const std::uint32_t released = Now();
    loop_.RunFor(3600);
    ASSERT_EQ(game_.activations.size(), 1u);
    // The three-second grace period starts from the release, not from when the game was covered.
    EXPECT_GE(game_.activations[0] - released, 3000u);
}

TEST_F(PlayCycleTest, ABrowserClosedDuringPlayEndsItAndTheGameIsReportedMissing) {
    game_.answer = [](std::string_view) { return ActionList{2}; };
    PressAutoPlay();
    loop_.RunFor(2000);
    // Play must have performed something before the close, so the later check on the last action's
    // tick is meaningful.
    ASSERT_FALSE(game_.performed.empty());
    desktop_.DestroyWindow(game_.browser);
    const std::uint32_t closed = Now();
    loop_.RunFor(1000);
    EXPECT_FALSE(cycle_.AutoPlayOn());
    // All three timers must stop, not just the cycle's on flag.
    for (const TimerId id : {TimerId::AutoPlayStep, TimerId::PlayClock, TimerId::KeepGameInFront}) {
        EXPECT_FALSE(loop_.TimerRunning(id)) << static_cast<int>(id);
    }
    // Nothing was performed after the browser was destroyed.
    EXPECT_LT(game_.performed.back().tick, closed);
    // The status slot reports the game as not found once its window is gone.
    EXPECT_EQ(Slot(SkinLayout::kStatusSlot), status_text::kGameNotFound);
}

}  // namespace
}  // namespace tessaly
