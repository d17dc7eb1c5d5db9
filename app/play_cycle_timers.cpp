#include <optional>
#include <string>

#include "app/play_again_rules.h"
#include "app/play_cycle.h"
#include "app/session_kind.h"
#include "app/support_library.h"

namespace tessaly {

void PlayCycle::OnTimer(TimerId id) {
    switch (id) {
        case TimerId::Monitor:
            OnMonitor();
            break;
        case TimerId::AutoPlayStep:
            OnAutoPlayStep();
            break;
        case TimerId::PlayTimeLimit:
            OnPlayTimeLimit();
            break;
        case TimerId::PlayClock:
            OnPlayClock();
            break;
        case TimerId::ClockEnable:
            OnClockEnable();
            break;
        case TimerId::KeepGameInFront:
            OnKeepGameInFront();
            break;
        case TimerId::HintWait:
            OnHintWait();
            break;
        case TimerId::MoveWait:
            OnMoveWait();
            break;
        case TimerId::TrayHide:
            // The tray belongs to the menu commands; the assistant answers this one.
            break;
    }
}

bool PlayCycle::BugReportOpen() const {
    // While the user writes a bug report the game is left as the report describes it.
    const Desktop& desktop = context_.desktop;
    for (const WindowHandle window : desktop.TopLevelWindows()) {
        if (desktop.GetWindowClass(window) == SupportLibrary::kBugReportWindowClass &&
            desktop.GetWindowTitle(window) == SupportLibrary::kBugReportWindowTitle) {
            return true;
        }
    }
    return false;
}

void PlayCycle::OnMonitor() {
    CycleGame& game = context_.game;
    context_.timers.StopTimer(TimerId::Monitor);
    if (CheckScreenLock()) {
        // A locked or sleeping screen captures as black or not at all: never read it as a game.
        SetStatus(PauseText());
    } else if (!BugReportOpen()) {
        if (game.IsGameLocated() || game.FindGameArea()) {
            MonitorStep();
        } else if (!game.HasBrowserWindow()) {
            ReportNoBrowser();
        } else if (!game.IsGameLocated()) {
            const std::optional<double> scale = game.PageDrawnAtScale();
            if (scale && !game.BrowserSettling()) {
                SetStatus(status_text::PageScaleText(*scale));
            } else {
                SetStatus(game.BrowserSettling()      ? status_text::kSearchingSettling
                          : game.BrowserSizeRefused() ? status_text::kBrowserSizeRefused
                                                      : status_text::kSearching);
            }
        }
    }
    context_.timers.StartTimer(TimerId::Monitor, kMonitorPeriod);
}

void PlayCycle::ReportNoBrowser() {
    HiddenBrowsersNotice* notice = context_.hiddenBrowsers;
    if (notice == nullptr || !notice->BrowsersMayBeHidden()) {
        SetStatus(status_text::kGameNotFound);
        return;
    }
    SetStatus(kBrowsersHiddenStatus);
    if (!hiddenBrowsersExplained_) {
        hiddenBrowsersExplained_ = true;
        notice->ShowExplanation();
    }
}

void PlayCycle::OnAutoPlayStep() {
    context_.timers.StopTimer(TimerId::AutoPlayStep);
    if (CheckScreenLock()) {
        // Play goes on where it stood once the screen is back.
        context_.timers.StartTimer(TimerId::AutoPlayStep, StepPeriod());
        return;
    }
    if (readyForAction_ && CheckInputReaches() && !pause_.Any()) {
        AutoPlayStep();
    }
    // A lost browser ends play; the monitor then reports the game missing.
    if (!context_.game.HasBrowserWindow() && autoPlayOn_) {
        ToggleAutoPlay();
    }
    if (holdDetector_.Check(context_.pointer, autoPlayOn_, context_.desktop.TickCount())) {
        ToggleAutoPlay();
    }
    if (autoPlayOn_) {
        context_.timers.StartTimer(TimerId::AutoPlayStep, StepPeriod());
    }
}

void PlayCycle::OnPlayTimeLimit() {
    context_.timers.StopTimer(TimerId::PlayTimeLimit);
    PlayTimeRanOut(context_.settings);
}

void PlayCycle::OnPlayClock() {
    if (clockEnabled_ && !pause_.Any()) {
        context_.skin.SetSlotText(SkinLayout::kClockSlot,
                                  FormatPlayClock(context_.clock.Now() - playStartTime_), true);
    }
}

void PlayCycle::OnClockEnable() {
    context_.timers.StopTimer(TimerId::ClockEnable);
    clockEnabled_ = true;
}

void PlayCycle::OnKeepGameInFront() {
    TimerHost& timers = context_.timers;
    timers.StopTimer(TimerId::KeepGameInFront);
    if (CheckScreenLock()) {
        timers.StartTimer(TimerId::KeepGameInFront, kFrontCheckPeriod);
        return;
    }
    // Refused once, the request is not repeated (each refusal flashes the browser's taskbar
    // button); the user bringing the game to the front is what ends this pause.
    if (pause_.gameKeptBehind) {
        SetPause(&PlayPause::gameKeptBehind, !context_.game.IsGameForeground());
        timers.StartTimer(TimerId::KeepGameInFront, kFrontCheckPeriod);
        return;
    }
    // The user's own drag or click is never interrupted by pulling the game forward.
    if (context_.game.IsGameForeground() || context_.pointer.PrimaryButtonDown()) {
        timers.StartTimer(TimerId::KeepGameInFront, kFrontCheckPeriod);
        return;
    }
    // The first loss gets a grace period, in case the user is only looking elsewhere.
    if (frontWait_) {
        ActivateGame();
        frontWait_ = false;
        timers.StartTimer(TimerId::KeepGameInFront, kFrontCheckPeriod);
    } else {
        frontWait_ = true;
        timers.StartTimer(TimerId::KeepGameInFront, kFrontGracePeriod);
    }
}

void PlayCycle::OnHintWait() {
    CycleGame& game = context_.game;
    if (game.PollSearch()) {
        return;
    }
    context_.timers.StopTimer(TimerId::HintWait);
    const std::string state = game.ReadScreen();
    if (game.CurrentMove().From().IsValid()) {
        context_.display.SetState(state);
        const int move[] = {kMoveAction};
        ShowMoves(move);
    }
}

void PlayCycle::OnMoveWait() {
    CycleGame& game = context_.game;
    if (game.PollSearch()) {
        return;
    }
    context_.timers.StopTimer(TimerId::MoveWait);
    // Read again so the reader's rectangles and board are those of the screen now showing.
    game.ReadScreen();
    if (game.CurrentMove().From().IsValid()) {
        if (Acting()) {
            const int move[] = {kMoveAction};
            game.PerformActions(move);
        }
        if (playHintMode_) {
            ToggleAutoPlay();
        }
    }
    readyForAction_ = true;
    if (autoPlayOn_) {
        context_.timers.StartTimer(TimerId::AutoPlayStep, StepPeriod());
    }
}

}  // namespace tessaly
