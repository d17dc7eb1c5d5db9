#pragma once

#include "practice/game/game_buttons.h"
#include "practice/game/game_log.h"
#include "practice/game/game_state.h"

namespace tessaly {

// The state of a new game session: game 1 at the lobby.
GameState FirstGame(int difficulty, std::uint32_t seed);

// What a click on a button does: the way from page to page, the puzzle table's dialogs and
// tools, and the start of the next game (seed + 1) from the game-over page.
void PressButton(GameState& state, GameButton button, int index, GameLog& log);

// How long the loading page stands between the picture choice and the puzzle. The list page
// without its marker is what tells a reader that the list entries are gone.
constexpr int kLoadingMilliseconds = 1500;

// Lets time pass on the loading page; true when it gave way to the next page.
bool AdvanceLoading(GameState& state, int milliseconds);

}  // namespace tessaly
