#pragma once

#include "practice/game/game_state.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// The page the game shows in the given state: the catalog's screens for the pages around the
// puzzle and for its dialogs, the puzzle table built from the state, and whatever the mouse
// holds drawn where the mouse is.
ScreenModel BuildGameScreen(const GameState& state);

}  // namespace tessaly
