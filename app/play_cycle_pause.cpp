#include "app/play_cycle.h"

namespace tessaly {

void PlayCycle::SetPause(bool PlayPause::*cause, bool on) {
    if (pause_.*cause == on) {
        return;
    }
    const bool wasPaused = pause_.Any();
    pause_.*cause = on;
    if (!wasPaused) {
        pauseStarted_ = context_.clock.Now();
    } else if (!pause_.Any() && autoPlayOn_) {
        // The play clock counts play, not the time spent waiting.
        playStartTime_ += context_.clock.Now() - pauseStarted_;
    }
    if (pause_.Any()) {
        SetStatus(PauseText());
    } else if (autoPlayOn_) {
        SetStatus(status_text::kPlaying);
    }
}

std::string_view PlayCycle::PauseText() const {
    // The cause the user can do least about first: it is the one that must end first.
    if (pause_.suspended) {
        return status_text::kPausedAsleep;
    }
    if (pause_.sessionLocked) {
        return status_text::kPausedLocked;
    }
    if (pause_.screenLocked) {
        return status_text::kScreenLocked;
    }
    if (pause_.inputDropped) {
        return status_text::kPausedElevated;
    }
    if (pause_.gameKeptBehind) {
        return status_text::kPausedBehind;
    }
    return {};
}

void PlayCycle::ActivateGame() {
    // Windows refuses a program in the background the foreground, silently but for a flashing
    // taskbar button; playing on would click whatever covers the game.
    SetPause(&PlayPause::gameKeptBehind, !context_.game.ActivateGameWindow());
}

bool PlayCycle::CheckInputReaches() {
    const bool reaches = !context_.game.HasBrowserWindow() || context_.game.GameTakesInput();
    SetPause(&PlayPause::inputDropped, !reaches);
    return reaches;
}

}  // namespace tessaly
