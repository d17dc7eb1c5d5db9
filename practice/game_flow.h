#pragma once

#include "practice/game_buttons.h"
#include "practice/game_log.h"
#include "practice/game_state.h"

namespace tessaly {

// The state of a new game session: game 1 at the lobby.
GameState FirstGame(int difficulty, std::uint32_t seed);

// What a click on a button does: the way from page to page, the puzzle table's dialogs and
// tools, and the start of the next game (seed + 1) from the game-over page.
void PressButton(GameState& state, GameButton button, int index, GameLog& log);

}  // namespace tessaly
