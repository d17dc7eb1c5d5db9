#pragma once

namespace tessaly {

// The templates the reading tests draw, by what they show.
namespace shown {
constexpr int kBrightBall = 157;
constexpr int kGreyCorner = 177;
constexpr int kDarkerBall = 194;
constexpr int kDarkBall = 200;
constexpr int kFrameCorner = 208;
constexpr int kBrassKnob = 209;
constexpr int kHomeIcon = 988;

constexpr int kOk = 218;
constexpr int kOkOtherShade = 219;
constexpr int kContinue = 216;
constexpr int kContinueCaps = 987;
constexpr int kContinueCapsOtherShade = 986;
constexpr int kBackToGame = 989;
constexpr int kBackToGameOtherShade = 990;
constexpr int kContinueGame = 991;
constexpr int kTealFive = 203;
constexpr int kTealSeven = 198;
constexpr int kTealNine = 195;
constexpr int kNavyBar = 197;
constexpr int kOrangeBar = 192;
constexpr int kCup = 201;
constexpr int kThumbnail = 179;
constexpr int kGreyKnob = 210;
constexpr int kListBar = 207;

constexpr int kScatter = 188;
constexpr int kLightningOn = 186;
constexpr int kLightningOff = 184;
constexpr int kGridOn = 182;
constexpr int kGridOff = 180;

constexpr int kEasyLabel = 211;
constexpr int kMasterLabel = 212;
constexpr int kNormalLabel = 213;
constexpr int kEliteLabel = 214;
constexpr int kHardLabel = 215;
}  // namespace shown

}  // namespace tessaly
