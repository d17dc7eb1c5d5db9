#pragma once

#include <cstdint>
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

// Every field from the settings file, with the defaults of a missing file or key; a speed out
// of 1..10 becomes 1, and a play-time limit forces always-play-again on.
ProgramSettings LoadSettings(const CConfig& config);

// Writes the eight values of the options dialog, key by key, in the file's canonical order.
// It does not touch the process's record: the caller reloads it with LoadSettings.
void SaveSettings(CConfig& config, const ProgramSettings& values);

}  // namespace tessaly
