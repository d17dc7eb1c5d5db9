#pragma once

#include <vector>

#include "base/geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// What the puzzle screen shows at one moment of a game, in the game's own terms.
struct PuzzleScene {
    int difficulty = 0;
    int picture = 0;
    int shade = 0;  // which of the two looks the two-look buttons and icons show
    bool scatter = false;
    bool okDialog = false;
    bool continueDialog = false;
    bool gridDim = false;
    bool gridLit = false;  // and the preview shows the whole picture
    bool lightningDim = false;
    bool lightningLit = false;
    bool lampLit = false;
    bool orangeBar = false;
    std::vector<int> pickups;  // pick-up items still standing (0..15; the 17th is the box)
    std::vector<int> placed;   // cells whose piece lies in place
    std::vector<int> boxPile;  // cells in the box, bottom first
    std::vector<int> trayA;    // cells whose piece lies loose in tray A
    int sideE = -1;            // cell of the piece in side E
    int glowCell = -1;         // cell that just snapped in place
};

// The puzzle screen of the scene, elements in drawing order.
ScreenModel BuildPuzzleScreen(const PuzzleScene& scene);

// The order in which the game hands pieces out on Normal and harder: columns right to left,
// rows bottom to top.
std::vector<int> HandOutOrder(int difficulty);

}  // namespace tessaly
