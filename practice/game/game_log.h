#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace tessaly {

// What a drag moved and what became of it.
enum class MovedThing { kChest, kHeap, kHandle, kPiece };
enum class MoveResult {
    kBack,     // a chest or heap not dropped where it goes returns to its point
    kOpened,   // a chest dropped on the board
    kIntoBox,  // a heap, or a piece put back into the box
    kLying,    // a piece now lying loose where it was dropped
    kSnapped,  // a piece dropped inside its own cell
    kNothing,  // the handle: nothing moves
};

struct GameMove {
    MovedThing thing = MovedThing::kPiece;
    int id = 0;  // pick-up index or cell
    Point from;  // page points of the press and the release
    Point to;
    MoveResult result = MoveResult::kNothing;
    friend bool operator==(const GameMove&, const GameMove&) = default;
};

struct GamePlacement {
    int gameNumber = 0;
    int cell = 0;
    bool byHint = false;
    friend bool operator==(const GamePlacement&, const GamePlacement&) = default;
};

// The record of everything the game did, for tests and for anyone watching a demo: one line
// per event, plus the moves and placements as data.
class GameLog {
  public:
    void NewGame(int number, std::uint32_t seed, int difficulty, int picture);
    void Click(std::string_view button);
    void Move(const GameMove& move);
    void Placed(int cell, bool byHint);
    void BreakShown();
    void Completed(int score, int tokens);

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<GameMove>& Moves() const { return moves_; }
    const std::vector<GamePlacement>& Placements() const { return placements_; }
    int BreaksShown() const { return breaks_; }
    int GamesCompleted() const { return completed_; }

  private:
    std::vector<std::string> lines_;
    std::vector<GameMove> moves_;
    std::vector<GamePlacement> placements_;
    int gameNumber_ = 0;
    int breaks_ = 0;
    int completed_ = 0;
};

}  // namespace tessaly
