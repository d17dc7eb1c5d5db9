#pragma once

namespace tessaly {

// Which of the game's screens is showing, as told by the picture that located the game. Only
// the game-area search sets it; the reader picks the slots it searches by it.
namespace layouts {
constexpr int kIntroDialog = 2;    // dark frame corner
constexpr int kModeDialog = 3;     // dark green ball
constexpr int kBreakDialog = 4;    // darker green ball
constexpr int kListScreen = 5;     // brass knob or grey rounded corner
constexpr int kPuzzleScreen = 6;   // bright green ball: board, pieces, label and tools
constexpr int kSitePage = 10;      // no anchor, the home icon of a sized browser is visible
constexpr int kSitePageLost = 11;  // no anchor, the home icon is not visible either
}  // namespace layouts

}  // namespace tessaly
