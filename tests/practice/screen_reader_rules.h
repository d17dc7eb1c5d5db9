#pragma once

// The reader's search rules the practice screens are checked against: which templates it looks
// for where, at which tolerance and allowance, and what each search is meant to find. Written
// out here from the reading rules rather than taken from the reader, so the screens are
// checked against the rules and not against one implementation of them.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "input/geometry.h"
#include "practice/screen_model.h"

namespace tessaly::reader_rules {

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
        {"Ok", 1, {218, 219}, 45, 10, {K::kOkButton}},
        {"Continue", 2, {216, 217}, 55, 20, {K::kContinueButton}},
        {"ContinueCaps", 3, {987, 986}, 55, 20, {K::kContinueCaps}},
        {"TealFive", 5, {203, 204}, 35, 10, {K::kTealFive}},
        {"Cup", 6, {201}, 75, 11, {K::kCup}},
        {"TealSeven", 7, {198, 199}, 35, 10, {K::kTealSeven}},
        {"NavyBar", 8, {197}, 35, 10, {K::kNavyBar}},
        {"TealNine", 9, {195, 196}, 35, 10, {K::kTealNine}},
        {"Scatter", 10, {188, 189}, 75, 11, {K::kScatterIcon}},
        {"LightningOn", 11, {186}, 65, 12, {K::kLightningLit}},
        {"LightningOff", 12, {184}, 75, 10, {K::kLightningDim}},
        {"GridOn", 13, {182}, 65, 15, {K::kGridIconLit}},
        {"GridOff", 14, {180, 181}, 75, 11, {K::kGridIconDim}},
        {"Thumbnail", 15, {179}, 75, 11, {K::kThumbnail}},
        {"BackToGame", 17, {991, 992, 989, 990}, 55, 20, {K::kContinueGame, K::kBackToGame}},
        {"OrangeBar", 21, {192, 193}, 75, 11, {K::kOrangeBar}},
        {"GreyKnob", 24, {210}, 55, 20, {K::kGreyKnob}},
        {"Easy", 25, {211}, 55, 20, {K::kDifficultyLabel}, 0},
        {"Master", 26, {212}, 55, 20, {K::kDifficultyLabel}, 4},
        {"Normal", 27, {213}, 55, 20, {K::kDifficultyLabel}, 1},
        {"Hard", 25, {215}, 55, 20, {K::kDifficultyLabel}, 2},
        {"Elite", 25, {214}, 55, 20, {K::kDifficultyLabel}, 3},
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
        {209, 25, 10, 5, false, K::kBrassKnob,
         [](Point c) {
             return Point{c.x + 499, c.y - 27};
         }},
        {208, 10, 10, 2, false, K::kFrameCorner, [](Point c) { return c; }},
        {200, 10, 10, 3, false, K::kDarkBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
        {194, 7, 5, 4, false, K::kDarkerBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
        {177, 25, 10, 5, true, K::kGreyCorner, [](Point c) { return c; }},
        {157, 25, 10, 6, false, K::kBrightBall,
         [](Point c) {
             return Point{c.x - 28, c.y + 18};
         }},
    };
    return anchors;
}

constexpr int kHomeIcon = 988;
constexpr int kHomeIconTolerance = 45;
constexpr int kHomeIconPercent = 15;

constexpr int kListBar = 207;
constexpr int kListBarTolerance = 10;

constexpr Color kHighlight = MakeColor(253, 237, 120);
constexpr int kHighlightTolerance = 25;

constexpr Color kScoreInk = MakeColor(36, 35, 35);

}  // namespace tessaly::reader_rules
