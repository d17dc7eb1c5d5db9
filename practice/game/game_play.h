#pragma once

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "base/image.h"
#include "practice/game/game_log.h"
#include "practice/game/game_state.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// The practice game in play: the screens driven by the mouse events its window receives, from
// the lobby through a whole puzzle to the next game. Points are page points (848 x 600); time
// passes only through Advance, so a game is a function of its difficulty, its seed and the
// events it is given.
class PracticeGame {
  public:
    PracticeGame(int difficulty, std::uint32_t seed);

    // The left button going down, the mouse moving, the left button coming up.
    void Press(Point page);
    void Move(Point page);
    void Release(Point page);
    // Lets time pass: the snap glow fades, the hint lamp lights when the player is stuck.
    void Advance(int milliseconds);

    // What the page shows now, as a model and as a picture.
    const ScreenModel& Screen() const;
    Image Render() const;
    // Grows with every change of what the page shows.
    std::uint64_t Revision() const { return revision_; }

    const GameState& State() const { return state_; }
    const GameLog& Log() const { return log_; }
    GameProgress Progress() const;

  private:
    void Changed() { ++revision_; }

    GameState state_;
    GameLog log_;
    std::uint64_t revision_ = 0;
    mutable std::optional<ScreenModel> screen_;
    mutable std::uint64_t screenRevision_ = 0;
};

}  // namespace tessaly
