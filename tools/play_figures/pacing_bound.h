#pragma once

#include <cstdint>
#include <span>

#include "platform/fake/fake_desktop.h"

namespace tessaly {

// The program's own actions in an input log, told apart by their shape: a click is a press
// and a release with no move between, a drag moves while pressed, and the hover aside after a
// mode icon is a move out and back 50 ms apart.
struct ActionCount {
    int clicks = 0;
    int drags = 0;
    int hovers = 0;

    int Actions() const { return clicks + drags; }
    friend bool operator==(const ActionCount&, const ActionCount&) = default;
};

ActionCount CountActions(std::span<const FakeInputRecord> log);

// The shortest time the pacing allows for these actions from the AutoPlay press on: the first
// step's half second, a play-speed pause between two actions, the shortest hold and cursor
// return of each click and drag, and each hover's out-and-back with the half-second settle.
std::uint32_t PacingBound(const ActionCount& count, int playSpeed);

}  // namespace tessaly
