#pragma once

#include "res/resource_ids.h"

namespace tessaly {

// The templates the reading tests draw, by what they show.
namespace shown {
namespace ids = resource_ids;

constexpr int kBrightBall = ids::kBrightGreenBall;
constexpr int kGreyCorner = ids::kGreyRoundedCorner;
constexpr int kDarkerBall = ids::kDarkerGreenBall;
constexpr int kDarkBall = ids::kDarkGreenBall;
constexpr int kFrameCorner = ids::kDarkFrameCorner;
constexpr int kBrassKnob = ids::kBrassKnob;
constexpr int kHomeIcon = ids::kHomeIcon;

constexpr int kOk = ids::kOk;
constexpr int kOkOtherShade = ids::kOkLight;
constexpr int kContinue = ids::kContinue;
constexpr int kContinueCaps = ids::kContinueCaps;
constexpr int kContinueCapsOtherShade = ids::kContinueCapsCut;
constexpr int kBackToGame = ids::kBackToGame;
constexpr int kBackToGameOtherShade = ids::kBackToGameLight;
constexpr int kContinueGame = ids::kContinueGame;
constexpr int kTealFive = ids::kTealFiveBar;
constexpr int kTealSeven = ids::kTealSevenBar;
constexpr int kTealNine = ids::kTealNineBar;
constexpr int kNavyBar = ids::kNavyBar;
constexpr int kOrangeBar = ids::kOrangeBar;
constexpr int kCup = ids::kCup;
constexpr int kThumbnail = ids::kThumbnail;
constexpr int kGreyKnob = ids::kGreyKnob;
constexpr int kListBar = ids::kListBar;

constexpr int kScatter = ids::kScatter;
constexpr int kLightningOn = ids::kLightningBright;
constexpr int kLightningOff = ids::kLightningDim;
constexpr int kGridOn = ids::kGridBright;
constexpr int kGridOff = ids::kGridDim;

constexpr int kEasyLabel = ids::kEasyLabel;
constexpr int kMasterLabel = ids::kMasterLabel;
constexpr int kNormalLabel = ids::kNormalLabel;
constexpr int kEliteLabel = ids::kEliteLabel;
constexpr int kHardLabel = ids::kHardLabel;
}  // namespace shown

}  // namespace tessaly
