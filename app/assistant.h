#pragma once

#include <string>

#include "app/board_display_model.h"
#include "app/board_display_picture.h"
#include "app/bug_report_contents.h"
#include "app/cycle_adapters.h"
#include "app/front_end.h"
#include "app/game_statistics.h"
#include "app/menu_commands.h"
#include "app/play_again_rules.h"
#include "app/play_cycle.h"
#include "app/play_cycle_parts.h"
#include "app/program_places.h"
#include "app/skin_layout.h"
#include "app/startup.h"
#include "app/timer_host.h"
#include "base/random_source.h"
#include "base/resource_registry.h"
#include "board/board_model.h"
#include "config/program_settings.h"
#include "input/mouse.h"
#include "input/wait.h"
#include "platform/desktop.h"
#include "res/program_resources.h"
#include "scrape/glyph_table.h"
#include "screen/action_executor.h"
#include "screen/game_screen.h"
#include "screen/play_mode.h"
#include "solver/engine.h"

namespace tessaly {

// Everything a front end lends the assistant for its whole life.
struct FrontEnd {
    MainWindowHost& window;
    SkinView& skin;
    DisplayView& display;
    WindowPlacement& placement;
    TrayView& tray;
    SoundPlayer& sound;
    WebOpener& web;
    SupportLibrary& support;
    DialogHost& dialogs;
    TimerHost& timers;
    MessagePump& pump;
    // None where every browser is in sight.
    HiddenBrowsersNotice* hiddenBrowsers = nullptr;
};

// The program behind the main window: the screen reader, the solver, the executor and the
// application's models, wired together and driven by the front end's timers, buttons and
// commands. A front end creates one, calls Start once its window exists, and forwards its
// events; everything runs on the user-interface thread.
class Assistant : private StartupHost, private PlayControls, private PlayMode {
  public:
    // The pictures (templates, skin, pointer) and the glyph table are borrowed for the object's
    // life; a program passes the ones it loaded with the user's overrides (see ProgramStart).
    // The settings file and the program folder come from `places`.
    Assistant(Desktop& desktop, FrontEnd frontEnd, const ProgramPlaces& places,
              const WallClock& clock, const ResourceRegistry& pictures = ProgramResources(),
              std::span<const std::int32_t> glyphTable = GlyphTable(),
              ThreadStarter startSearch = StartSearchThread);
    // Stops every timer of the front end, so none calls a destroyed assistant, and waits for a
    // background search still running.
    ~Assistant() override;
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    // The main window's start-up, from the skin to the first timers.
    void Start();

    void OnTimer(TimerId id);
    // A press of one of the four buttons (by its ControlId), or a menu or tray command; false
    // when it is none of them.
    bool OnCommand(int command);
    // Every change of the main window's client size (collapse, the density rule, the user or
    // the window manager): the status line, clock and statistics stay anchored to the bottom.
    // A height of 0 (minimized) changes nothing.
    void OnSize(Size clientSize) { skin_.Resize(clientSize); }
    int OnTrayMessage(int iconId, int mouseMessage) {
        return menu_.HandleTrayMessage(iconId, mouseMessage);
    }
    // The system's minimize command, before the window is minimized.
    void OnMinimize();
    void OnClose() { menu_.OnClose(); }
    // The system's session lock and sleep: play waits, reading nothing, until both are over.
    void OnSessionLocked(bool locked) { cycle_.OnSessionLocked(locked); }
    void OnSuspended(bool suspended) { cycle_.OnSuspended(suspended); }
    // What the board display paints now.
    DisplayPaintPlan PaintDisplay();
    // The same paint carried out: the whole control as one picture of `controlSize`, for the
    // front end to copy to the screen. Each call is one paint and advances the hint's blink, as
    // PaintDisplay does; call one of the two per paint. The picture stays valid until the next
    // call.
    const Image& PaintDisplayPicture(Size controlSize);

    // What a bug report says of the running program now, all but the user's description.
    BugReportContents BugReport() const;

    // Lets a running background search end and takes its result over. For hosts on virtual
    // time, where waiting does not give the search thread any real time.
    void FinishSearch() { engine_.WaitForSearch(); }

    const PlayCycle& Cycle() const { return cycle_; }
    const GameStatistics& Statistics() const { return statistics_; }
    ProgramSettings& Settings() { return settings_; }
    const SkinLayout& Skin() const { return skin_; }
    const BoardDisplayModel& Display() const { return display_; }
    const GameScreen& Screen() const { return screen_; }
    void SetReadingMode(ReadingMode mode) { screen_.SetReadingMode(mode); }
    const BoardModel& Board() const { return board_; }
    const Engine& Solver() const { return engine_; }
    // What the game is read and drawn with.
    const ResourceRegistry& Pictures() const { return pictures_; }

  private:
    // StartupHost: the front end's steps go to the window, the rest are the cycle's.
    void SetWindowIcons() override { frontEnd_.window.SetWindowIcons(); }
    void AttachDisplay() override { frontEnd_.window.AttachDisplay(); }
    void LoadOptionIcons() override { frontEnd_.window.LoadOptionIcons(); }
    void BuildBlankState() override;
    void SeedRandom() override;
    void ResetCycleFlags() override { cycle_.ResetCycleFlags(); }
    void RegisterMainWindow() override { frontEnd_.window.RegisterMainWindow(); }
    void StartTimers() override { cycle_.StartTimers(); }
    Size ClientSize() const override { return frontEnd_.window.ClientSize(); }
    int DensitySum() const override { return frontEnd_.window.DensitySum(); }
    Size SkinBitmapSize() const override { return frontEnd_.window.SkinBitmapSize(); }

    // PlayControls, for the executor.
    // A pause that arrives in the middle of a list drops the rest of it.
    bool AutoPlayOn() const override { return cycle_.Acting(); }
    int PlaySpeed() const override { return settings_.PlaySpeed; }
    bool MayPlayAgain() const override {
        return tessaly::MayPlayAgain(settings_, cycle_.PlayHintMode());
    }

    // PlayMode, for the reader, which is made before the cycle.
    bool AutomaticPlay() const override { return cycle_.AutoPlayOn(); }

    void OnCollapse();
    BugReportSubject BugReportAbout() const;

    Desktop& desktop_;
    FrontEnd frontEnd_;
    ProgramPlaces places_;
    const WallClock& clock_;

    ProgramSettings settings_;
    // The board and the random source outlive the solver, whose destructor waits for a search.
    BoardModel board_;
    RandomSource random_;
    Engine engine_;
    const ResourceRegistry& pictures_;
    GameScreen screen_;
    SkinLayout skin_;
    BoardDisplayModel display_;
    GameStatistics statistics_;
    Mouse mouse_;
    ActionExecutor executor_;
    ScreenGame game_;
    DesktopPointer pointer_;
    PlayCycle cycle_;
    MenuCommands menu_;
    Image displayCanvas_;
};

}  // namespace tessaly
