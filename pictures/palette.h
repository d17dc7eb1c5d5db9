#pragma once

#include "base/image.h"

// The colours the game's pictures are drawn in. The practice game paints its screens with the
// same constants, so what it shows around a template agrees with the template.
namespace tessaly::palette {

// Puzzle screen tool bar (left edge) and its icons.
inline constexpr Color kToolbar = MakeColor(10, 20, 40);
inline constexpr Color kLitTile = MakeColor(20, 95, 150);
inline constexpr Color kLitTileRim = MakeColor(70, 170, 220);
inline constexpr Color kDimTeal = MakeColor(0, 190, 200);
inline constexpr Color kDimTealSecond = MakeColor(30, 175, 195);
inline constexpr Color kBrightCyan = MakeColor(200, 250, 255);
inline constexpr Color kBoltDim = MakeColor(0, 170, 205);
inline constexpr Color kBoltBright = MakeColor(150, 240, 255);
inline constexpr Color kSweepDark = MakeColor(0, 30, 60);
inline constexpr Color kWhite = MakeColor(255, 255, 255);
inline constexpr Color kBlack = MakeColor(0, 0, 0);

// Dialog buttons and labels of the puzzle screen.
// Difficulty label plates: dark teal for Easy, then blue, amber, crimson and purple; every two
// differ by more than 55 in some channel, and each differs from the black letter edge and the
// white letters by more than 110 in some channel.
inline constexpr Color kLabelEasy = MakeColor(0, 115, 125);
inline constexpr Color kLabelNormal = MakeColor(30, 40, 170);
inline constexpr Color kLabelHard = MakeColor(170, 80, 10);
inline constexpr Color kLabelElite = MakeColor(150, 10, 70);
inline constexpr Color kLabelMaster = MakeColor(100, 30, 150);
inline constexpr Color kButtonTeal = MakeColor(0, 128, 140);
inline constexpr Color kButtonTealLight = MakeColor(40, 175, 185);
inline constexpr Color kTextShadow = MakeColor(0, 25, 30);
inline constexpr Color kTextEdge = MakeColor(0, 0, 0);

// Site pages around the game.
inline constexpr Color kSiteBlue = MakeColor(25, 80, 190);
inline constexpr Color kSiteBlueDark = MakeColor(12, 50, 140);
inline constexpr Color kSiteGreen = MakeColor(30, 140, 70);
inline constexpr Color kSiteGreenDark = MakeColor(14, 86, 38);
inline constexpr Color kSiteTextEdge = MakeColor(0, 10, 40);
inline constexpr Color kSitePage = MakeColor(235, 240, 248);

}  // namespace tessaly::palette
