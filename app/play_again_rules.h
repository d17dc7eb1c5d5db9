#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/program_settings.h"

namespace tessaly {

// The rules by which automatic play goes on to the next game or stops at the end of one, in one
// place for the play cycle and the action executor to apply.

inline constexpr std::int32_t kNoPlayTimeLimit = 6;

// Starting or stopping automatic play: a play-time limit only makes sense when play goes on
// from game to game, so it switches playing again on (in memory).
void ApplyPlayTimeLimitRule(ProgramSettings& settings);

// The play-time limit has run out: play ends at the next end-of-game screen (in memory only).
void PlayTimeRanOut(ProgramSettings& settings);

// An automatic-play step on this state ends automatic play before deciding or clicking.
bool StopsAtGameOver(const ProgramSettings& settings, std::string_view state);

// Whether the play-again control may be clicked: the executor asks before each click on it, as
// the waits between actions may change either value.
bool MayPlayAgain(const ProgramSettings& settings, bool playHintMode);

// What starting automatic play does with the play-time limit timer.
struct PlayTimeLimitAction {
    enum Kind { Start, Stop, Leave };
    Kind kind = Leave;
    std::int64_t milliseconds = 0;  // for Start
    friend bool operator==(const PlayTimeLimitAction&, const PlayTimeLimitAction&) = default;
};
// 0 to 5 start the limit (1, 2, 4, 8, 16, 24 hours), 6 stops it, any other index leaves it.
PlayTimeLimitAction PlayTimeLimitFor(std::int32_t playTime);

}  // namespace tessaly
