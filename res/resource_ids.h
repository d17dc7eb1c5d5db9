#pragma once

// The program's resources by id, named once. The numbers are the ids the game's pictures have
// always had: res/<id>.bmp files, the screen reader's templates and the practice game's art all
// meet on them, so they never change.
namespace tessaly::resource_ids {

// Program icons (icon_<id>_<size>.bmp).
inline constexpr int kPuzzleIcon = 128;
inline constexpr int kPlayIcon = 133;
inline constexpr int kFolderIcon = 134;

// Button faces of the main window, three looks each at consecutive ids: normal, mouse over,
// pressed (kFaceHover, kFacePressed are the offsets).
inline constexpr int kCollapseFace = 138;
inline constexpr int kExpandFace = 141;
inline constexpr int kPlayHintFace = 144;
inline constexpr int kShowHintFace = 147;
inline constexpr int kAutoplayFace = 150;
inline constexpr int kStopFace = 153;
inline constexpr int kFaceHover = 1;
inline constexpr int kFacePressed = 2;
// The disabled (grey) faces.
inline constexpr int kStopDisabledFace = 159;
inline constexpr int kCollapseDisabledFace = 160;
inline constexpr int kExpandDisabledFace = 161;
inline constexpr int kPlayHintDisabledFace = 162;
inline constexpr int kShowHintDisabledFace = 163;
inline constexpr int kAutoplayDisabledFace = 164;

// The main window's skin and the board display's pointer.
inline constexpr int kSkin = 156;
inline constexpr int kPointer = 158;
inline constexpr int kRedFramedSquare = 165;  // drawn by no running code

// Anchors: the screen reader finds the game area by these.
inline constexpr int kBrightGreenBall = 157;
inline constexpr int kGreyRoundedCorner = 177;
inline constexpr int kDarkerGreenBall = 194;
inline constexpr int kDarkGreenBall = 200;
inline constexpr int kDarkFrameCorner = 208;
inline constexpr int kBrassKnob = 209;
inline constexpr int kHomeIcon = 988;

// Templates of the game's buttons, tools and labels. A "Light" id is the same thing in its
// second shade (hover), searched after the first.
inline constexpr int kThumbnail = 179;
inline constexpr int kGridDim = 180;
inline constexpr int kGridDimLight = 181;
inline constexpr int kGridBright = 182;
inline constexpr int kLightningDim = 184;
inline constexpr int kLightningBright = 186;
inline constexpr int kScatter = 188;
inline constexpr int kScatterDark = 189;
inline constexpr int kOrangeBar = 192;
inline constexpr int kYellowBar = 193;
inline constexpr int kTealNineBar = 195;
inline constexpr int kTealNineBarLight = 196;
inline constexpr int kNavyBar = 197;
inline constexpr int kTealSevenBar = 198;
inline constexpr int kTealSevenBarLight = 199;
inline constexpr int kCup = 201;
inline constexpr int kTealFiveBar = 203;
inline constexpr int kTealFiveBarLight = 204;
inline constexpr int kListBar = 207;
inline constexpr int kGreyKnob = 210;
inline constexpr int kEasyLabel = 211;
inline constexpr int kMasterLabel = 212;
inline constexpr int kNormalLabel = 213;
inline constexpr int kEliteLabel = 214;
inline constexpr int kHardLabel = 215;
inline constexpr int kContinue = 216;
inline constexpr int kContinueLight = 217;
inline constexpr int kOk = 218;
inline constexpr int kOkLight = 219;
inline constexpr int kContinueCapsCut = 986;  // CONTINUE cut at top and bottom
inline constexpr int kContinueCaps = 987;
inline constexpr int kBackToGame = 989;
inline constexpr int kBackToGameLight = 990;
inline constexpr int kContinueGame = 991;
inline constexpr int kContinueGameLight = 992;

// Compiled in but searched by no running code.
inline constexpr int kUprightBarOrange = 166;
inline constexpr int kUprightBarOrangeWide = 167;
inline constexpr int kUprightBarYellow = 168;
inline constexpr int kUprightBarYellowWide = 169;
inline constexpr int kBlueRoundedShape = 171;
inline constexpr int kPlayLettering = 172;
inline constexpr int kCappedBarYellow = 173;
inline constexpr int kCappedBarLightYellow = 174;
inline constexpr int kPlayLetteringHover = 175;
inline constexpr int kGreyBlueBlock = 176;
inline constexpr int kLongTealBar = 178;
inline constexpr int kMagnifier = 185;
inline constexpr int kLightBulbDim = 190;
inline constexpr int kLightBulbLit = 191;
inline constexpr int kBackArrowOnBlue = 205;
inline constexpr int kBackArrowOnCyan = 206;
inline constexpr int kStripedBar = 996;
inline constexpr int kCappedBarNarrow = 997;
inline constexpr int kStripedBarShort = 998;

}  // namespace tessaly::resource_ids
