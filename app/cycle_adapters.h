#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "app/play_cycle_parts.h"
#include "board/board_model.h"
#include "input/mouse.h"
#include "platform/desktop.h"
#include "screen/action_executor.h"
#include "screen/game_screen.h"
#include "solver/engine.h"

namespace tessaly {

// The play cycle's view of the game over the real parts: the screen reader, the solver and the
// executor, with the board model they share. Everything is borrowed.
class ScreenGame : public CycleGame {
  public:
    ScreenGame(GameScreen& screen, Engine& engine, ActionExecutor& executor,
               const BoardModel& board)
        : screen_(screen), engine_(engine), executor_(executor), board_(board) {}

    std::string ReadScreen() override { return screen_.ReadScreen(); }
    bool FindGameArea() override { return screen_.FindGameArea(); }
    bool IsGameLocated() const override { return screen_.IsGameLocated(); }
    bool HasBrowserWindow() const override { return screen_.HasBrowserWindow(); }
    bool IsGameForeground() const override { return screen_.IsGameForeground(); }
    bool ActivateGameWindow() override { return screen_.ActivateGameWindow(); }
    bool GameTakesInput() const override { return screen_.BrowserTakesInput(); }
    // A newly found browser settles until its page zoom has been reset.
    bool BrowserSettling() const override { return screen_.ZoomResetPending(); }
    bool BrowserSizeRefused() const override { return screen_.BrowserSizeRefused(); }
    std::optional<double> PageDrawnAtScale() const override {
        const std::optional<double> scale = screen_.PageScale();
        return scale == 1.0 ? std::nullopt : scale;
    }
    MoveRecord CurrentMove() const override { return board_.CurrentMove; }
    Rect DisplayArea() const override { return screen_.DisplayImage().area; }

    ActionList Decide(std::string_view state) override { return engine_.Decide(state); }
    bool SearchBusy() const override { return engine_.SearchBusy(); }
    bool PollSearch() override { return engine_.PollSearch(); }

    bool PerformActions(std::span<const int> actions) override {
        return executor_.PerformActions(actions);
    }

  private:
    GameScreen& screen_;
    Engine& engine_;
    ActionExecutor& executor_;
    const BoardModel& board_;
};

// Whether a screen point is on a control of the main window, decided by geometry: inside the
// control's client bounds moved to the window's place on the screen, and not under another
// window that covers the main window there. Toolkits whose buttons are no windows of their own
// (GTK) cannot be asked which control is under a point. False while the window is hidden or
// minimized; when the front end cannot name its window, geometry alone decides.
bool PointOnControl(const Desktop& desktop, const MainWindowHost& window,
                    const WindowPlacement& placement, ControlId control, Point screenPoint);

// The user's mouse through the desktop, and the main window's AutoPlay button by its place.
class DesktopPointer : public CyclePointer {
  public:
    DesktopPointer(Desktop& desktop, Mouse& mouse, const MainWindowHost& window,
                   const WindowPlacement& placement)
        : desktop_(desktop), mouse_(mouse), window_(window), placement_(placement) {}

    bool PrimaryButtonDown() const override;
    Point CursorPos() const override { return desktop_.GetCursorPos(); }
    void MoveCursorTo(Point screenPoint) override { mouse_.MoveCursorTo(screenPoint); }
    bool AutoPlayButtonAt(Point screenPoint) const override {
        return PointOnControl(desktop_, window_, placement_, ControlId::AutoPlay, screenPoint);
    }

  private:
    Desktop& desktop_;
    Mouse& mouse_;
    const MainWindowHost& window_;
    const WindowPlacement& placement_;
};

}  // namespace tessaly
