#pragma once

#include "base/image.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// The colours the screens are painted in around the templates. Each is chosen so that no
// template, at the tolerance and allowance it is searched with, matches a plain stretch of it.
namespace screen_colors {
inline constexpr Color kTableWood = MakeColor(96, 64, 40);
inline constexpr Color kBoardFelt = MakeColor(36, 52, 60);
inline constexpr Color kBoardLine = MakeColor(46, 64, 74);
inline constexpr Color kTrayInside = MakeColor(52, 38, 28);
inline constexpr Color kBoxCardboard = MakeColor(170, 128, 80);
inline constexpr Color kBoxInside = MakeColor(118, 86, 52);
inline constexpr Color kLabelStrip = MakeColor(16, 34, 44);  // the difficulty label's corners
inline constexpr Color kToolbarEdge = MakeColor(34, 52, 86);
inline constexpr Color kResultsPage = MakeColor(240, 240, 240);  // the navy button's corners
inline constexpr Color kLobbyBlue = MakeColor(45, 85, 145);      // the grey corner's outside
inline constexpr Color kListPanel = MakeColor(246, 248, 252);
inline constexpr Color kIntroPage = MakeColor(22, 30, 44);
inline constexpr Color kIntroPanel = MakeColor(22, 66, 78);      // the frame corner's inside
inline constexpr Color kDialogPanel = MakeColor(226, 232, 222);  // the teal buttons' corners
inline constexpr Color kOkPanel = MakeColor(230, 236, 226);      // Ok and Continue corners
inline constexpr Color kInk = MakeColor(40, 44, 52);
inline constexpr Color kScoreInk = MakeColor(36, 35, 35);     // the score reader's ink
inline constexpr Color kHintGlow = MakeColor(253, 237, 120);  // the lit hint lamp
}  // namespace screen_colors

// The backdrop's place for the puzzle table's piece box handle: pick-up point 17, which the
// solver drags from and which must not change when dragged.
Rect BoxHandleBox();

// Fills the whole page with the screen's backdrop.
void PaintBackdrop(Image& page, const ScreenModel& screen);

}  // namespace tessaly
