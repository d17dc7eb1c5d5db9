/*
 * Drives the main window's start-up. RunStartup walks kStartupOrder and hands each step to
 * RunStartupStep, which either forwards it to the host or works on the skin, placement, sound
 * player and settings held in the StartupContext. The order matters because later steps read what
 * earlier ones left: ApplyAlwaysOnTop and PlayStartupSound read the record that LoadSettings
 * stores, and AdaptToDensity corrects slot areas that InitializeSkin computed. DensityLayoutFor
 * and StartupButtonBounds are pure helpers for the placement steps.
 */
#include "app/startup.h"

#include "app/window_resources.h"
#include "config/config.h"
#include "config/program_path.h"

namespace tessaly {

namespace {

constexpr int kFirstDenseSum = 194;
constexpr int kDenserSum = 242;
constexpr int kDensestSum = 290;
constexpr double kWidthFactor = 1.03;

}  // namespace

std::optional<DensityLayout> DensityLayoutFor(int densitySum, Size skinSize) {
    if (densitySum < kFirstDenseSum) {
        return std::nullopt;
    }
    // Only the height factor depends on the band; the width factor is the same in every band.
    // Example: a sum of 240 with a 227 x 328 skin is below 242 and so picks 1.18, giving a window
    // of 233 x 387, because the casts truncate 233.81 and 387.04 toward zero.
    const double heightFactor = densitySum < kDenserSum    ? 1.18
                                : densitySum < kDensestSum ? 1.21
                                                           : 1.39;
    return DensityLayout{
        Bounds{8, 11, 220, 180},
        Size{static_cast<int>(skinSize.width * kWidthFactor),
             static_cast<int>(skinSize.height * heightFactor)},
    };
}

Bounds StartupButtonBounds(ControlId button) {
    for (const MainWindowControl& control : MainWindowLayout::Buttons()) {
        if (control.id == button) {
            return control.bounds;
        }
    }
    // A control missing from the main window's button table gets an all-zero rectangle.
    return {};
}

void RunStartupStep(StartupContext& context, StartupStep step) {
    StartupHost& host = context.host;
    switch (step) {
        case StartupStep::InitializeSkin:
            context.skin.Initialize(host.ClientSize());
            break;
        case StartupStep::SetWindowIcons:
            host.SetWindowIcons();
            break;
        case StartupStep::AttachDisplay:
            host.AttachDisplay();
            break;
        case StartupStep::LoadOptionIcons:
            host.LoadOptionIcons();
            break;
        case StartupStep::BuildBlankState:
            host.BuildBlankState();
            break;
        case StartupStep::SeedRandom:
            host.SeedRandom();
            break;
        case StartupStep::LoadSettings:
            // Assigns through the context's reference, so the caller's ProgramSettings object
            // holds the loaded values afterwards.
            context.settings = LoadSettings(CConfig::AtFile(context.settingsFile));
            break;
        case StartupStep::ApplyAlwaysOnTop:
            if (context.settings.AlwaysOnTop) {
                context.placement.BringToForeground();
                context.placement.SetTopmost(true);
            } else {
                // Not top-most is set explicitly, so the window follows the setting rather than
                // keeping whatever state it had.
                context.placement.SetTopmost(false);
            }
            break;
        case StartupStep::PlayStartupSound:
            // An empty file name skips the sound even with the option on. A relative name is
            // resolved against the program folder, not the settings file's folder.
            if (context.settings.PlaySoundOnStart && !context.settings.SoundFile.empty()) {
                context.sound.PlayOnce(
                    ResolveProgramPath(context.programFolder, context.settings.SoundFile));
            }
            break;
        case StartupStep::ResetCycleFlags:
            host.ResetCycleFlags();
            break;
        case StartupStep::ShowGamesCounter:
            context.skin.SetSlotText(SkinLayout::kGamesSlot, "Games: 0", true);
            break;
        case StartupStep::RegisterMainWindow:
            host.RegisterMainWindow();
            break;
        case StartupStep::LayOutButtons:
            for (const ControlId button : {ControlId::ShowHint, ControlId::PlayHint,
                                           ControlId::AutoPlay, ControlId::Collapse}) {
                context.placement.MoveControl(button, StartupButtonBounds(button));
            }
            break;
        case StartupStep::AdaptToDensity:
            if (const std::optional<DensityLayout> layout =
                    DensityLayoutFor(host.DensitySum(), host.SkinBitmapSize())) {
                context.placement.MoveControl(ControlId::Display, layout->display);
                // The size before the resize is kept so that the growth can be added to the client
                // size. Example: a window going from 240 x 360 to 233 x 387 changes the client
                // area by -7 x +27.
                const Size before = context.placement.WindowSize();
                context.placement.ResizeWindow(layout->window);
                // The frame keeps its size, so the client area grows by as much as the window;
                // the text slots follow at once, and again at the front end's size event.
                const Size client = context.skin.ClientSize();
                context.skin.Resize({client.width + layout->window.width - before.width,
                                     client.height + layout->window.height - before.height});
            }
            break;
        case StartupStep::StartTimers:
            host.StartTimers();
            break;
    }
}

void RunStartup(StartupContext& context) {
    for (const StartupStep step : kStartupOrder) {
        RunStartupStep(context, step);
    }
}

}  // namespace tessaly
