#include "app/play_again_rules.h"

#include <array>

#include "board/state_string.h"

namespace tessaly {

void ApplyPlayTimeLimitRule(ProgramSettings& settings) {
    if (settings.PlayTime < kNoPlayTimeLimit) {
        settings.AlwaysPlayAgain = true;
    }
}

void PlayTimeRanOut(ProgramSettings& settings) {
    settings.AlwaysPlayAgain = false;
}

bool StopsAtGameOver(const ProgramSettings& settings, std::string_view state) {
    return !settings.AlwaysPlayAgain && SlotPresent(state, kPlayAgainSlot);
}

bool MayPlayAgain(const ProgramSettings& settings, bool playHintMode) {
    return settings.AlwaysPlayAgain || playHintMode;
}

PlayTimeLimitAction PlayTimeLimitFor(std::int32_t playTime) {
    constexpr std::int64_t kHour = 3'600'000;
    constexpr std::array<std::int64_t, 6> kHours = {1, 2, 4, 8, 16, 24};
    if (playTime >= 0 && playTime < kNoPlayTimeLimit) {
        return {PlayTimeLimitAction::Start, kHours[static_cast<std::size_t>(playTime)] * kHour};
    }
    if (playTime == kNoPlayTimeLimit) {
        return {PlayTimeLimitAction::Stop, 0};
    }
    return {};
}

}  // namespace tessaly
