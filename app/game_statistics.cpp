#include "app/game_statistics.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "board/state_string.h"

namespace tessaly {

GameStatistics::GameStatistics(SkinLayout& skin, StatisticsReaders readers)
    : skin_(skin), readers_(std::move(readers)) {}

void GameStatistics::UpdateStatistics(std::string_view state) {
    if (SlotPresent(state, kPlayAgainSlot)) {
        if (!gameOverArmed_) {
            return;
        }
        gameOverArmed_ = false;
        CountGame();
        return;
    }
    // Only a read that sees the game itself, without its end-of-game screen, shows that a new
    // game can end; a covered or lost game window shows nothing either way.
    if (readers_.IsGameForeground()) {
        gameOverArmed_ = true;
    }
}

void GameStatistics::CountGame() {
    if (gamesPlayed_ < std::numeric_limits<std::int32_t>::max()) {
        ++gamesPlayed_;
    }
    const std::int32_t tokens = std::max(readers_.ReadTokensNumber(), 0);
    const std::int32_t score = std::max(readers_.ReadScoreNumber(), 0);
    hiScore_ = std::max(hiScore_, score);
    // Saturates rather than wrapping into a negative sum.
    tokens_ = tokens > std::numeric_limits<std::int32_t>::max() - tokens_
                  ? std::numeric_limits<std::int32_t>::max()
                  : tokens_ + tokens;

    skin_.SetSlotText(SkinLayout::kGamesSlot, "Games: " + std::to_string(gamesPlayed_), true);
    skin_.SetSlotText(SkinLayout::kHiScoreSlot, "HiScore: " + std::to_string(hiScore_), true);
    skin_.SetSlotText(SkinLayout::kTokensSlot, "Tokens: " + std::to_string(tokens_), true);
}

}  // namespace tessaly
