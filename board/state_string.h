#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// The state string: one character per slot of the game screen, the slot's thing present or
// not. The reader writes only these two marks; everybody else only reads them.
inline constexpr int kStateSlotCount = 31;
inline constexpr char kPresent = 'X';
inline constexpr char kAbsent = '.';

// The slots more than one part of the program acts on. The first kMenuSlotCount slots are the
// menu elements, in order of priority: when several are shown, the lowest slot is answered.
inline constexpr int kMenuSlotCount = 20;
inline constexpr int kScatterSlot = 10;    // the mode choice: a new puzzle starts
inline constexpr int kPlayAgainSlot = 19;  // the end-of-game screen's play-again control
inline constexpr int kHighlightSlot = 20;  // the hint lamp, lit
inline constexpr int kOrangeBarSlot = 21;  // the orange bar, the game's other fallback

// The action codes: below kMoveAction a code clicks inside that slot; kMoveAction performs the
// board model's CurrentMove.
inline constexpr int kMoveAction = 30;

// Whether the state string shows slot `position` present. A string too short to hold the
// position reads as absent there, so a truncated string can never be read past its end.
inline bool SlotPresent(std::string_view state, std::size_t position) {
    return position < state.size() && state[position] == kPresent;
}

}  // namespace tessaly
