/*
 * Builds the assistant's parts, wires them to the front end's views and to each other, and routes
 * the front end's timers, commands and paints to them. The parts hold references to one another
 * and use lambdas that call back into this object. Each part is built from members declared above
 * it, so the board and random source exist before the engine, and the screen exists before the
 * statistics and executor. Start runs the startup sequence, which calls back through the
 * StartupHost overrides.
 */
#include "app/assistant.h"

#include <chrono>
#include <utility>

#include "app/collapse.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {

namespace {

// Passed to StartTimer for the one-shot TrayHide timer.
constexpr std::uint32_t kTrayHideDelay = 100;

// The wall clock's whole seconds since its epoch, cut to 32 bits by the cast, used as a seed. Two
// seeds taken within the same second are equal.
std::uint32_t CalendarSeconds(const WallClock& clock) {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(clock.Now().time_since_epoch()).count());
}

}  // namespace

// The seed taken here is replaced by SeedRandom during startup. The statistics lambdas read
// screen_, which is constructed earlier. Reordering the member declarations would hand later parts
// references to objects not yet built.
Assistant::Assistant(Desktop& desktop, FrontEnd frontEnd, const ProgramPlaces& places,
                     const WallClock& clock, const ResourceRegistry& pictures,
                     std::span<const std::int32_t> glyphTable, ThreadStarter startSearch)
    : desktop_(desktop),
      frontEnd_(frontEnd),
      places_(places),
      clock_(clock),
      random_(CalendarSeconds(clock)),
      engine_(board_, random_, std::move(startSearch)),
      pictures_(pictures),
      screen_(desktop, board_, pictures, *this, glyphTable),
      skin_(frontEnd.skin),
      display_(frontEnd.display),
      statistics_(skin_, {.IsGameForeground = [this] { return screen_.IsGameForeground(); },
                          .ReadTokensNumber = [this] { return screen_.ReadTokensNumber(); },
                          .ReadScoreNumber = [this] { return screen_.ReadScoreNumber(); }}),
      mouse_(desktop, random_),
      executor_(desktop, screen_, board_, mouse_, frontEnd.pump, *this),
      game_(screen_, engine_, executor_, board_),
      pointer_(desktop, mouse_, frontEnd.window, frontEnd.placement),
      cycle_({.timers = frontEnd.timers,
              .game = game_,
              .pointer = pointer_,
              .clock = clock,
              .desktop = desktop,
              .skin = skin_,
              .display = display_,
              .statistics = statistics_,
              .settings = settings_,
              .hiddenBrowsers = frontEnd.hiddenBrowsers}),
      menu_({.skin = skin_,
             .placement = frontEnd.placement,
             .tray = frontEnd.tray,
             .dialogs = frontEnd.dialogs,
             .web = frontEnd.web,
             .support = frontEnd.support,
             .settings = settings_,
             .settingsFile = places_.settingsFile,
             .bugReportSubject = [this] { return BugReportAbout(); },
             .settingsChanged = [this] { engine_.NoteSettingsChanged(); }}) {}

// Stops each id in kAllTimers, whether or not it was started. The wait for a running search
// happens afterwards, when engine_ is destroyed, which is still before board_ and random_.
Assistant::~Assistant() {
    for (const TimerId id : kAllTimers) {
        frontEnd_.timers.StopTimer(id);
    }
}

void Assistant::Start() {
    // Built fresh for each call from the current members. RunStartup drives the overrides below in
    // its own order.
    StartupContext context{.host = *this,
                           .skin = skin_,
                           .placement = frontEnd_.placement,
                           .sound = frontEnd_.sound,
                           .settings = settings_,
                           .settingsFile = places_.settingsFile,
                           .programFolder = places_.programFolder};
    RunStartup(context);
}

void Assistant::BuildBlankState() {
    // The reader made its blank state (every slot absent) when it was built, and every read
    // starts from it. The display is not given it: until the first read it keeps its empty
    // state, which shows the felt alone and leaves the hint's blink where it is.
}

// Assigns a whole new source, so the state left by the constructor's seed is dropped.
void Assistant::SeedRandom() {
    random_ = RandomSource(CalendarSeconds(clock_));
}

void Assistant::OnTimer(TimerId id) {
    // TrayHide is stopped before hiding so that it acts only once. Every other timer belongs to
    // the cycle.
    if (id == TimerId::TrayHide) {
        frontEnd_.timers.StopTimer(TimerId::TrayHide);
        menu_.HideToTray();
        return;
    }
    cycle_.OnTimer(id);
}

bool Assistant::OnCommand(int command) {
    // Only the four button ids are handled here. Any other value, including one no ControlId
    // names, goes to the menu, and its answer is returned.
    switch (static_cast<ControlId>(command)) {
        case ControlId::AutoPlay:
            cycle_.OnAutoPlay();
            return true;
        case ControlId::ShowHint:
            cycle_.OnShowHint();
            return true;
        case ControlId::PlayHint:
            cycle_.OnPlayHint();
            return true;
        case ControlId::Collapse:
            OnCollapse();
            return true;
        default:
            return menu_.Execute(command);
    }
}

void Assistant::OnCollapse() {
    ToggleCollapse(skin_, frontEnd_.skin, frontEnd_.placement, cycle_.AutoPlayOn());
}

void Assistant::OnMinimize() {
    // Hidden shortly after, once the system has minimized the window.
    if (settings_.MinimizeToTray) {
        // With MinimizeToTray off, nothing is scheduled and the window stays an ordinary minimized
        // window.
        frontEnd_.timers.StartTimer(TimerId::TrayHide, kTrayHideDelay);
    }
}

DisplayPaintPlan Assistant::PaintDisplay() {
    // The play area passed is the rectangle of the picture the screen last captured, which matches
    // the miniature that will be drawn.
    return display_.Paint(settings_.AlwaysHint, screen_.DisplayImage().area);
}

const Image& Assistant::PaintDisplayPicture(Size controlSize) {
    // Goes through PaintDisplay, so the plan and the blink step are the same as a bare
    // PaintDisplay call. The pictures are looked up again on every paint.
    const DisplayPaintPlan plan = PaintDisplay();
    PaintBoardDisplay(displayCanvas_, controlSize, plan,
                      {.skin = pictures_.Find(BoardDisplayModel::kSkinId),
                       .pointer = pictures_.Find(BoardDisplayModel::kPointerId),
                       .slotImages = screen_.SlotImages(),
                       .playArea = screen_.DisplayImage().picture});
    return displayCanvas_;
}

BugReportContents Assistant::BugReport() const {
    return {.diagnosticLine = skin_.SlotText(SkinLayout::kScreenInfoSlot),
            .stateString = screen_.StateString(),
            .recentEvents = Diagnostics().Lines(),
            .settingsFile = places_.settingsFile,
            .lastFrame = screen_.CurrentFrame()};
}

BugReportSubject Assistant::BugReportAbout() const {
    // Without a located game, the layout code is 0 and the origin keeps its default.
    if (!screen_.IsGameLocated()) {
        return {.layoutCode = 0, .browserWindow = screen_.BrowserWindow()};
    }
    return {.layoutCode = screen_.LayoutCode(),
            .origin = screen_.GetOrigin(),
            .browserWindow = screen_.BrowserWindow()};
}

}  // namespace tessaly
