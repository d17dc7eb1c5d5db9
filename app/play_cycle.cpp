#include "app/play_cycle.h"

#include <cmath>
#include <cstdio>

#include "app/play_again_rules.h"

namespace tessaly {

PlayCycle::PlayCycle(PlayCycleContext context) : context_(context) {}

void PlayCycle::ResetCycleFlags() {
    clockEnabled_ = false;
    readyForAction_ = true;
}

void PlayCycle::StartTimers() {
    context_.timers.StartTimer(TimerId::Monitor, kMonitorPeriod);
    context_.timers.StartTimer(TimerId::ClockEnable, kClockEnableDelay);
}

void PlayCycle::ToggleAutoPlay() {
    CycleGame& game = context_.game;
    TimerHost& timers = context_.timers;
    // Nobody presses a button on a locked screen; a press in the moment after unlocking ends
    // the pause first, so that the new play clock does not lose the time spent locked.
    if (!autoPlayOn_ && (CheckScreenLock() || !game.FindGameArea())) {
        return;
    }
    autoPlayOn_ = !autoPlayOn_;

    if (autoPlayOn_) {
        // Off the button just pressed, so its hover face does not linger and a held button
        // there is not taken for the user's own hold.
        if (!playHintMode_) {
            const Point cursor = context_.pointer.CursorPos();
            context_.pointer.MoveCursorTo({cursor.x, cursor.y - kCursorLift});
        }
        timers.StartTimer(TimerId::AutoPlayStep, kFirstStepDelay);
        StartPlayTimeLimit();
        playStartTime_ = context_.clock.Now();
        timers.StartTimer(TimerId::PlayClock, kClockPeriod);
    } else {
        playHintMode_ = false;
        timers.StopTimer(TimerId::AutoPlayStep);
        timers.StopTimer(TimerId::PlayTimeLimit);
        timers.StopTimer(TimerId::PlayClock);
    }
    ApplyPlayTimeLimitRule(context_.settings);
    if (autoPlayOn_) {
        CheckInputReaches();
        if (!game.IsGameForeground()) {
            ActivateGame();
        }
        timers.StartTimer(TimerId::KeepGameInFront, kFrontCheckPeriod);
    } else {
        timers.StopTimer(TimerId::KeepGameInFront);
        // Causes that belong to play end with it; the session's own stay.
        SetPause(&PlayPause::gameKeptBehind, false);
        SetPause(&PlayPause::inputDropped, false);
    }
    context_.skin.SetAutoPlayFace(autoPlayOn_);
}

void PlayCycle::StartPlayTimeLimit() {
    const PlayTimeLimitAction action = PlayTimeLimitFor(context_.settings.PlayTime);
    switch (action.kind) {
        case PlayTimeLimitAction::Start:
            context_.timers.StartTimer(TimerId::PlayTimeLimit,
                                       static_cast<std::uint32_t>(action.milliseconds));
            break;
        case PlayTimeLimitAction::Stop:
            context_.timers.StopTimer(TimerId::PlayTimeLimit);
            break;
        case PlayTimeLimitAction::Leave:
            break;
    }
}

void PlayCycle::OnShowHint() {
    if (!context_.game.IsGameLocated() || autoPlayOn_ || !readyForAction_) {
        return;
    }
    const std::string state = ReadAndShow();
    const ActionList actions = context_.game.Decide(state);
    if (context_.game.SearchBusy()) {
        // The hint follows when the search has ended.
        context_.timers.StartTimer(TimerId::HintWait, kSearchPollPeriod);
        return;
    }
    ShowMoves(actions);
}

void PlayCycle::OnPlayHint() {
    if (!context_.game.IsGameLocated() || autoPlayOn_ || !readyForAction_) {
        return;
    }
    playHintStartTick_ = context_.desktop.TickCount();
    playHintMode_ = true;
    ToggleAutoPlay();
    // A press that could not start play must not leave the next AutoPlay press in hint mode.
    if (!autoPlayOn_) {
        playHintMode_ = false;
    }
}

void PlayCycle::MonitorStep() {
    if (!autoPlayOn_) {
        const std::string state = ReadAndShow();
        if (context_.settings.AlwaysHint) {
            const ActionList actions = context_.game.Decide(state);
            ShowMoves(actions);
        }
    }
    // A refused size matters while the user looks on; automatic play never resizes anyway.
    SetStatus(pause_.Any()                         ? PauseText()
              : context_.game.SearchBusy()         ? status_text::kThinking
              : autoPlayOn_                        ? status_text::kPlaying
              : context_.game.BrowserSizeRefused() ? status_text::kBrowserSizeRefused
                                                   : status_text::kMonitoring);
}

void PlayCycle::AutoPlayStep() {
    const std::string state = ReadAndShow();
    if (StopsAtGameOver(context_.settings, state)) {
        ToggleAutoPlay();
        return;
    }
    readyForAction_ = false;
    const ActionList actions = context_.game.Decide(state);
    if (context_.game.SearchBusy()) {
        // Stays not ready until the move has been performed.
        context_.timers.StartTimer(TimerId::MoveWait, kSearchPollPeriod);
        return;
    }
    readyForAction_ = context_.game.PerformActions(actions);
    if (!playHintMode_) {
        return;
    }
    // Play Hint ends after one list that did something, or once it has waited long enough for
    // a screen that offers nothing.
    if (!actions.empty() ||
        context_.desktop.TickCount() - playHintStartTick_ >= kPlayHintPatience) {
        ToggleAutoPlay();
    }
}

bool PlayCycle::CheckScreenLock() {
    SetPause(&PlayPause::screenLocked, context_.desktop.ScreenLocked());
    return pause_.ScreenUnreadable();
}

std::string PlayCycle::ReadAndShow() {
    std::string state = context_.game.ReadScreen();
    context_.statistics.UpdateStatistics(state);
    context_.display.SetState(state);
    return state;
}

void PlayCycle::ShowMoves(std::span<const int> actions) {
    context_.display.SetMoves(actions, context_.game.CurrentMove(), context_.game.DisplayArea());
}

std::string status_text::PageScaleText(double scale) {
    return "Page drawn at " + std::to_string(std::lround(scale * 100.0)) + " %";
}

void PlayCycle::SetStatus(std::string_view text) {
    context_.skin.SetSlotText(SkinLayout::kStatusSlot, text, true);
}

std::uint32_t PlayCycle::StepPeriod() const {
    return static_cast<std::uint32_t>(context_.settings.PlaySpeed) * kStepUnit;
}

std::string PlayCycle::FormatPlayClock(std::chrono::system_clock::duration played) {
    using std::chrono::seconds;
    constexpr long long kSecondsPerDay = 24 * 60 * 60;
    // A clock set back during play shows the time of day the difference falls on.
    long long secondsOfDay = std::chrono::duration_cast<seconds>(played).count() % kSecondsPerDay;
    if (secondsOfDay < 0) {
        secondsOfDay += kSecondsPerDay;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", secondsOfDay / 3600,
                  secondsOfDay / 60 % 60, secondsOfDay % 60);
    return text;
}

}  // namespace tessaly
