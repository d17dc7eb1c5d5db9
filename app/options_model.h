#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "config/config.h"
#include "config/program_settings.h"

namespace tessaly {

// The rules of the "Program options" dialog, without the dialog. The front end shows what this
// holds, forwards every user edit to it and, after each call, shows it again (enabled states,
// selection and the speed caption included). A new model is made for every opening.
//
// The model never changes the settings record, with one exception: an out-of-range speed is
// corrected in the record when the dialog opens, whatever way the dialog ends. OK writes the
// settings file; the caller then reloads the record.
class OptionsModel {
  public:
    static constexpr std::int32_t kNoSelection = -1;
    static constexpr std::int32_t kNeverStop = 6;
    static constexpr std::int32_t kSlowestSpeed = 10;
    static constexpr std::int32_t kFastestSpeed = 1;
    static constexpr std::array<std::string_view, 7> kPlayTimeItems = {
        "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
    static constexpr std::string_view kDefaultSoundFile = "Quenlo.wav";
    // For the file-open dialog of the browse button.
    static constexpr std::string_view kBrowseExtension = "wav";
    static constexpr std::string_view kBrowseInitialName = "*.wav";

    enum class Result { Open, Ok, Cancel };

    // Opens the dialog on the record; the settings file is written through `config` on OK only.
    OptionsModel(ProgramSettings& settings, CConfig config);
    virtual ~OptionsModel() = default;
    OptionsModel(const OptionsModel&) = delete;
    OptionsModel& operator=(const OptionsModel&) = delete;

    // Check boxes without rules of their own.
    void SetAlwaysOnTop(bool ticked) { alwaysOnTop_ = ticked; }
    void SetAlwaysHint(bool ticked) { alwaysHint_ = ticked; }
    void SetMinimizeToTray(bool ticked) { minimizeToTray_ = ticked; }
    // The edit box, typed into or filled by the browse button's file dialog.
    void SetSoundFile(std::string_view text) { soundFile_ = text; }

    // The start-up-sound box: its edit box and both sound buttons follow it.
    void ClickPlaySoundOnStart(bool ticked);
    // The always-play-again box: the play-time list follows it; unticking it selects
    // "Never Stop".
    void ClickAlwaysPlayAgain(bool ticked);
    // Any choice in the play-time list ticks always-play-again.
    void SelectPlayTime(std::int32_t index);
    // The slider's position, kept to the slider's range 1 (fast) to 10 (slow).
    void MoveSpeedSlider(std::int32_t position);

    // The play button: the sound file seen from the program folder, played once. An empty
    // text plays nothing.
    void PlaySound(SoundPlayer& player, std::string_view programFolder) const;
    // Back to the program's defaults; nothing is written until OK.
    void Default();
    // Writes the dialog's eight values to the settings file and closes with OK; whether the
    // file took them is Saved().
    void Ok();
    // Closes with Cancel; nothing is written.
    void Cancel();

    bool AlwaysOnTop() const { return alwaysOnTop_; }
    bool AlwaysHint() const { return alwaysHint_; }
    bool MinimizeToTray() const { return minimizeToTray_; }
    bool AlwaysPlayAgain() const { return alwaysPlayAgain_; }
    bool PlaySoundOnStart() const { return playSoundOnStart_; }
    const std::string& SoundFile() const { return soundFile_; }
    // The selected item of the play-time list, kNoSelection when none is selected.
    std::int32_t PlayTimeSelection() const { return playTimeSelection_; }
    std::int32_t SpeedSliderPosition() const { return speed_; }
    // The caption of the "Play Speed" group box, showing the slider's position.
    std::string SpeedCaption() const;

    bool PlayTimeListEnabled() const { return playTimeListEnabled_; }
    // The sound file's edit box and its play and browse buttons.
    bool SoundControlsEnabled() const { return soundControlsEnabled_; }

    Result result() const { return result_; }
    // After OK: whether the settings file took the values, and the values themselves, for a
    // caller that must keep them without the file.
    bool Saved() const { return saved_; }
    const ProgramSettings& Chosen() const { return chosen_; }

  private:
    void ApplyRules();

    CConfig config_;
    ProgramSettings chosen_;
    bool saved_ = false;
    bool alwaysOnTop_ = false;
    bool alwaysHint_ = false;
    bool minimizeToTray_ = false;
    bool alwaysPlayAgain_ = false;
    bool playSoundOnStart_ = false;
    std::string soundFile_;
    std::int32_t playTimeSelection_ = kNoSelection;
    std::int32_t speed_ = kFastestSpeed;
    bool playTimeListEnabled_ = false;
    bool soundControlsEnabled_ = false;
    Result result_ = Result::Open;
};

}  // namespace tessaly
