#include "screen/anchors.h"

#include "res/resource_ids.h"
#include "screen/layouts.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

constexpr int kQuarterStep = 3;       // bottom-left quarter
constexpr int kRightQuarterStep = 4;  // bottom-right quarter
// The three balls sit left of and above the origin by the same amount.
constexpr Point kBallOffset{-28, 18};

constexpr AnchorRule kAnchorRules[] = {
    {ids::kBrassKnob, 25, 10, layouts::kListScreen, {499, -27}, kQuarterStep},
    {ids::kDarkFrameCorner, 10, 10, layouts::kIntroDialog, {0, 0}, kQuarterStep},
    {ids::kDarkGreenBall, 10, 10, layouts::kModeDialog, kBallOffset, kQuarterStep},
    {ids::kDarkerGreenBall, 7, 5, layouts::kBreakDialog, kBallOffset, kQuarterStep},
    {ids::kGreyRoundedCorner, 25, 10, layouts::kListScreen, {0, 0}, kRightQuarterStep},
    {ids::kBrightGreenBall, 25, 10, layouts::kPuzzleScreen, kBallOffset, kQuarterStep},
};

constexpr int kFollowReach = 25;
constexpr int kMiddleStripReach = 30;
constexpr int kHomeStripWidth = 60;
constexpr int kHomeStripTop = 70;
constexpr int kHomeStripBottom = 375;

}  // namespace

std::span<const AnchorRule> AnchorRules() {
    return kAnchorRules;
}

Rect ScanArea(int scanStep, int w, int h) {
    const int halfW = w / 2;
    const int halfH = h / 2;
    switch (scanStep) {
        case 1:
            return {0, 0, halfW, halfH};
        case 2:
            return {halfW, 0, w, halfH};
        case 3:
            return {0, halfH, halfW, h};
        case 4:
            return {halfW, halfH, w, h};
        case 5:
            return {halfW - kMiddleStripReach, 0, halfW + kMiddleStripReach, h};
        case 6:
            return {0, halfH - kMiddleStripReach, w, halfH + kMiddleStripReach};
        default:
            return {};
    }
}

Rect FollowArea(Point anchor) {
    return {anchor.x - kFollowReach, anchor.y - kFollowReach, anchor.x + kFollowReach,
            anchor.y + kFollowReach};
}

Rect HomeIconArea(int w) {
    return {w - kHomeStripWidth, kHomeStripTop, w, kHomeStripBottom};
}

}  // namespace tessaly
