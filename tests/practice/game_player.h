#pragma once

#include <string>

#include "base/geometry.h"
#include "base/resource_registry.h"
#include "practice/game/game_play.h"

namespace tessaly {

// Test support, not a test: a player that drives a practice game with nothing but mouse events,
// at the places and with the timing the assistant uses. Buttons are clicked at a point inside
// the slot the reader finds them in (a different spot every click: the centre, then the
// corners), drags press and release within 3 pixels of their points and pass waypoints, and
// every action is followed by the assistant's pause. What the assistant learns from pictures
// (which piece lies in side E) the player takes from the game's state. Given the program's
// resources, it also checks before every click that the reader's search finds the button in
// the slot it clicks.
class ScriptedPlayer {
  public:
    static constexpr int kPauseMs = 301;
    static constexpr int kDragMs = 310;

    explicit ScriptedPlayer(PracticeGame& game, const ResourceRegistry* reader = nullptr)
        : game_(game), reader_(reader) {}

    // One click inside the rectangle; one drag between two points.
    void Click(const Rect& area);
    void Drag(Point from, Point to);

    // The stages of a game, each from where the previous one leaves the game. Each fails the
    // test (and returns false) when the page does not show what it needs.
    bool EnterPuzzle();    // lobby, picture choice, intro on the first game
    bool StartPuzzle();    // scatter, mode, Ok, the tools up to the deal
    bool PickUp();         // the 17 pick-up drags and the lightning once more
    bool Solve();          // every piece, the break on the way; ends at the Continue dialog
    bool FinishGame();     // Continue, the navy bar, the cup: the next game's lobby
    bool PlayWholeGame();  // all of the above

    // Where the solver drops a piece for its cell, from the cell's centre on the preview's
    // scale.
    static Point SolverDropPoint(int difficulty, int cell);

  private:
    bool Shows(ElementKind kind, const char* what) const;
    // Clicks inside `area` (the slot, or the reader's narrowing of it around the button) the
    // element the reader searches for in `slot`.
    bool ClickElement(ElementKind kind, const Rect& slot, const char* what);
    bool ClickElement(ElementKind kind, const Rect& slot, const Rect& area, const char* what);
    void ExpectReaderFinds(ElementKind kind, const Rect& slot, const char* what) const;
    void AnswerBreak();
    void Pause(int milliseconds);

    PracticeGame& game_;
    const ResourceRegistry* reader_;
    int clicks_ = 0;
    int drags_ = 0;
};

}  // namespace tessaly
