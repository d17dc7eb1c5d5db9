#pragma once

// The practice game's Easy puzzles, cut into pieces and shown as the board reader sees them.
// Kept apart from the board model's headers: the practice game names its difficulties with
// constants of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly::solver_test {

struct PracticePiece {
    int cell = 0;   // where the piece belongs: column + 10 × row
    Image picture;  // the reader's 15 × 24 picture of it
};

struct PracticePuzzle {
    std::string name;
    Image preview;                      // 300 × 200: the start snapshot
    std::vector<PracticePiece> pieces;  // in cell order
};

int PracticePictureCount();

// Picture `index` on Easy, cut with `seed`. Each piece lies alone on a plain tray; its picture
// is the crop (cx − 12, cy − 20, cx + 12, cy + 20) around the centre of its bounding box,
// shrunk to 60 % by area averaging as the reader stores it.
PracticePuzzle CutPracticePuzzle(int index, std::uint32_t seed);

}  // namespace tessaly::solver_test
