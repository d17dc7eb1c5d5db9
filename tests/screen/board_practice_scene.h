#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// A practice puzzle screen prepared for the board reader, with what it shows in plain terms.
// Kept apart from the reader's headers: the practice game and the board model each name the
// difficulties in the same namespace.
struct PracticeBoard {
    // Browser-window pictures: the table before any piece is out, and the table now.
    Image emptyTable;
    Image now;
    Point origin;  // the game origin in window coordinates

    struct LoosePiece {
        int cell = 0;
        Point centre;  // window coordinates
        bool leftFlat = false;
        bool rightFlat = false;
        bool topFlat = false;
        bool bottomFlat = false;
    };
    std::vector<LoosePiece> loose;
    Rect grid;                    // the board's cells, window coordinates
    std::vector<int> emptyCells;  // column by column, each top to bottom
};

// Every cell but `open` holds its piece; the first open cell's piece lies in side tray E, the
// second's in tray A.
PracticeBoard MakePracticeBoard(int difficulty, int picture, const std::vector<int>& open);

}  // namespace tessaly
