#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "practice/game/game_state.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// Everything on the game's pages that reacts to a click.
enum class GameButton {
    kRoom,           // a blue bar of the lobby list
    kPictureCard,    // index: the picture it offers
    kPlayPicture,    // the thumbnail: play the chosen picture
    kStart,          // the intro's long teal button
    kScatter,        // the mode choice on the puzzle table
    kTimed,          // teal-5
    kRelaxed,        // teal-7
    kReady,          // Ok
    kGrid,           // the puzzle-grid icon, dim or lit
    kLightning,      // dim or lit
    kHintLamp,       // lit only
    kShake,          // the orange bar
    kBackFromBreak,  // teal-9
    kWellDone,       // Continue
    kPlayAgain,      // the navy bar
    kCup,
};

std::string_view ButtonName(GameButton button);

struct ButtonArea {
    GameButton button;
    int index = 0;
    Rect area;  // page coordinates, inclusive
};

// Where the buttons of the screen take clicks, first match first. A button takes a click on its
// own drawing and nowhere else; a tool of the tool bar, and the thumbnail and cup that stand
// alone in their slots, on the whole slot the reader searches for it as well, the face of a
// tool-bar button around its icon.
std::vector<ButtonArea> ButtonAreas(const GameState& state, const ScreenModel& screen);
std::optional<ButtonArea> ButtonAt(const GameState& state, const ScreenModel& screen, Point page);

}  // namespace tessaly
