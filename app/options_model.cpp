#include "app/options_model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/program_path.h"

namespace tessaly {

OptionsModel::OptionsModel(ProgramSettings& settings, CConfig config)
    : config_(std::move(config)),
      alwaysOnTop_(settings.AlwaysOnTop),
      alwaysHint_(settings.AlwaysHint),
      minimizeToTray_(settings.MinimizeToTray),
      alwaysPlayAgain_(settings.AlwaysPlayAgain),
      playSoundOnStart_(settings.PlaySoundOnStart),
      soundFile_(settings.SoundFile) {
    if (settings.PlayTime >= 0 && settings.PlayTime < std::ssize(kPlayTimeItems)) {
        playTimeSelection_ = settings.PlayTime;
    }
    // The one change the dialog makes to the record itself, kept even on Cancel.
    if (settings.PlaySpeed < kFastestSpeed || settings.PlaySpeed > kSlowestSpeed) {
        settings.PlaySpeed = kFastestSpeed;
    }
    speed_ = settings.PlaySpeed;
    ApplyRules();
}

void OptionsModel::ClickPlaySoundOnStart(bool ticked) {
    playSoundOnStart_ = ticked;
    soundControlsEnabled_ = ticked;
}

void OptionsModel::ClickAlwaysPlayAgain(bool ticked) {
    const bool wasTicked = alwaysPlayAgain_;
    alwaysPlayAgain_ = ticked;
    playTimeListEnabled_ = ticked;
    // Without playing again there is no time limit to keep.
    if (wasTicked && !ticked) {
        playTimeSelection_ = kNeverStop;
    }
}

void OptionsModel::SelectPlayTime(std::int32_t index) {
    playTimeSelection_ = index;
    alwaysPlayAgain_ = true;
}

void OptionsModel::MoveSpeedSlider(std::int32_t position) {
    speed_ = std::clamp(position, kFastestSpeed, kSlowestSpeed);
}

void OptionsModel::PlaySound(SoundPlayer& player, std::string_view programFolder) const {
    if (soundFile_.empty()) {
        return;
    }
    player.PlayOnce(ResolveProgramPath(programFolder, soundFile_));
}

void OptionsModel::Default() {
    alwaysHint_ = true;
    minimizeToTray_ = false;
    alwaysOnTop_ = true;
    alwaysPlayAgain_ = true;
    playTimeSelection_ = kNeverStop;
    playSoundOnStart_ = false;
    soundFile_ = kDefaultSoundFile;
    speed_ = kFastestSpeed;
    ApplyRules();
}

void OptionsModel::Ok() {
    ProgramSettings values;
    values.PlaySpeed = speed_;
    values.AlwaysHint = alwaysHint_;
    values.MinimizeToTray = minimizeToTray_;
    values.AlwaysOnTop = alwaysOnTop_;
    values.AlwaysPlayAgain = alwaysPlayAgain_;
    values.PlayTime = playTimeSelection_;
    values.PlaySoundOnStart = playSoundOnStart_;
    values.SoundFile = soundFile_;
    saved_ = SaveSettings(config_, values);
    chosen_ = values;
    result_ = Result::Ok;
}

void OptionsModel::Cancel() {
    result_ = Result::Cancel;
}

std::string OptionsModel::SpeedCaption() const {
    return "Play Speed        " + std::to_string(speed_) + "  ";
}

void OptionsModel::ApplyRules() {
    ClickPlaySoundOnStart(playSoundOnStart_);
    ClickAlwaysPlayAgain(alwaysPlayAgain_);
}

}  // namespace tessaly
