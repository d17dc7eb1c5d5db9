#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/skin_layout.h"
#include "base/geometry.h"
#include "config/program_settings.h"

namespace tessaly {

// The steps of the main window's start-up, in the order they run.
enum class StartupStep {
    InitializeSkin,      // expanded, slot areas, first button faces
    SetWindowIcons,      // front end: icon 128 as large and small icon
    AttachDisplay,       // front end: the board display on control 1009
    LoadOptionIcons,     // front end: icons 134 and 133 at 16 x 16 for the options dialog
    BuildBlankState,     // play cycle: the reader's 31 "." that every read starts from
    SeedRandom,          // play cycle: from the calendar time in seconds
    LoadSettings,        // the settings record from the settings file
    ApplyAlwaysOnTop,    // top-most and in front, or explicitly not top-most
    PlayStartupSound,    // the sound file once, without waiting
    ResetCycleFlags,     // play cycle: the clock not yet enabled, ready for action
    ShowGamesCounter,    // "Games: 0"
    RegisterMainWindow,  // front end: the main window's handle and the tray-icon record
    LayOutButtons,       // the four buttons at their places
    AdaptToDensity,      // the density rule
    StartTimers,         // play cycle: monitor (500 ms) and clock enable (one minute)
};

inline constexpr std::array kStartupOrder = {
    StartupStep::InitializeSkin,  StartupStep::SetWindowIcons,   StartupStep::AttachDisplay,
    StartupStep::LoadOptionIcons, StartupStep::BuildBlankState,  StartupStep::SeedRandom,
    StartupStep::LoadSettings,    StartupStep::ApplyAlwaysOnTop, StartupStep::PlayStartupSound,
    StartupStep::ResetCycleFlags, StartupStep::ShowGamesCounter, StartupStep::RegisterMainWindow,
    StartupStep::LayOutButtons,   StartupStep::AdaptToDensity,   StartupStep::StartTimers,
};

// The steps of start-up that belong to the front end and the play cycle, and what start-up
// needs to know from them.
class StartupHost {
  public:
    virtual ~StartupHost() = default;
    virtual void SetWindowIcons() = 0;
    virtual void AttachDisplay() = 0;
    virtual void LoadOptionIcons() = 0;
    virtual void BuildBlankState() = 0;
    virtual void SeedRandom() = 0;
    virtual void ResetCycleFlags() = 0;
    virtual void RegisterMainWindow() = 0;
    virtual void StartTimers() = 0;

    virtual Size ClientSize() const = 0;
    // The screen's horizontal plus vertical logical pixels per inch, as the window's
    // coordinates have them: a front end that draws the whole window scaled to the screen's
    // density (Win32) reports the standard 192, and the density rule leaves its window alone.
    virtual int DensitySum() const = 0;
    // The pixel size of the skin picture (156).
    virtual Size SkinBitmapSize() const = 0;
};

// The density rule's layout for screens denser than the standard 96 pixels per inch.
struct DensityLayout {
    Bounds display;
    Size window;
    friend bool operator==(const DensityLayout&, const DensityLayout&) = default;
};

// Nothing for a density sum below 194 (192 is the standard 96 + 96); otherwise the board
// display at (8, 11), 220 x 180, and the window 1.03 times the skin's width and 1.18, 1.21 or
// 1.39 times its height (sums below 242, below 290, from 290 up).
std::optional<DensityLayout> DensityLayoutFor(int densitySum, Size skinSize);

// Where start-up places the four buttons, in client pixels.
Bounds StartupButtonBounds(ControlId button);

// Everything start-up needs to run the steps of its own.
struct StartupContext {
    StartupHost& host;
    SkinLayout& skin;
    WindowPlacement& placement;
    SoundPlayer& sound;
    ProgramSettings& settings;
    std::filesystem::path settingsFile;
    // A relative start-up sound is found from here, as the options dialog's Play button finds
    // it, wherever the settings file lives.
    std::string programFolder;
};

// Runs start-up step by step in kStartupOrder.
void RunStartup(StartupContext& context);
void RunStartupStep(StartupContext& context, StartupStep step);

}  // namespace tessaly
