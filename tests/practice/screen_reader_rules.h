#pragma once

// The reader's search rules the practice screens are checked against: which templates it looks
// for where, at which tolerance and allowance, and what each search is meant to find. Written
// out here from the reading rules rather than taken from the reader, so the screens are
// checked against the rules and not against one implementation of them.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "practice/screens/screen_model.h"
#include "res/resource_ids.h"

namespace tessaly::reader_rules {

namespace ids = resource_ids;

struct SlotTest {
    const char* name;
    int slot;
    std::vector<int> templates;  // searched in this order, the first match wins
    int tolerance;
    int percent;
    std::vector<ElementKind> finds;  // the elements the test is meant to find
    int label = -1;                  // for the label tests: the difficulty whose word it finds
};

inline const std::vector<SlotTest>& SlotTests() {
    using K = ElementKind;
    static const std::vector<SlotTest> tests = {
        {"Ok", 1, {ids::kOk, ids::kOkLight}, 45, 10, {K::kOkButton}},
        {"Continue", 2, {ids::kContinue, ids::kContinueLight}, 55, 20, {K::kContinueButton}},
        {"ContinueCaps",
         3,
         {ids::kContinueCaps, ids::kContinueCapsCut},
         55,
         20,
         {K::kContinueCaps}},
        {"TealFive", 5, {ids::kTealFiveBar, ids::kTealFiveBarLight}, 35, 10, {K::kTealFive}},
        {"Cup", 6, {ids::kCup}, 75, 11, {K::kCup}},
        {"TealSeven", 7, {ids::kTealSevenBar, ids::kTealSevenBarLight}, 35, 10, {K::kTealSeven}},
        {"NavyBar", 8, {ids::kNavyBar}, 35, 10, {K::kNavyBar}},
        {"TealNine", 9, {ids::kTealNineBar, ids::kTealNineBarLight}, 35, 10, {K::kTealNine}},
        {"Scatter", 10, {ids::kScatter, ids::kScatterDark}, 75, 11, {K::kScatterIcon}},
        {"LightningOn", 11, {ids::kLightningBright}, 65, 12, {K::kLightningLit}},
        {"LightningOff", 12, {ids::kLightningDim}, 75, 10, {K::kLightningDim}},
        {"GridOn", 13, {ids::kGridBright}, 65, 15, {K::kGridIconLit}},
        {"GridOff", 14, {ids::kGridDim, ids::kGridDimLight}, 75, 11, {K::kGridIconDim}},
        {"Thumbnail", 15, {ids::kThumbnail}, 75, 11, {K::kThumbnail}},
        {"BackToGame",
         17,
         {ids::kContinueGame, ids::kContinueGameLight, ids::kBackToGame, ids::kBackToGameLight},
         55,
         20,
         {K::kContinueGame, K::kBackToGame}},
        {"OrangeBar", 21, {ids::kOrangeBar, ids::kYellowBar}, 75, 11, {K::kOrangeBar}},
        {"GreyKnob", 24, {ids::kGreyKnob}, 55, 20, {K::kGreyKnob}},
        {"Easy", 25, {ids::kEasyLabel}, 55, 20, {K::kDifficultyLabel}, 0},
        {"Master", 26, {ids::kMasterLabel}, 55, 20, {K::kDifficultyLabel}, 4},
        {"Normal", 27, {ids::kNormalLabel}, 55, 20, {K::kDifficultyLabel}, 1},
        {"Hard", 25, {ids::kHardLabel}, 55, 20, {K::kDifficultyLabel}, 2},
        {"Elite", 25, {ids::kEliteLabel}, 55, 20, {K::kDifficultyLabel}, 3},
    };
    return tests;
}

inline const SlotTest& TestNamed(const char* name) {
    for (const SlotTest& t : SlotTests()) {
        if (std::string_view(t.name) == name) {
            return t;
        }
    }
    throw std::invalid_argument(name);
}

// The anchors in the reader's search order.
struct Anchor {
    int templateId;
    int tolerance;
    int percent;
    int layout;
    bool lowerRight;  // searched in the lower right quarter instead of the lower left
    ElementKind kind;
    Point (*origin)(Point centre);
};

inline const std::vector<Anchor>& Anchors() {
    using K = ElementKind;
    static const std::vector<Anchor> anchors = {
        {ids::kBrassKnob, 25, 10, 5, false, K::kBrassKnob,
         [](Point c) {
             return Point{c.x + 499, c.y - 27};
         }},
        {ids::kDarkFrameCorner, 10, 10, 2, false, K::kFrameCorner, [](Point c) { return c; }},
        {ids::kDarkGreenBall, 10, 10, 3, false, K::kDarkBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
        {ids::kDarkerGreenBall, 7, 5, 4, false, K::kDarkerBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
        {ids::kGreyRoundedCorner, 25, 10, 5, true, K::kGreyCorner, [](Point c) { return c; }},
        {ids::kBrightGreenBall, 25, 10, 6, false, K::kBrightBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
    };
    return anchors;
}

constexpr int kHomeIcon = resource_ids::kHomeIcon;
constexpr int kHomeIconTolerance = 45;
constexpr int kHomeIconPercent = 15;

constexpr int kListBar = resource_ids::kListBar;
constexpr int kListBarTolerance = 10;

constexpr Color kHighlight = MakeColor(253, 237, 120);
constexpr int kHighlightTolerance = 25;

constexpr Color kScoreInk = MakeColor(36, 35, 35);

}  // namespace tessaly::reader_rules
