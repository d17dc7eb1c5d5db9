#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "app/skin_layout.h"

namespace tessaly {

// What the statistics ask of the game-screen reader, as calls so that the model does not
// depend on the reader. Each must be set.
struct StatisticsReaders {
    std::function<bool()> IsGameForeground;
    // The numbers shown on the end-of-game screen: 0 when no digit is read, negative when
    // the text begins with a minus sign.
    std::function<int()> ReadTokensNumber;
    std::function<int()> ReadScoreNumber;
};

// Counts the games seen ending, once per end-of-game screen, and keeps the best score and the
// sum of the tokens won, for the life of the process. Shown in the statistics strip of the
// skin: "Games: %d" in slot 2, "HiScore: %d" in slot 4 and "Tokens: %d" in slot 5.
class GameStatistics {
  public:
    GameStatistics(SkinLayout& skin, StatisticsReaders readers);
    virtual ~GameStatistics() = default;
    GameStatistics(const GameStatistics&) = delete;
    GameStatistics& operator=(const GameStatistics&) = delete;

    // Called with every state string the play cycle reads.
    void UpdateStatistics(std::string_view state);

    std::int32_t GamesPlayed() const { return gamesPlayed_; }
    // The next end-of-game screen may be counted. True at start, so a screen already showing
    // when the program starts is counted once.
    bool GameOverArmed() const { return gameOverArmed_; }
    std::int32_t HiScore() const { return hiScore_; }
    std::int32_t Tokens() const { return tokens_; }

  private:
    void CountGame();

    SkinLayout& skin_;
    StatisticsReaders readers_;
    std::int32_t gamesPlayed_ = 0;
    bool gameOverArmed_ = true;
    std::int32_t hiScore_ = 0;
    std::int32_t tokens_ = 0;
};

}  // namespace tessaly
