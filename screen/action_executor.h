#pragma once

#include <cstdint>
#include <span>

#include "board/board_model.h"
#include "input/mouse.h"
#include "input/wait.h"
#include "platform/desktop.h"
#include "screen/game_screen.h"

namespace tessaly {

// What the play cycle and the user's options say right now. The executor asks again before
// every action, because the waits between actions run the main window's handlers, which may
// switch play off or change the options in the middle of a list.
class PlayControls {
  public:
    virtual ~PlayControls() = default;
    virtual bool AutoPlayOn() const = 0;
    virtual int PlaySpeed() const = 0;  // 1..10, the pause between actions in steps of 301 ms
    // Whether the end-of-game control may be clicked; the application owns the rule.
    virtual bool MayPlayAgain() const = 0;
};

// Turns the solver's action list into clicks and drags on the game's browser window, paced at
// the user's speed. It keeps no state: its only lasting effects are the input sent and the
// pick-up points it marks done. Everything is borrowed for the object's life.
// User-interface thread only.
class ActionExecutor {
  public:
    ActionExecutor(Desktop& desktop, const GameScreen& screen, BoardModel& board, Mouse& mouse,
                   MessagePump& pump, const PlayControls& controls)
        : desktop_(desktop),
          screen_(screen),
          board_(board),
          mouse_(mouse),
          pump_(pump),
          controls_(controls) {}

    // Performs the codes front to back and always returns true. Codes 0 to 29 click inside that
    // slot's rectangle, code 30 performs the board model's CurrentMove, others are ignored. Nothing
    // is sent while the game is not located or the user holds the primary button; the rest of the
    // list is dropped as soon as play is switched off, the game leaves the foreground, or the
    // end-of-game control comes up without the user's leave to play again.
    bool PerformActions(std::span<const int> codes);

  private:
    bool MayContinue(int code) const;
    void PerformMove(WindowHandle window);
    void ClickSlot(WindowHandle window, int slot);
    void MarkPickupDone(Point from);

    Desktop& desktop_;
    const GameScreen& screen_;
    BoardModel& board_;
    Mouse& mouse_;
    MessagePump& pump_;
    const PlayControls& controls_;
};

}  // namespace tessaly
