#include "app/game_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fake_front_end.h"

namespace tessaly {
namespace {

const std::string kGameOver = std::string(19, '.') + "X" + std::string(11, '.');
const std::string kPlaying = std::string(2, '.') + "X" + std::string(28, '.');

class GameStatisticsTest : public ::testing::Test {
  protected:
    GameStatisticsTest() {
        skin_.Initialize(SkinLayout::kSkinSize);
        skin_.SetSlotText(SkinLayout::kGamesSlot, "Games: 0", false);
    }

    // The numbers the next counted games show, one pair per game.
    void ShowNumbers(std::vector<int> tokens, std::vector<int> scores) {
        tokens_ = std::move(tokens);
        scores_ = std::move(scores);
    }

    FakeFrontEnd view_;
    SkinLayout skin_{view_};
    bool foreground_ = true;
    std::vector<int> tokens_;
    std::vector<int> scores_;
    std::vector<std::string> reads_;
    GameStatistics statistics_{skin_,
                               {.IsGameForeground = [this] { return foreground_; },
                                .ReadTokensNumber = [this] { return Next("tokens", tokens_); },
                                .ReadScoreNumber = [this] { return Next("score", scores_); }}};

  private:
    int Next(const char* what, std::vector<int>& shown) {
        reads_.push_back(what);
        if (shown.empty()) {
            return 0;
        }
        const int value = shown.front();
        shown.erase(shown.begin());
        return value;
    }
};

TEST_F(GameStatisticsTest, AnEndOfGameScreenCountsOnceHoweverOftenItIsRead) {
    ShowNumbers({3}, {120});
    for (int i = 0; i < 10; ++i) {
        statistics_.UpdateStatistics(kGameOver);
    }
    EXPECT_EQ(statistics_.GamesPlayed(), 1);
    EXPECT_FALSE(statistics_.GameOverArmed());
    EXPECT_EQ(skin_.SlotText(SkinLayout::kGamesSlot), "Games: 1");
    EXPECT_EQ(reads_, (std::vector<std::string>{"tokens", "score"}));
}

TEST_F(GameStatisticsTest, OnlyAReadOfTheGameInFrontRearmsTheCount) {
    const struct {
        const char* name;
        bool foregroundBetween;
        int expectedGames;
    } cases[] = {{"game window covered", false, 1}, {"game window in front", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFrontEnd view;
        SkinLayout skin(view);
        bool foreground = true;
        GameStatistics statistics(skin, {.IsGameForeground = [&] { return foreground; },
                                         .ReadTokensNumber = [] { return 0; },
                                         .ReadScoreNumber = [] { return 0; }});
        statistics.UpdateStatistics(kGameOver);
        foreground = c.foregroundBetween;
        statistics.UpdateStatistics(kPlaying);
        statistics.UpdateStatistics(kGameOver);
        EXPECT_EQ(statistics.GamesPlayed(), c.expectedGames);
    }
}

TEST_F(GameStatisticsTest, KeepsTheBestScoreAndTheSumOfTokens) {
    ShowNumbers({5, -2, 7}, {300, 450, -10});
    for (int game = 0; game < 3; ++game) {
        statistics_.UpdateStatistics(kGameOver);
        statistics_.UpdateStatistics(kPlaying);
    }
    EXPECT_EQ(statistics_.GamesPlayed(), 3);
    EXPECT_EQ(statistics_.HiScore(), 450);
    EXPECT_EQ(statistics_.Tokens(), 12) << "a negative reading counts as 0";
    EXPECT_EQ(skin_.SlotText(SkinLayout::kGamesSlot), "Games: 3");
    EXPECT_EQ(skin_.SlotText(SkinLayout::kHiScoreSlot), "HiScore: 450");
    EXPECT_EQ(skin_.SlotText(SkinLayout::kTokensSlot), "Tokens: 12");
    EXPECT_EQ(view_.invalidatedAreas.size(), 9u) << "every counted game repaints its three slots";
}

TEST_F(GameStatisticsTest, NumbersAreNotReadBeforeAGameEnds) {
    statistics_.UpdateStatistics(kPlaying);
    statistics_.UpdateStatistics(kPlaying.substr(0, 10));
    EXPECT_TRUE(reads_.empty());
    EXPECT_EQ(statistics_.GamesPlayed(), 0);
    EXPECT_EQ(skin_.SlotText(SkinLayout::kHiScoreSlot), "");
}

}  // namespace
}  // namespace tessaly
