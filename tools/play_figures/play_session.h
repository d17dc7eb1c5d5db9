#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/assistant.h"
#include "app/headless_loop.h"
#include "app/play_cycle_parts.h"
#include "headless_front_end.h"
#include "metered_desktop.h"
#include "platform/fake/fake_desktop.h"
#include "practice/game/game_play.h"
#include "practice/host/fake_browser.h"
#include "search_gate.h"

namespace tessaly {

// Date and time that follow the desktop's clock from a fixed moment, so that a session on
// virtual time, its random seed included, is the same every run.
class DesktopWallClock : public WallClock {
  public:
    explicit DesktopWallClock(const Desktop& desktop)
        : desktop_(desktop), startTick_(desktop.TickCount()) {}
    std::chrono::system_clock::time_point Now() const override;

  private:
    const Desktop& desktop_;
    std::uint32_t startTick_;
};

// A whole assistant playing the practice game in-process: the fake desktop with the game in a
// browser window and the assistant's main window beside it, the real reader, solver, executor
// and play cycle, their timers on a headless loop, and time virtual: an hour of play passes in
// seconds, as fast as the reading and the search allow.
// How the assistant's searches run beside virtual time.
enum class SearchTiming {
    // On their own thread in real time, as in the program: the first poll finds a search ended
    // or not depending on the machine.
    kRealTime,
    // Held until the loop goes idle, then run to their end before time moves on: every run
    // with the same seed takes the same path.
    kBetweenEvents,
};

class PlaySession {
  public:
    static constexpr Point kBrowserAt{0, 0};
    static constexpr Point kMainWindowAt{1000, 120};

    PlaySession(int difficulty, std::uint32_t seed,
                SearchTiming searchTiming = SearchTiming::kRealTime);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The assistant's start-up, then the loop until the monitor has found the game, at most
    // `limit` milliseconds. True when found.
    bool Start(std::uint32_t limit = 10'000);

    // The user's clicks on the main window's buttons: the cursor goes to the button, the main
    // window comes in front, and the press is delivered by the loop.
    void PressAutoPlay();
    void PressPlayHint();
    void PressShowHint();

    bool RunUntil(const std::function<bool()>& done, std::uint32_t limit) {
        return loop_.RunUntil(done, limit);
    }
    void RunFor(std::uint32_t milliseconds) { loop_.RunFor(milliseconds); }
    std::uint32_t Now() const { return desktop_.TickCount(); }

    FakeDesktop& Desktop() { return desktop_; }
    // The desktop as the assistant and the loop see it, with the CPU time the world spent.
    const MeteredDesktop& Metered() const { return metered_; }
    MeteredDesktop& Metered() { return metered_; }
    PracticeGame& Game() { return *game_; }
    const PracticeGame& Game() const { return *game_; }
    WindowHandle Browser() const { return browser_.window; }
    Assistant& Program() { return *assistant_; }
    const Assistant& Program() const { return *assistant_; }
    HeadlessLoop& Loop() { return loop_; }
    HeadlessFrontEnd& MainWindow() { return frontEnd_; }

  private:
    void Press(ControlId control);

    FakeDesktop desktop_;
    MeteredDesktop metered_{desktop_};
    std::shared_ptr<PracticeGame> game_;
    FakeBrowserWindow browser_;
    HeadlessFrontEnd frontEnd_;
    HeadlessLoop loop_;
    DesktopWallClock clock_;
    std::shared_ptr<SearchGate> searchGate_;  // with SearchTiming::kBetweenEvents
    std::unique_ptr<Assistant> assistant_;
};

}  // namespace tessaly
