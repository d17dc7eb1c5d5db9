#include "app/play_again_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

const std::string kGameOver = std::string(19, '.') + "X" + std::string(11, '.');
const std::string kMenu = "X" + std::string(30, '.');

TEST(PlayAgainRulesTest, TimeLimitSwitchesPlayingAgainOn) {
    const struct {
        int playTime;
        bool expected;
    } cases[] = {{0, true}, {5, true}, {-1, true}, {6, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        ProgramSettings settings{.AlwaysPlayAgain = false, .PlayTime = c.playTime};
        ApplyPlayTimeLimitRule(settings);
        EXPECT_EQ(settings.AlwaysPlayAgain, c.expected);
    }
}

TEST(PlayAgainRulesTest, PlayStopsAtTheEndOfGameOnlyWithoutPlayingAgain) {
    ProgramSettings settings;
    EXPECT_FALSE(StopsAtGameOver(settings, kGameOver));
    PlayTimeRanOut(settings);
    EXPECT_TRUE(StopsAtGameOver(settings, kGameOver));
    EXPECT_FALSE(StopsAtGameOver(settings, kMenu));
    EXPECT_FALSE(MayPlayAgain(settings, false));
    EXPECT_TRUE(MayPlayAgain(settings, true)) << "Play Hint may always click it";
}

TEST(PlayAgainRulesTest, PlayTimeLimits) {
    using Action = PlayTimeLimitAction;
    const struct {
        int playTime;
        Action expected;
    } cases[] = {
        {0, {Action::Start, 3'600'000}},  {1, {Action::Start, 7'200'000}},
        {2, {Action::Start, 14'400'000}}, {3, {Action::Start, 28'800'000}},
        {4, {Action::Start, 57'600'000}}, {5, {Action::Start, 86'400'000}},
        {6, {Action::Stop, 0}},           {-1, {Action::Leave, 0}},
        {7, {Action::Leave, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        EXPECT_EQ(PlayTimeLimitFor(c.playTime), c.expected);
    }
}

}  // namespace
}  // namespace tessaly
