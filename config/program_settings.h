#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "config/config.h"

namespace tessaly {

// The user's options as the rest of the program reads them. The application owns the one
// record of the process; it holds these values until the first LoadSettings.
struct ProgramSettings {
    std::int32_t PlaySpeed = 1;  // 1..10; the pause between actions is PlaySpeed x 301 ms
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool AlwaysPlayAgain = true;
    std::int32_t PlayTime = 6;  // index of the play-time limit; 6 is no limit, -1 none chosen
    bool PlaySoundOnStart = true;
    std::string SoundFile = "Quenlo.wav";

    friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// Every field from the settings file, with the defaults of a missing file or key, kept to the
// rules of KeptToRules.
ProgramSettings LoadSettings(const CConfig& config);

// The values as the program uses them: a speed out of 1..10 becomes 1, and a play-time limit
// forces always-play-again on.
ProgramSettings KeptToRules(ProgramSettings settings);

// How a refused save is tried again: a virus scanner, an indexer or a sync tool that holds the
// file open for a moment makes its replacement fail, and lets it through a moment later.
struct SaveRetry {
    int attempts = 5;
    std::chrono::milliseconds pause{100};
    // Waits before the next attempt (1-based number of the attempt to come); sleeps `pause`
    // when empty.
    std::function<void(int attempt)> wait;
};

// Writes the eight values of the options dialog in one replacement of the file, keys in the
// file's canonical order, so a refused write never leaves some options saved and others not;
// tries again as `retry` says. False when every attempt was refused: the file is then as it was.
// It does not touch the process's record: the caller reloads it with LoadSettings.
bool SaveSettings(CConfig& config, const ProgramSettings& values, const SaveRetry& retry = {});

}  // namespace tessaly
