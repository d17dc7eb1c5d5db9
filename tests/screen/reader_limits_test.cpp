// The reader's templates at the edge of what each search accepts: every pixel off by exactly
// the search's colour tolerance, and as many pixels beyond it as its allowance lets through,
// then one more. The tolerances and allowances are written out here as the reading rules give
// them, so a rule the reader gets wrong in either direction fails its case.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game_scene.h"
#include "res/program_resources.h"
#include "scrape/capture.h"
#include "scrape/template_search.h"
#include "screen/anchors.h"
#include "screen/layouts.h"
#include "screen/slot_tests.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;
using namespace shown;

// Disagreeing pixels a search with this percent lets through on this template: the share is
// worked out in single precision and cut to a whole number.
int Allowance(int percent, const Image& templ) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f *
                            static_cast<float>(templ.width() * templ.height()));
}

// A channel moved by `by`: up, or down where up would leave the byte's range.
std::uint8_t Moved(std::uint8_t value, int by) {
    return static_cast<std::uint8_t>(value + by <= 255 ? value + by : value - by);
}

// The template with every channel of every pixel moved by exactly `tolerance`, and `beyond`
// pixels spread evenly over it with their blue moved one level further.
Image AtTheLimit(const Image& templ, int tolerance, int beyond) {
    Image out = templ;
    for (int y = 0; y < out.height(); ++y) {
        std::uint8_t* row = out.row(y);
        for (int i = 0; i < Image::kBytesPerPixel * out.width(); ++i) {
            row[i] = Moved(row[i], tolerance);
        }
    }
    const int pixels = templ.width() * templ.height();
    for (int k = 0; k < beyond; ++k) {
        const int index = static_cast<int>(static_cast<std::int64_t>(k) * pixels / beyond);
        const int x = index % templ.width();
        const int y = index / templ.width();
        out.row(y)[Image::kBytesPerPixel * x] =
            Moved(templ.row(y)[Image::kBytesPerPixel * x], tolerance + 1);
    }
    return out;
}

// The window point whose template placement starts at `topLeft`.
Point CentreOf(const Image& templ, Point topLeft) {
    return {topLeft.x + templ.width() / 2, topLeft.y + templ.height() / 2};
}

struct SlotLimitCase {
    const char* name;
    const SlotTest& test;
    int templateId;
    int tolerance;
    int percent;
};

// One row per template of every slot test.
const SlotLimitCase kSlotLimitCases[] = {
    {"Ok", slot_tests::kOk, ids::kOk, 45, 10},
    {"OkOtherShade", slot_tests::kOk, ids::kOkLight, 45, 10},
    {"Continue", slot_tests::kContinue, ids::kContinue, 55, 20},
    {"ContinueOtherShade", slot_tests::kContinue, ids::kContinueLight, 55, 20},
    {"ContinueCaps", slot_tests::kContinueCaps, ids::kContinueCaps, 55, 20},
    {"ContinueCapsCut", slot_tests::kContinueCaps, ids::kContinueCapsCut, 55, 20},
    {"TealFive", slot_tests::kTealFive, ids::kTealFiveBar, 35, 10},
    {"TealFiveOtherShade", slot_tests::kTealFive, ids::kTealFiveBarLight, 35, 10},
    {"Cup", slot_tests::kCup, ids::kCup, 75, 11},
    {"TealSeven", slot_tests::kTealSeven, ids::kTealSevenBar, 35, 10},
    {"TealSevenOtherShade", slot_tests::kTealSeven, ids::kTealSevenBarLight, 35, 10},
    {"TealNine", slot_tests::kTealNine, ids::kTealNineBar, 35, 10},
    {"TealNineOtherShade", slot_tests::kTealNine, ids::kTealNineBarLight, 35, 10},
    {"Scatter", slot_tests::kScatter, ids::kScatter, 75, 11},
    {"ScatterOtherState", slot_tests::kScatter, ids::kScatterDark, 75, 11},
    {"LightningOn", slot_tests::kLightningOn, ids::kLightningBright, 65, 12},
    {"LightningOff", slot_tests::kLightningOff, ids::kLightningDim, 75, 10},
    {"GridOn", slot_tests::kGridOn, ids::kGridBright, 65, 15},
    {"GridOff", slot_tests::kGridOff, ids::kGridDim, 75, 11},
    {"GridOffOtherShade", slot_tests::kGridOff, ids::kGridDimLight, 75, 11},
    {"Thumbnail", slot_tests::kThumbnail, ids::kThumbnail, 75, 11},
    {"ContinueGame", slot_tests::kContinueGame, ids::kContinueGame, 55, 20},
    {"ContinueGameOtherShade", slot_tests::kContinueGame, ids::kContinueGameLight, 55, 20},
    {"BackToGame", slot_tests::kBackToGame, ids::kBackToGame, 55, 20},
    {"BackToGameOtherShade", slot_tests::kBackToGame, ids::kBackToGameLight, 55, 20},
    {"NavyBar", slot_tests::kNavyBar, ids::kNavyBar, 35, 10},
    {"OrangeBar", slot_tests::kOrangeBar, ids::kOrangeBar, 75, 11},
    {"YellowBar", slot_tests::kOrangeBar, ids::kYellowBar, 75, 11},
    {"GreyKnob", slot_tests::kGreyKnob, ids::kGreyKnob, 55, 20},
    {"Easy", slot_tests::kEasyLabel, ids::kEasyLabel, 55, 20},
    {"Master", slot_tests::kMasterLabel, ids::kMasterLabel, 55, 20},
    {"Normal", slot_tests::kNormalLabel, ids::kNormalLabel, 55, 20},
    {"Hard", slot_tests::kHardLabel, ids::kHardLabel, 55, 20},
    {"Elite", slot_tests::kEliteLabel, ids::kEliteLabel, 55, 20},
};

void PrintTo(const SlotLimitCase& c, std::ostream* out) {
    *out << c.name;
}

class SlotTestLimits : public ::testing::TestWithParam<SlotLimitCase> {};

// The search area is the template's own rectangle, so the one placement the rule judges is the
// one the picture was made for. Each template is searched alone under its test's rule: the two
// shades of a button lie within the tolerance of each other, so the other shade would find a
// picture pushed just past this one's limit.
TEST_P(SlotTestLimits, ExactlyAtTheToleranceWithinTheAllowanceIsFoundOneMorePixelIsNot) {
    const SlotLimitCase& c = GetParam();
    const Image& templ = ProgramResources().Find(c.templateId);
    ASSERT_FALSE(templ.empty());
    const int allowance = Allowance(c.percent, templ);
    ASSERT_TRUE(c.test.templates[0] == c.templateId || c.test.templates[1] == c.templateId);
    SlotTest alone = c.test;
    alone.templates = {c.templateId, 0};
    const Point topLeft{300, 200};
    const Rect area{topLeft.x, topLeft.y, topLeft.x + templ.width() - 1,
                    topLeft.y + templ.height() - 1};

    struct Step {
        const char* what;
        int beyond;
        bool found;
    };
    for (const Step step : {Step{"every pixel at the tolerance", 0, true},
                            Step{"the allowance beyond it", allowance, true},
                            Step{"one pixel more", allowance + 1, false}}) {
        SCOPED_TRACE(step.what);
        GameScene scene;
        Blit(scene.picture(), AtTheLimit(templ, c.tolerance, step.beyond), topLeft);
        scene.Show();
        FrameCapture capture(scene.desktop());
        ASSERT_TRUE(capture.CaptureWindowFrame(scene.browser()));
        const std::optional<Point> found =
            RunSlotTest(capture, scene.browser(), ProgramResources(), alone, area);
        if (step.found) {
            EXPECT_EQ(found, CentreOf(templ, topLeft));
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SlotTestLimits, ::testing::ValuesIn(kSlotLimitCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct AnchorLimitCase {
    const char* name;
    int templateId;
    int tolerance;
    int percent;
    Point centre;  // in the window quarter its search covers
    int tick;      // the cold-start tick that searches that quarter
    int layout;
};

const AnchorLimitCase kAnchorLimitCases[] = {
    {"BrassKnob", kBrassKnob, 25, 10, {200, 500}, 3, layouts::kListScreen},
    {"FrameCorner", kFrameCorner, 10, 10, {200, 500}, 3, layouts::kIntroDialog},
    {"DarkBall", kDarkBall, 10, 10, {200, 500}, 3, layouts::kModeDialog},
    {"DarkerBall", kDarkerBall, 7, 5, {200, 500}, 3, layouts::kBreakDialog},
    {"GreyCorner", kGreyCorner, 25, 10, {700, 600}, 4, layouts::kListScreen},
    {"BrightBall", kBrightBall, 25, 10, {200, 500}, 3, layouts::kPuzzleScreen},
};

void PrintTo(const AnchorLimitCase& c, std::ostream* out) {
    *out << c.name;
}

class AnchorLimits : public ::testing::TestWithParam<AnchorLimitCase> {};

// Here the whole quarter is searched, as on a cold start: the changed anchor lies on the plain
// background of the scene. The limits hold once the browser has shown the game at native size
// (the anchor pixel for pixel); before that a changed anchor is no proof of native size.
TEST_P(AnchorLimits, ExactlyAtTheToleranceWithinTheAllowanceIsFoundOneMorePixelIsNot) {
    const AnchorLimitCase& c = GetParam();
    const Image& templ = ProgramResources().Find(c.templateId);
    ASSERT_FALSE(templ.empty());
    const int allowance = Allowance(c.percent, templ);
    const Point topLeft{c.centre.x - templ.width() / 2, c.centre.y - templ.height() / 2};

    struct Step {
        const char* what;
        int beyond;
        bool found;
    };
    for (const Step step : {Step{"every pixel at the tolerance", 0, true},
                            Step{"the allowance beyond it", allowance, true},
                            Step{"one pixel more", allowance + 1, false}}) {
        SCOPED_TRACE(step.what);
        GameScene scene;
        scene.Put(c.templateId, c.centre);
        ASSERT_EQ(scene.TicksToFind(), c.tick);
        ASSERT_EQ(scene.screen().PageScale(), 1.0);
        scene.Clear();
        ASSERT_FALSE(scene.screen().FindGameArea());
        Blit(scene.picture(), AtTheLimit(templ, c.tolerance, step.beyond), topLeft);
        scene.Show();
        if (!step.found) {
            EXPECT_EQ(scene.TicksToFind(), 0);
            continue;
        }
        EXPECT_EQ(scene.TicksToFind(), c.tick);
        EXPECT_EQ(scene.screen().AnchorPoint(), c.centre);
        EXPECT_EQ(scene.screen().LayoutCode(), c.layout);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorLimits, ::testing::ValuesIn(kAnchorLimitCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AnchorLimits, BeforeNativeSizeIsKnownAnAnchorAtItsToleranceDoesNotLocateTheGame) {
    const AnchorLimitCase& c = kAnchorLimitCases[5];  // the bright ball
    const Image& templ = ProgramResources().Find(c.templateId);
    GameScene scene;
    Blit(scene.picture(), AtTheLimit(templ, c.tolerance, 0),
         {c.centre.x - templ.width() / 2, c.centre.y - templ.height() / 2});
    scene.Show();
    EXPECT_EQ(scene.TicksToFind(), 0);
    EXPECT_FALSE(scene.screen().PageScale().has_value());
}

// Two anchors in the same search area: the earlier rule wins wherever the other one stands,
// on a cold start and while the game is followed.
TEST(AnchorOrder, TheEarlierRuleWinsWhenTwoMatch) {
    struct Case {
        const char* name;
        int first;  // placed higher and further left: met first by the scan
        int second;
        int layout;
    };
    const Case cases[] = {
        {"knob over the bright ball", kBrightBall, kBrassKnob, layouts::kListScreen},
        {"frame corner over the dark ball", kDarkBall, kFrameCorner, layouts::kIntroDialog},
        {"dark ball over the darker ball", kDarkerBall, kDarkBall, layouts::kModeDialog},
        {"darker ball over the bright ball", kBrightBall, kDarkerBall, layouts::kBreakDialog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene scene;
        scene.Put(c.first, {180, 480});
        scene.Put(c.second, {220, 520});
        EXPECT_EQ(scene.TicksToFind(), 3);
        EXPECT_EQ(scene.screen().LayoutCode(), c.layout);
        EXPECT_EQ(scene.screen().AnchorPoint(), (Point{220, 520}));

        // Followed: the first anchor alone, then the second joins it within the follow area.
        GameScene followed;
        followed.Put(c.first, {180, 480});
        ASSERT_EQ(followed.TicksToFind(), 3);
        ASSERT_EQ(followed.screen().AnchorPoint(), (Point{180, 480}));
        followed.Put(c.second, {195, 495});
        ASSERT_TRUE(followed.screen().FindGameArea());
        EXPECT_EQ(followed.screen().ScanStep(), kFollowStep);
        EXPECT_EQ(followed.screen().LayoutCode(), c.layout);
        EXPECT_EQ(followed.screen().AnchorPoint(), (Point{195, 495}));
    }
}

// A search area reaching past the captured frame reads black there. The darkest anchors must
// not take that black for themselves, whether the whole area is past the frame or a page goes
// black under an anchor followed at the window's edge.
TEST(AnchorPadding, BlackBeyondTheFrameIsNoDarkAnchor) {
    for (const int templateId : {kDarkerBall, kDarkBall, kFrameCorner}) {
        SCOPED_TRACE(templateId);
        const AnchorRule* rule = nullptr;
        for (const AnchorRule& r : AnchorRules()) {
            if (r.templateId == templateId) {
                rule = &r;
            }
        }
        ASSERT_NE(rule, nullptr);
        GameScene scene;
        FrameCapture capture(scene.desktop());
        ASSERT_TRUE(capture.CaptureWindowFrame(scene.browser()));
        Point found{-7, -7};
        EXPECT_FALSE(FindTemplateInArea(capture, scene.browser(), ProgramResources(), templateId,
                                        found, {-60, 650, -10, 760}, rule->percent,
                                        ColorTolerance{rule->tolerance}));

        // The anchor in the window's bottom-left corner, found; then the page turns black.
        scene.Put(templateId, {12, 688});
        ASSERT_EQ(scene.TicksToFind(), 3);
        ASSERT_EQ(FollowArea(scene.screen().AnchorPoint()), (Rect{-13, 663, 37, 713}));
        scene.Paint({0, 0, 899, 699}, 0x000000);
        EXPECT_FALSE(scene.screen().FindGameArea());
    }
}

}  // namespace
}  // namespace tessaly
