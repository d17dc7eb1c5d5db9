#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "board/board_model.h"

namespace tessaly {

// What the assistant makes of one captured browser window.
struct InspectionReport {
    int scanTicks = 0;  // game-area searches until the game was located; 0 = never
    int layout = 0;
    Point origin{0, 0};
    std::string state;
    int difficulty = 0;
    std::vector<mainType> pieces;
    std::vector<int> openCells;
    std::vector<Point> pickupPoints;
    std::vector<Point> listPoints;
};

// The longest a cold start may take: one full round of the quarter scan.
constexpr int kInspectionScanTicks = 6;

// Shows the picture as the only browser window of an in-memory desktop, locates the game in it
// (at most one round of the scan) and reads the screen once. Reference pictures of the play
// area, when given, stand for the ones taken while the pieces were picked up, with the puzzle
// started, so that the pieces and open cells are read; a single reference serves as both.
InspectionReport InspectCapture(const Image& window, const Image& reference = {},
                                const Image& reference2 = {});

// The report as a JSON object, one field per line; window coordinates throughout.
std::string ToJson(const InspectionReport& report);

}  // namespace tessaly
