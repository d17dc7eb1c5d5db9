#include "config/program_settings.h"

#include <array>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace tessaly {

namespace {

constexpr std::string_view kSpeedSection = "SPEED";
constexpr std::string_view kGeneralSection = "GENERAL";
constexpr std::string_view kAutoPlaySection = "AUTO-PLAY";
constexpr std::string_view kSoundSection = "SOUND";

constexpr std::string_view kPlaySpeedKey = "PlaySpeed:";
constexpr std::string_view kAlwaysHintKey = "AlwaysHint:";
constexpr std::string_view kMinimizeToTrayKey = "MinimizeToTray:";
constexpr std::string_view kAlwaysOnTopKey = "AlwaysOnTop:";
constexpr std::string_view kAlwaysPlayAgainKey = "AlwaysPlayAgain:";
constexpr std::string_view kPlayTimeKey = "PlayTime:";
// Saving and loading must agree on this key, or a ticked box would not survive the reload
// that follows the options dialog.
constexpr std::string_view kPlaySoundOnStartKey = "PlaySoundOnStart2:";
constexpr std::string_view kSoundFileKey = "SoundFile:";

constexpr std::int32_t kNoPlayTimeLimit = 6;

}  // namespace

ProgramSettings LoadSettings(const CConfig& config) {
    ProgramSettings settings;
    settings.PlaySpeed = config.GetInt(kSpeedSection, kPlaySpeedKey, 1);
    settings.AlwaysHint = config.GetInt(kGeneralSection, kAlwaysHintKey, 1) != 0;
    settings.MinimizeToTray = config.GetInt(kGeneralSection, kMinimizeToTrayKey, 0) != 0;
    settings.AlwaysOnTop = config.GetInt(kGeneralSection, kAlwaysOnTopKey, 1) != 0;
    settings.AlwaysPlayAgain = config.GetInt(kAutoPlaySection, kAlwaysPlayAgainKey, 1) != 0;
    settings.PlayTime = config.GetInt(kAutoPlaySection, kPlayTimeKey, kNoPlayTimeLimit);
    settings.PlaySoundOnStart = config.GetInt(kSoundSection, kPlaySoundOnStartKey, 0) != 0;
    settings.SoundFile = config.GetString(kSoundSection, kSoundFileKey, "Quenlo.wav");
    return KeptToRules(std::move(settings));
}

ProgramSettings KeptToRules(ProgramSettings settings) {
    if (settings.PlaySpeed < 1 || settings.PlaySpeed > 10) {
        settings.PlaySpeed = 1;
    }
    // A play-time limit only makes sense when play goes on from game to game.
    if (settings.PlayTime < kNoPlayTimeLimit && !settings.AlwaysPlayAgain) {
        settings.AlwaysPlayAgain = true;
    }
    return settings;
}

bool SaveSettings(CConfig& config, const ProgramSettings& values, const SaveRetry& retry) {
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    const std::string speed = std::to_string(values.PlaySpeed);
    const std::string playTime = std::to_string(values.PlayTime);
    const std::array<ProfileValue, 8> entries{{
        {kSpeedSection, kPlaySpeedKey, speed},
        {kGeneralSection, kAlwaysHintKey, flag(values.AlwaysHint)},
        {kGeneralSection, kMinimizeToTrayKey, flag(values.MinimizeToTray)},
        {kGeneralSection, kAlwaysOnTopKey, flag(values.AlwaysOnTop)},
        {kAutoPlaySection, kAlwaysPlayAgainKey, flag(values.AlwaysPlayAgain)},
        {kAutoPlaySection, kPlayTimeKey, playTime},
        {kSoundSection, kPlaySoundOnStartKey, flag(values.PlaySoundOnStart)},
        {kSoundSection, kSoundFileKey, values.SoundFile},
    }};
    for (int attempt = 1; attempt <= retry.attempts; ++attempt) {
        if (attempt > 1) {
            if (retry.wait) {
                retry.wait(attempt);
            } else {
                std::this_thread::sleep_for(retry.pause);
            }
        }
        if (config.WriteValues(entries)) {
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
