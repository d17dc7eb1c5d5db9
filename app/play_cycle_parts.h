#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "board/board_model.h"
#include "solver/engine.h"

namespace tessaly {

// The game as the play cycle sees it: the screen reader, the solver and the action executor
// behind one face. The assistant implements it over GameScreen, Engine and the executor; the
// cycle's own tests script it.
class CycleGame {
  public:
    virtual ~CycleGame() = default;

    // The screen reader.
    virtual std::string ReadScreen() = 0;
    virtual bool FindGameArea() = 0;
    virtual bool IsGameLocated() const = 0;
    virtual bool HasBrowserWindow() const = 0;
    virtual bool IsGameForeground() const = 0;
    // Asks the system to bring the game's browser to the front; false when it is not in front
    // afterwards (the system may refuse a program in the background).
    virtual bool ActivateGameWindow() = 0;
    // Whether the input this program sends reaches the game's browser.
    virtual bool GameTakesInput() const = 0;
    // A newly found browser window is given a moment before its zoom is reset; the game area
    // is not looked for meanwhile.
    virtual bool BrowserSettling() const = 0;
    // The window manager did not carry out the resize to the game's page size, and no further
    // one is asked.
    virtual bool BrowserSizeRefused() const = 0;
    // The scale the game was seen drawn at (screen pixels per game pixel) where it is not its
    // own: the game is then not read. Nothing while it is not known or is 1.
    virtual std::optional<double> PageDrawnAtScale() const = 0;
    // The move that action code 30 performs, and the window rectangle the board display's
    // miniature was taken from, for pointing at the move.
    virtual MoveRecord CurrentMove() const = 0;
    virtual Rect DisplayArea() const = 0;

    // The solver.
    virtual ActionList Decide(std::string_view state) = 0;
    // True from the start of a background search until its result has been taken over.
    virtual bool SearchBusy() const = 0;
    // Takes over the result of a search that has ended; true while one still runs.
    virtual bool PollSearch() = 0;

    // The action executor: performs the list with the mouse; always true.
    virtual bool PerformActions(std::span<const int> actions) = 0;
};

// The user's mouse, as the cycle needs it to stay out of the user's way.
class CyclePointer {
  public:
    virtual ~CyclePointer() = default;
    // The primary button as the user physically holds it now.
    virtual bool PrimaryButtonDown() const = 0;
    virtual Point CursorPos() const = 0;
    virtual void MoveCursorTo(Point screenPoint) = 0;
    // Whether the window under the screen point is the main window's AutoPlay button.
    virtual bool AutoPlayButtonAt(Point screenPoint) const = 0;
};

// Date and time, for the play clock.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemWallClock : public WallClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace tessaly
