#include <gtest/gtest.h>

#include "game_scene.h"
#include "screen/layouts.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

using namespace shown;

// The scene's window is 900 x 700: the bottom-left quarter is (0, 350) - (450, 700).
struct AnchorCase {
    const char* name;
    int templateId;
    Point centre;
    int tick;  // the cold-start tick that finds it; 0 = none of the six
    int layout;
    Point origin;
};

const AnchorCase kAnchorCases[] = {
    {"BrassKnob", kBrassKnob, {100, 600}, 3, layouts::kListScreen, {599, 573}},
    {"BrightBall", kBrightBall, {100, 600}, 3, layouts::kPuzzleScreen, {72, 618}},
    {"FrameCorner", kFrameCorner, {200, 500}, 3, layouts::kIntroDialog, {200, 500}},
    {"DarkBall", kDarkBall, {200, 500}, 3, layouts::kModeDialog, {172, 518}},
    {"DarkerBall", kDarkerBall, {200, 500}, 3, layouts::kBreakDialog, {172, 518}},
    {"GreyCornerBottomRight", kGreyCorner, {700, 600}, 4, layouts::kListScreen, {700, 600}},
    // Each anchor is searched in one quarter only.
    {"GreyCornerBottomLeft", kGreyCorner, {200, 500}, 0, 0, {0, 0}},
    {"BrightBallBottomRight", kBrightBall, {700, 600}, 0, 0, {0, 0}},
    {"BrightBallTopHalf", kBrightBall, {200, 200}, 0, 0, {0, 0}},
    // Across the middle line only the strips of steps 5 and 6 cover it, and they search nothing.
    {"BrightBallOnTheMiddleLine", kBrightBall, {450, 500}, 0, 0, {0, 0}},
};

class AnchorSearchTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorSearchTest, ColdStartFindsTheAnchorOnItsQuartersStepOnly) {
    const AnchorCase& c = GetParam();
    GameScene scene;
    scene.Put(c.templateId, c.centre);
    GameScreen& screen = scene.screen();

    EXPECT_EQ(scene.TicksToFind(), c.tick);
    if (c.tick == 0) {
        EXPECT_FALSE(screen.GameFound());
        EXPECT_EQ(screen.GetOrigin(), (Point{0, 0}));
        EXPECT_FALSE(screen.IsGameLocated());
        return;
    }
    EXPECT_TRUE(screen.GameFound());
    EXPECT_EQ(screen.LayoutCode(), c.layout);
    EXPECT_EQ(screen.AnchorPoint(), c.centre);
    EXPECT_EQ(screen.GetOrigin(), c.origin);
    EXPECT_EQ(screen.ScanStep(), c.tick);
    EXPECT_EQ(screen.SlotRects(), SetSlotRects(c.origin, false).slots);
    EXPECT_EQ(scene.board().Regions.BoardRect, SetSlotRects(c.origin, false).regions.BoardRect);
    EXPECT_TRUE(screen.IsGameLocated());
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorSearchTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FindGameAreaTest, FollowsTheAnchorWithinItsNeighbourhoodAndScansAgainOnceLost) {
    GameScene scene;
    GameScreen& screen = scene.screen();
    scene.Put(kBrightBall, {200, 500});
    ASSERT_EQ(scene.TicksToFind(), 3);

    // The 51 x 51 area around the last match holds the 19 x 19 ball up to 16 pixels away.
    scene.Clear();
    scene.Put(kBrightBall, {216, 484});
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(screen.ScanStep(), 7);
    EXPECT_EQ(screen.GetOrigin(), (Point{188, 502}));

    scene.Clear();
    scene.Put(kBrightBall, {216, 501});
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_FALSE(screen.GameFound());
    EXPECT_EQ(screen.GetOrigin(), (Point{0, 0}));
    EXPECT_TRUE(screen.HasBrowserWindow());
    EXPECT_EQ(scene.TicksToFind(), 3) << "the quarter scan starts over at step 1";
}

TEST(FindGameAreaTest, AOnePixelResizeStartsTheScanOver) {
    GameScene scene;
    GameScreen& screen = scene.screen();
    scene.Put(kBrightBall, {200, 500});
    ASSERT_EQ(scene.TicksToFind(), 3);
    ASSERT_TRUE(screen.FindGameArea());
    ASSERT_EQ(screen.ScanStep(), 7);

    Rect wider = GameScene::kWindowRect;
    wider.right += 1;
    scene.desktop().MoveWindow(scene.browser(), wider);
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_EQ(screen.ScanStep(), 1);
    EXPECT_EQ(scene.TicksToFind(), 2) << "steps 2 and 3";
}

TEST(FindGameAreaTest, HeldButtonKeepsThePreviousAnswerWithoutCapturing) {
    GameScene scene;
    GameScreen& screen = scene.screen();
    scene.Put(kBrightBall, {200, 500});
    scene.desktop().SetUserButton(virtual_keys::kLeftButton, true);
    EXPECT_EQ(scene.TicksToFind(), 0);
    EXPECT_EQ(screen.ScanStep(), 0);
    EXPECT_EQ(scene.desktop().captureCount(), 0);

    scene.desktop().SetUserButton(virtual_keys::kLeftButton, false);
    ASSERT_EQ(scene.TicksToFind(), 3);
    scene.Clear();
    scene.desktop().SetUserButton(virtual_keys::kLeftButton, true);
    const int captures = scene.desktop().captureCount();
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(scene.desktop().captureCount(), captures);
    scene.desktop().SetUserButton(virtual_keys::kLeftButton, false);
    EXPECT_FALSE(screen.FindGameArea());
}

TEST(FindGameAreaTest, LosingTheBrowserForgetsTheGame) {
    GameScene scene;
    GameScreen& screen = scene.screen();
    scene.Put(kBrightBall, {200, 500});
    ASSERT_EQ(scene.TicksToFind(), 3);
    scene.desktop().SetMinimized(scene.browser(), true);
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_FALSE(screen.HasBrowserWindow());
    EXPECT_FALSE(screen.IsGameLocated());
    EXPECT_EQ(screen.GetOrigin(), (Point{0, 0}));
}

// A window of 500 x 440 lets a ball in the bottom-left quarter put the origin at x = 0.
TEST(FindGameAreaTest, AnOriginOnTheWindowsLeftEdgeIsNotLocated) {
    struct Case {
        Point ball;
        bool located;
    };
    for (const Case c : {Case{{28, 232}, false}, Case{{29, 232}, true}}) {
        GameScene scene({100, 100, 600, 540});
        GameScreen& screen = scene.screen();
        scene.Put(kBrightBall, c.ball);
        ASSERT_EQ(scene.TicksToFind(), 3);
        EXPECT_EQ(screen.GetOrigin(), (Point{c.ball.x - 28, 250}));
        EXPECT_EQ(screen.IsGameLocated(), c.located);

        EXPECT_TRUE(screen.ActivateGameWindow());
        EXPECT_EQ(screen.IsGameForeground(), c.located);
    }
}

// A Chromium window whose page area is already 848 x 600, so sizing it changes nothing.
class SitePageTest : public ::testing::Test {
  protected:
    static constexpr Point kHomeIconCentre{830, 200};  // inside the strip along the right edge

    SitePageTest() : scene_({60, 40, 60 + 864, 40 + 695}) {
        scene_.desktop().AddChildWindow(scene_.browser(),
                                        {.title = "Practice",
                                         .className = "Chrome_RenderWidgetHostHWND",
                                         .insetLeft = 8,
                                         .insetTop = 87,
                                         .insetRight = 8,
                                         .insetBottom = 8});
        scene_.Put(kHomeIcon, kHomeIconCentre);
    }

    GameScene scene_;
};

TEST_F(SitePageTest, ASizedBrowserWithoutAnchorFallsBackToTheHomeIcon) {
    GameScreen& screen = scene_.screen();
    // The first call sees the icon; the page area is sized, and counts, from the next.
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_TRUE(screen.HomeIconFound());
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(screen.LayoutCode(), layouts::kSitePage);
    // The loose search takes the first placement that passes, one row above the icon here.
    const Point homeIcon = screen.HomeIconPoint();
    EXPECT_EQ(homeIcon, At(kHomeIconCentre, 0, -1));
    EXPECT_EQ(screen.GetOrigin(), homeIcon);
    EXPECT_EQ(screen.ReadScreen(), std::string(kStateSlotCount, kAbsent));

    // The icon gone, its last place stays the origin.
    scene_.Clear();
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_FALSE(screen.HomeIconFound());
    EXPECT_EQ(screen.LayoutCode(), layouts::kSitePageLost);
    EXPECT_EQ(screen.GetOrigin(), homeIcon);
    EXPECT_NE(screen.ScanStep(), 7) << "site pages keep scanning for an anchor";

    // An anchor showing up again wins on its quarter's step.
    scene_.Put(kBrightBall, {200, 500});
    while (screen.ScanStep() != 2) {
        ASSERT_TRUE(screen.FindGameArea());
    }
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(screen.LayoutCode(), layouts::kPuzzleScreen);
}

TEST_F(SitePageTest, AutomaticPlayNeverSizesThePageSoNoFallback) {
    scene_.playMode().SetAutomaticPlay(true);
    EXPECT_EQ(scene_.TicksToFind(), 0);
    EXPECT_TRUE(scene_.screen().HomeIconFound());
}

}  // namespace
}  // namespace tessaly
