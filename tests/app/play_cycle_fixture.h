#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/board_display_model.h"
#include "app/fake_front_end.h"
#include "app/game_statistics.h"
#include "app/headless_loop.h"
#include "app/play_cycle.h"
#include "app/skin_layout.h"
#include "config/program_settings.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {

inline std::string StateWith(std::initializer_list<int> marked) {
    std::string state(31, '.');
    for (const int position : marked) {
        state[static_cast<std::size_t>(position)] = 'X';
    }
    return state;
}

// The game behind a scripted screen in a browser window of the fake desktop: what the screen
// shows and what the solver answers are set by the test; the browser's existence, visibility
// and place in front come from the desktop. The executor part acts like the real one where the
// cycle depends on it: it checks automatic play and the foreground before every action and
// waits the play-speed pause between two actions, pumping the loop.
class ScriptedGame : public CycleGame {
  public:
    ScriptedGame(FakeDesktop& desktop, HeadlessLoop& loop, const ProgramSettings& settings)
        : desktop_(desktop), loop_(loop), settings_(settings) {}

    std::string ReadScreen() override {
        FindGameArea();
        reads.push_back(desktop_.TickCount());
        return located_ ? screen : StateWith({});
    }
    bool FindGameArea() override {
        ++searches;
        browserKnown_ = desktop_.IsWindow(browser) && desktop_.IsWindowVisible(browser) &&
                        !desktop_.IsMinimized(browser);
        located_ = browserKnown_ && gameShown && !settling;
        return located_;
    }
    bool IsGameLocated() const override { return located_; }
    bool HasBrowserWindow() const override { return browserKnown_; }
    bool IsGameForeground() const override {
        return located_ && desktop_.GetForegroundWindow() == browser;
    }
    bool ActivateGameWindow() override {
        activations.push_back(desktop_.TickCount());
        return desktop_.SetForegroundWindow(browser);
    }
    bool GameTakesInput() const override { return desktop_.InputReaches(browser); }
    bool BrowserSettling() const override { return settling; }
    bool BrowserSizeRefused() const override { return sizeRefused; }
    std::optional<double> PageDrawnAtScale() const override { return drawnAtScale; }
    MoveRecord CurrentMove() const override { return move; }
    Rect DisplayArea() const override { return {0, 0, 630, 535}; }

    ActionList Decide(std::string_view state) override {
        decided.emplace_back(state);
        if (searchMilliseconds > 0) {
            searching_ = true;
            searchEnds_ = desktop_.TickCount() + searchMilliseconds;
            move = MoveRecord{};
            return {};
        }
        return answer(state);
    }
    bool SearchBusy() const override { return searching_; }
    bool PollSearch() override {
        ++polls;
        if (searching_ && static_cast<std::int32_t>(desktop_.TickCount() - searchEnds_) >= 0) {
            searching_ = false;
            move = searchMove;
        }
        return searching_;
    }

    bool PerformActions(std::span<const int> actions) override {
        if (!located_ || desktop_.IsKeyDown(virtual_keys::kLeftButton)) {
            return true;
        }
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (!playing() || !IsGameForeground()) {
                break;
            }
            performed.push_back({desktop_.TickCount(), actions[i]});
            desktop_.Sleep(kClickMilliseconds);
            if (i + 1 < actions.size()) {
                Pause(static_cast<std::uint32_t>(settings_.PlaySpeed) * 301);
            }
        }
        return true;
    }

    struct Action {
        std::uint32_t tick;
        int code;
        friend bool operator==(const Action&, const Action&) = default;
    };
    std::vector<int> PerformedCodes() const {
        std::vector<int> codes;
        for (const Action& a : performed) {
            codes.push_back(a.code);
        }
        return codes;
    }

    static constexpr std::uint32_t kClickMilliseconds = 40;

    WindowHandle browser = kNoWindow;
    std::string screen = StateWith({2});
    bool gameShown = true;
    bool settling = false;
    bool sizeRefused = false;
    std::optional<double> drawnAtScale;
    std::function<ActionList(std::string_view)> answer = [](std::string_view) {
        return ActionList{};
    };
    std::uint32_t searchMilliseconds = 0;  // 0: answers at once
    MoveRecord searchMove{100, 100, 300, 200};
    MoveRecord move;
    std::function<bool()> playing = [] { return false; };

    std::vector<std::uint32_t> reads;
    std::vector<std::string> decided;
    std::vector<Action> performed;
    std::vector<std::uint32_t> activations;
    int searches = 0;
    int polls = 0;

  private:
    // As WaitPumping does: pump, sleep a millisecond, until the time has passed.
    void Pause(std::uint32_t milliseconds) {
        const std::uint32_t start = desktop_.TickCount();
        while (desktop_.TickCount() - start < milliseconds) {
            loop_.PumpMessages();
            desktop_.Sleep(1);
        }
    }

    FakeDesktop& desktop_;
    HeadlessLoop& loop_;
    const ProgramSettings& settings_;
    bool browserKnown_ = false;
    bool located_ = false;
    bool searching_ = false;
    std::uint32_t searchEnds_ = 0;
};

// The user's mouse on the fake desktop, with the main window's AutoPlay button as a window.
class FakeDesktopPointer : public CyclePointer {
  public:
    explicit FakeDesktopPointer(FakeDesktop& desktop) : desktop_(desktop) {}
    bool PrimaryButtonDown() const override {
        return desktop_.IsKeyDown(virtual_keys::kLeftButton);
    }
    Point CursorPos() const override { return desktop_.GetCursorPos(); }
    void MoveCursorTo(Point screenPoint) override {
        moves.push_back(screenPoint);
        desktop_.SetCursorPos(screenPoint);
    }
    bool AutoPlayButtonAt(Point screenPoint) const override {
        return desktop_.WindowFromPoint(screenPoint) == autoPlayButton;
    }

    WindowHandle autoPlayButton = kNoWindow;
    std::vector<Point> moves;

  private:
    FakeDesktop& desktop_;
};

// Date and time that follow the desktop's tick count from a fixed moment.
class TickClock : public WallClock {
  public:
    explicit TickClock(const Desktop& desktop) : desktop_(desktop), start_(desktop.TickCount()) {}
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 30) +
               std::chrono::milliseconds(desktop_.TickCount() - start_);
    }

  private:
    const Desktop& desktop_;
    std::uint32_t start_;
};

// The play cycle as start-up leaves it, on a fake desktop with a browser in front and the main
// window beside it, its timers on the headless loop.
class PlayCycleTest : public ::testing::Test {
  protected:
    static constexpr Rect kBrowserRect{0, 0, 900, 700};
    static constexpr const char* kProgram = "Tessaly.exe";
    static constexpr Rect kMainWindowRect{950, 100, 950 + 235, 100 + 380};
    // The AutoPlay button at client (122, 234), 90 x 28; the frame is 3 wide and 26 high.
    static constexpr Point kOnAutoPlayButton{950 + 3 + 160, 100 + 26 + 248};

    PlayCycleTest() {
        mainWindow_ = desktop_.OpenWindow({.title = "Tessaly 4.0 - Pogo version",
                                           .className = "#32770",
                                           .rect = kMainWindowRect,
                                           .program = kProgram});
        pointer_.autoPlayButton =
            desktop_.AddChildWindow(mainWindow_, {.title = "AutoPlay",
                                                  .className = "Button",
                                                  .insetLeft = 3 + 122,
                                                  .insetTop = 26 + 234,
                                                  .insetRight = 235 - (3 + 122 + 90),
                                                  .insetBottom = 380 - (26 + 234 + 28)});
        game_.browser = desktop_.OpenWindow({.title = "Practice",
                                             .className = "Chrome_WidgetWin_1",
                                             .rect = kBrowserRect,
                                             .program = "chrome.exe"});
        desktop_.SetForegroundWindow(game_.browser);
        desktop_.SetCursorPos({400, 400});

        skin_.Initialize(SkinLayout::kSkinSize);
        game_.playing = [this] { return cycle_.Acting(); };
        loop_.SetTimerHandler([this](TimerId id) {
            fired_.push_back({id, desktop_.TickCount()});
            cycle_.OnTimer(id);
        });
        cycle_.ResetCycleFlags();
        cycle_.StartTimers();
    }

    // A button press, delivered by the loop as the system would deliver the click.
    void Press(void (PlayCycle::*button)()) {
        loop_.Post([this, button] { (cycle_.*button)(); });
        loop_.PumpMessages();
    }
    void PressAutoPlay() { Press(&PlayCycle::OnAutoPlay); }

    std::uint32_t Now() const { return desktop_.TickCount(); }
    const std::string& Slot(std::size_t index) const { return skin_.SlotText(index); }
    // Ticks at which a timer fired, from `since` on.
    std::vector<std::uint32_t> Fired(TimerId id, std::uint32_t since = 0) const {
        std::vector<std::uint32_t> ticks;
        for (const auto& [firedId, tick] : fired_) {
            if (firedId == id && tick >= since) {
                ticks.push_back(tick);
            }
        }
        return ticks;
    }

    FakeDesktop desktop_;
    WindowHandle mainWindow_ = kNoWindow;
    FakeFrontEnd view_;
    SkinLayout skin_{view_};
    BoardDisplayModel display_{view_};
    ProgramSettings settings_;
    HeadlessLoop loop_{desktop_};
    ScriptedGame game_{desktop_, loop_, settings_};
    FakeDesktopPointer pointer_{desktop_};
    TickClock clock_{desktop_};
    GameStatistics statistics_{skin_,
                               {.IsGameForeground = [this] { return game_.IsGameForeground(); },
                                .ReadTokensNumber = [] { return 0; },
                                .ReadScoreNumber = [] { return 0; }}};
    PlayCycle cycle_{{.timers = loop_,
                      .game = game_,
                      .pointer = pointer_,
                      .clock = clock_,
                      .desktop = desktop_,
                      .skin = skin_,
                      .display = display_,
                      .statistics = statistics_,
                      .settings = settings_}};
    std::vector<std::pair<TimerId, std::uint32_t>> fired_;
};

}  // namespace tessaly
