#pragma once

#include "base/geometry.h"
#include "practice/game/game_log.h"
#include "practice/game/game_state.h"

namespace tessaly {

// The puzzle table under the mouse: taking things up, putting them down, and the help the table
// offers when the player is stuck. All positions are page points.

// Sets the pick-up things out.
void Deal(PuzzleState& puzzle);

// Takes what lies under the point into the hand: a chest or heap or the box's handle while
// picking up; a loose piece (the top-most one whose box holds the point) or the box's top piece
// while solving. False when nothing lies there.
bool TakeFromTable(GameState& state, Point page);

// Puts down what the hand holds, released at the point, and logs the move. A piece keeps the
// offset at which it was taken; one from the box hangs centred on the mouse.
void PutDown(GameState& state, Point page, GameLog& log);

// The hint lamp: places the piece lying loose longest, or else the box's top piece.
void PlaceByHint(GameState& state, GameLog& log);
// The orange bar: every loose piece goes back into the box.
void ShakeBox(GameState& state);

// Lets time pass on the table; true when that changed what the table shows.
bool AdvanceTable(GameState& state, int milliseconds);

}  // namespace tessaly
