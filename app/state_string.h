#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// The slot of the end-of-game screen's play-again control.
inline constexpr std::size_t kPlayAgainSlot = 19;

// Whether the state string shows slot `position` present. A string too short to hold the
// position reads as absent there, so a truncated string can never be read past its end.
inline bool SlotPresent(std::string_view state, std::size_t position) {
    return position < state.size() && state[position] == 'X';
}

}  // namespace tessaly
