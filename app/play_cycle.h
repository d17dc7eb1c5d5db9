#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/board_display_model.h"
#include "app/game_statistics.h"
#include "app/hold_detector.h"
#include "app/play_cycle_parts.h"
#include "app/skin_layout.h"
#include "app/timer_host.h"
#include "config/program_settings.h"
#include "platform/desktop.h"
#include "screen/play_mode.h"

namespace tessaly {

// The status line's texts.
namespace status_text {
inline constexpr std::string_view kGameNotFound = "Game Not Found";
inline constexpr std::string_view kSearching = "Searching for game area";
inline constexpr std::string_view kSearchingSettling = "searching for game area";
inline constexpr std::string_view kMonitoring = "Monitoring game...";
inline constexpr std::string_view kPlaying = "Playing...";
inline constexpr std::string_view kThinking = "Thinking...";
// The window manager keeps the browser at a size other than the game's; the log says more.
inline constexpr std::string_view kBrowserSizeRefused = "Browser size refused";
inline constexpr std::string_view kPausedAsleep = "Paused: computer asleep";
inline constexpr std::string_view kPausedLocked = "Paused: session locked";
inline constexpr std::string_view kPausedElevated = "Paused: browser runs as administrator";
inline constexpr std::string_view kPausedBehind = "Paused: game held behind; click it";
inline constexpr std::string_view kScreenLocked = "Paused: screen locked";
// The game seen drawn at another size than its own, which it is not read at: "Page drawn at
// 175 %", the scale in whole percent.
std::string PageScaleText(double scale);
}  // namespace status_text

// Why automatic play waits while it stays switched on. Each cause is set and cleared by its own
// event; play goes on when none is left.
struct PlayPause {
    // The system refused to bring the game to the front (Windows' foreground lock): clicks
    // would land on whatever covers it. Cleared when the game is in front again.
    bool gameKeptBehind = false;
    // The browser runs at a higher integrity level (as administrator): the system drops our
    // input while reporting it sent.
    bool inputDropped = false;
    // The session is locked (the secure desktop shows) or the machine sleeps: nothing on the
    // screen can be read. Both come as the system's notifications.
    bool sessionLocked = false;
    bool suspended = false;
    // The desktop reports its screen locked or its screen saver running (X11 has no
    // notification for it; the play cycle asks on each tick).
    bool screenLocked = false;

    bool Any() const { return gameKeptBehind || inputDropped || ScreenUnreadable(); }
    bool ScreenUnreadable() const { return sessionLocked || suspended || screenLocked; }
    friend bool operator==(const PlayPause&, const PlayPause&) = default;
};

// Where browsers the user starts can be out of the program's sight (a Wayland session, where
// they open windows no X11 client can see), the status line says so instead of
// "Game Not Found", and the user is told once a run what works there.
class HiddenBrowsersNotice {
  public:
    virtual ~HiddenBrowsersNotice() = default;
    // Whether a browser the user started may be there unseen, right now.
    virtual bool BrowsersMayBeHidden() const = 0;
    // Shows the explanation; may return before the user has read it.
    virtual void ShowExplanation() = 0;
};

// Everything the play cycle works with. All of it is used on the user-interface thread only.
struct PlayCycleContext {
    TimerHost& timers;
    CycleGame& game;
    CyclePointer& pointer;
    const WallClock& clock;
    // The tick count, and the top-level windows for the bug-report dialog.
    const Desktop& desktop;
    SkinLayout& skin;
    BoardDisplayModel& display;
    GameStatistics& statistics;
    ProgramSettings& settings;
    // None where every browser is in sight (an X11 session, Windows).
    HiddenBrowsersNotice* hiddenBrowsers = nullptr;
};

// The program's main loop, made of the main window's timers: the monitor finds the game and
// keeps the status line and the board display current; automatic play reads, decides and acts
// once a step at the user's pace; smaller timers enforce the play-time limit, run the play
// clock, keep the game in front and wait for the solver's background search. The three action
// buttons start and stop it.
//
// Handlers run inside the executor's pumping waits as well, so every handler leaves the flags
// consistent before it calls anything that may pump.
class PlayCycle : public PlayMode {
  public:
    static constexpr std::uint32_t kMonitorPeriod = 500;
    static constexpr std::uint32_t kFirstStepDelay = 500;
    static constexpr std::uint32_t kStepUnit = 301;  // times PlaySpeed
    static constexpr std::uint32_t kClockPeriod = 1000;
    static constexpr std::uint32_t kClockEnableDelay = 60000;
    static constexpr std::uint32_t kFrontCheckPeriod = 500;
    static constexpr std::uint32_t kFrontGracePeriod = 3000;
    static constexpr std::uint32_t kSearchPollPeriod = 20;
    static constexpr std::uint32_t kPlayHintPatience = 3000;
    static constexpr int kCursorLift = 25;

    explicit PlayCycle(PlayCycleContext context);
    ~PlayCycle() override = default;
    PlayCycle(const PlayCycle&) = delete;
    PlayCycle& operator=(const PlayCycle&) = delete;

    // Start-up: the clock not yet enabled, ready for action; then the monitor and the clock's
    // one-minute delay.
    void ResetCycleFlags();
    void StartTimers();

    void OnTimer(TimerId id);
    void OnAutoPlay() { ToggleAutoPlay(); }
    void OnShowHint();
    void OnPlayHint();
    void ToggleAutoPlay();

    bool AutomaticPlay() const override { return autoPlayOn_; }
    bool AutoPlayOn() const { return autoPlayOn_; }
    bool PlayHintMode() const { return playHintMode_; }
    bool ReadyForAction() const { return readyForAction_; }
    bool ClockEnabled() const { return clockEnabled_; }

    // The system's session and power notifications. Meanwhile the cycle reads nothing and acts
    // on nothing, and the play clock stops; automatic play goes on where it was once both have
    // ended.
    void OnSessionLocked(bool locked) { SetPause(&PlayPause::sessionLocked, locked); }
    void OnSuspended(bool suspended) { SetPause(&PlayPause::suspended, suspended); }
    const PlayPause& Pause() const { return pause_; }
    // Automatic play is on and nothing holds it: what the executor may act on. The screen's lock
    // is asked afresh, so that an action list stops at the moment of the lock: the input would
    // wake the screen.
    bool Acting() const { return autoPlayOn_ && !pause_.Any() && !context_.desktop.ScreenLocked(); }

    // The play clock's text for a time played: hours of the day, so it starts again at
    // 00:00:00 after 24 hours.
    static std::string FormatPlayClock(std::chrono::system_clock::duration played);

  private:
    void StartPlayTimeLimit();
    void MonitorStep();
    void AutoPlayStep();
    // The board display follows one read; every read also feeds the statistics.
    std::string ReadAndShow();
    void ShowMoves(std::span<const int> actions);
    void SetStatus(std::string_view text);
    std::uint32_t StepPeriod() const;
    bool BugReportOpen() const;
    // Follows the screen's lock (a screen locker or the screen saver, which the desktop is asked
    // for) into and out of the pause; true while the screen cannot be read.
    bool CheckScreenLock();
    // Sets one cause of a pause; the play clock leaves out the time paused, and the status line
    // says why play waits.
    void SetPause(bool PlayPause::*cause, bool on);
    std::string_view PauseText() const;
    // Brings the game forward, pausing when the system refuses.
    void ActivateGame();
    // Pauses while the browser would drop our input; true when play may act.
    bool CheckInputReaches();
    // The status line while no browser window is found.
    void ReportNoBrowser();

    void OnMonitor();
    void OnAutoPlayStep();
    void OnPlayTimeLimit();
    void OnPlayClock();
    void OnClockEnable();
    void OnKeepGameInFront();
    void OnHintWait();
    void OnMoveWait();

    PlayCycleContext context_;
    bool autoPlayOn_ = false;
    bool playHintMode_ = false;
    std::uint32_t playHintStartTick_ = 0;
    bool frontWait_ = false;
    bool readyForAction_ = true;
    bool clockEnabled_ = false;
    bool hiddenBrowsersExplained_ = false;
    std::chrono::system_clock::time_point playStartTime_{};
    PlayPause pause_;
    std::chrono::system_clock::time_point pauseStarted_{};
    HoldDetector holdDetector_;
};

}  // namespace tessaly
