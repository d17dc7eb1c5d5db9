#pragma once

#include <cstdint>

#include "pacing_bound.h"
#include "play_session.h"

namespace tessaly {

// One game played by the assistant from the lobby with playing again off, so play stops on
// the game-over page.
struct GameRun {
    bool completed = false;  // the puzzle was finished and play stopped on the game-over page
    ActionCount actions;
    std::uint32_t virtualMs = 0;  // from the AutoPlay press to the game's last input
    std::uint32_t boundMs = 0;    // what the pacing alone makes those actions last
    double wallSeconds = 0;       // the whole session, start-up included
    // CPU time from the AutoPlay press to the end of play: the assistant's own (reading, search
    // on its thread, input synthesis), and the world's (the practice game and the fake desktop
    // composing the screen it captures).
    double assistantCpuSeconds = 0;
    double worldCpuSeconds = 0;
    std::uint64_t captures = 0;
};

GameRun PlayOneGame(int difficulty, std::uint32_t seed, std::uint32_t limitMs,
                    ReadingMode mode = ReadingMode::kOnChange);

// The monitor alone on a located puzzle screen that does not change: play is switched off
// after the first pieces, then `watchMs` of virtual time pass.
struct WatchRun {
    bool located = false;
    std::uint32_t virtualMs = 0;
    double assistantCpuSeconds = 0;
    std::uint64_t captures = 0;
    std::uint64_t repeatedReads = 0;
};

WatchRun WatchStillGame(int difficulty, std::uint32_t seed, std::uint32_t watchMs,
                        ReadingMode mode);

}  // namespace tessaly

namespace tessaly {

// Plays one game as PlayOneGame does and writes what happens to standard output: each new
// state string the reader produced with the game's page, and each line of the game's log.
void TraceOneGame(int difficulty, std::uint32_t seed, std::uint32_t limitMs);

}  // namespace tessaly
