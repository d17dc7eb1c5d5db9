#pragma once

#include <array>
#include <cstdint>

namespace tessaly {

// The main window's timers. Each id stands for one job of the play cycle; 111 is not used.
enum class TimerId : int {
    TrayHide = 103,         // once, shortly after a minimize into the tray
    Monitor = 104,          // finds the game, keeps the status line and display current
    AutoPlayStep = 105,     // one read-decide-act step of automatic play
    PlayTimeLimit = 106,    // once, when the chosen play time has run out
    PlayClock = 107,        // the play clock, every second while automatic play runs
    ClockEnable = 108,      // once, a minute after start: the play clock may show
    KeepGameInFront = 109,  // brings the game back in front while automatic play runs
    HintWait = 110,         // polls a background search for Show Hint
    MoveWait = 112,         // polls a background search for automatic play
};

// Every timer above, for whoever must be sure that none is left running.
inline constexpr std::array kAllTimers = {
    TimerId::TrayHide,        TimerId::Monitor,   TimerId::AutoPlayStep,
    TimerId::PlayTimeLimit,   TimerId::PlayClock, TimerId::ClockEnable,
    TimerId::KeepGameInFront, TimerId::HintWait,  TimerId::MoveWait};

// Window timers of the front end's main window: a started timer calls the play cycle back on
// the user-interface thread after its period, and again after each further period, until it is
// stopped. Starting a running timer restarts its period; stopping a stopped one is harmless.
class TimerHost {
  public:
    virtual ~TimerHost() = default;
    virtual void StartTimer(TimerId id, std::uint32_t milliseconds) = 0;
    virtual void StopTimer(TimerId id) = 0;
};

}  // namespace tessaly
