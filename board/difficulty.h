#pragma once

namespace tessaly {

// Difficulty levels as the game's labels name them and the reader numbers them; the practice
// game numbers its levels the same way.
enum Difficulty : int { kEasy = 0, kNormal = 1, kHard = 2, kElite = 3, kMaster = 4 };

}  // namespace tessaly
