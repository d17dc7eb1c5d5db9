// The page's scale measured from captures of practice screens drawn as a browser draws them at
// the display scales and page zooms people use.
#include "practice/art/page_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "base/image_copy.h"
#include "game_scene.h"
#include "png_read.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "screen/anchors.h"
#include "screen/layouts.h"
#include "screen/page_scale.h"

namespace tessaly {
namespace {

// A browser window at the screen's top-left that fits the page drawn at the scale.
class ScaledPage {
  public:
    ScaledPage(const char* screenName, PageScale scale)
        : page_(DrawPageAtScale(RenderScreen(FindPracticeScreen(screenName)->model),
                                scale.Effective(), scale.drawing)),
          window_(BrowserWindowSize(page_.size())),
          scene_({0, 0, window_.width, window_.height}, ProgramResources(),
                 {window_.width, window_.height}) {
        scene_.picture() = ShowInBrowser(page_);
        scene_.Show();
    }

    GameScene& scene() { return scene_; }
    // Ticks until the game is located at native size or its scale is measured (the scan of the
    // other scales spreads over ticks of a few milliseconds each, so their number depends on
    // the machine's speed); true when it was located. The patience is the process's CPU time,
    // which a loaded machine does not eat into.
    bool Scan() {
        const std::clock_t giveUp = std::clock() + kPatienceSeconds * CLOCKS_PER_SEC;
        while (std::clock() < giveUp) {
            if (scene_.screen().FindGameArea()) {
                return true;
            }
            if (scene_.screen().PageScale().has_value()) {
                return false;
            }
        }
        return false;
    }

    static constexpr std::clock_t kPatienceSeconds = 120;

  private:
    Image page_;
    Size window_;
    GameScene scene_;
};

struct ScaleCase {
    const char* name;
    const char* screen;
    PageScale scale;
    double measured;  // the candidate scale the reader learns
};
// By name, so the test's name stays the same from build to build.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

const ScaleCase kScaleCases[] = {
    {"LobbyNative", "lobby", {1.0, 1.0}, 1.0},
    {"IntroNative", "intro", {1.0, 1.0}, 1.0},
    {"PuzzleNative", "puzzle_normal_solving", {1.0, 1.0}, 1.0},
    {"Puzzle110", "puzzle_easy_scatter", {1.1, 1.0}, 1.1},
    {"Puzzle125", "puzzle_normal_solving", {1.25, 1.0}, 1.25},
    {"BrassLobby125", "pictures_brass", {1.25, 1.0}, 1.25},
    {"ModeDialog125", "mode_dialog", {1.25, 1.0}, 1.25},
    {"BreakDialog150", "break_dialog", {1.5, 1.0}, 1.5},
    {"Puzzle150", "puzzle_hard_solving", {1.5, 1.0}, 1.5},
    {"BrassTrophies150", "trophies_brass", {1.5, 1.0}, 1.5},
    {"Puzzle200", "puzzle_easy_scatter", {2.0, 1.0}, 2.0},
    {"BrassLobby200", "lobby_brass", {2.0, 1.0}, 2.0},
    // Found by a corner only, which holds little detail.
    {"Trophies150", "trophies", {1.5, 1.0}, 1.5},
    {"Intro125", "intro", {1.25, 1.0}, 1.25},
    {"Intro200", "intro", {2.0, 1.0}, 2.0},
    {"Lobby125", "lobby", {1.25, 1.0}, 1.25},
    // A page the profile zooms: in by default at 110 %, and 80 % cancelling 125 %.
    {"PuzzleZoomed110", "puzzle_normal_solving", {1.0, 1.1}, 1.1},
    {"Puzzle125Zoomed110", "puzzle_normal_solving", {1.25, 1.1}, 1.375},
    {"Puzzle125At80", "puzzle_normal_solving", {1.25, 0.8}, 1.0},
    {"Puzzle150At67", "puzzle_hard_solving", {1.5, 2.0 / 3.0}, 1.0},
    // A canvas drawn pixelated, as Chromium shows the practice page: nothing blends, and the
    // rows and columns copied twice fall where a rasterised page would blend.
    {"LobbyPixelated150", "lobby", {1.5, 1.0, PageDrawing::kPixelated}, 1.5},
    {"PuzzlePixelated150", "puzzle_hard_solving", {1.5, 1.0, PageDrawing::kPixelated}, 1.5},
    {"IntroPixelated175", "intro", {1.75, 1.0, PageDrawing::kPixelated}, 1.75},
    {"LobbyPixelated200", "lobby", {2.0, 1.0, PageDrawing::kPixelated}, 2.0},
};

class PageScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PageScaleTest, TheGameIsLocatedOnlyAtNativeScaleAndTheScaleIsLearnt) {
    const ScaleCase& c = GetParam();
    ScaledPage page(c.screen, c.scale);
    const bool located = page.Scan();
    GameScreen& screen = page.scene().screen();

    ASSERT_TRUE(screen.PageScale().has_value()) << "no scale measured";
    EXPECT_NEAR(*screen.PageScale(), c.measured, 0.005);
    EXPECT_EQ(located, c.measured == 1.0);
    EXPECT_EQ(screen.IsGameLocated(), c.measured == 1.0);
    if (c.measured != 1.0) {
        EXPECT_NE(screen.ScaledGame().rule, nullptr);
        EXPECT_EQ(screen.GetOrigin(), (Point{0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PageScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Pages real Chromium drew of the practice game at a device scale (--force-device-scale-factor,
// an app window, the page's area and a little of the window around it): the page is a canvas
// styled pixelated, whose pixels Chromium copies whole, one or two screen pixels each in turn,
// where a page rasterised at the scale would blend them.
struct ChromiumCase {
    const char* name;
    const char* file;
    double measured;
};
void PrintTo(const ChromiumCase& c, std::ostream* out) {
    *out << c.name;
}

const ChromiumCase kChromiumCases[] = {
    {"Lobby125", "chromium_lobby_1_25.png", 1.25},     {"Lobby150", "chromium_lobby_1_5.png", 1.5},
    {"Lobby175", "chromium_lobby_1_75.png", 1.75},     {"Lobby200", "chromium_lobby_2.png", 2.0},
    {"Pictures150", "chromium_pictures_1_5.png", 1.5},
};

Image LoadChromiumPage(const char* name) {
    std::ifstream file(std::string(TESSALY_CHROMIUM_PAGES) + "/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::string error;
    std::optional<Image> picture = DecodePng(bytes, &error);
    EXPECT_TRUE(picture.has_value()) << name << ": " << error;
    return picture.value_or(Image());
}

class ChromiumPageScaleTest : public ::testing::TestWithParam<ChromiumCase> {};

// The practice world draws a pixelated page as Chromium does: the page Chromium drew at scale 1,
// drawn at the case's scale, is what Chromium drew there, but for screen pixels whose centre lies
// exactly on the boundary of two page pixels, where Chromium's rounding takes one or the other
// from place to place (one pixel in five each way at 125 %, one in three at 150 %). Those must
// show one of the two.
class ChromiumDrawingTest : public ::testing::TestWithParam<ChromiumCase> {};

TEST_P(ChromiumDrawingTest, ThePracticeWorldDrawsThePixelatedPageAsChromiumDoes) {
    const ChromiumCase& c = GetParam();
    const Image native =
        CopyArea(LoadChromiumPage("chromium_lobby_1.png"), {0, 0, kPageWidth - 1, kPageHeight - 1});
    const Image drawn = DrawPageAtScale(native, c.measured, PageDrawing::kPixelated);
    const Image chromium = LoadChromiumPage(c.file);
    ASSERT_GE(chromium.width(), drawn.width());
    ASSERT_GE(chromium.height(), drawn.height());
    // The page pixels a screen pixel's centre may take: one, or two on a boundary.
    const auto sources = [&c](int i, int length) {
        const double at = (i + 0.5) / c.measured;
        const int below = std::clamp(static_cast<int>(std::ceil(at)) - 1, 0, length - 1);
        const bool onBoundary = std::abs(at - std::round(at)) < 1e-9;
        return std::pair{below, onBoundary ? std::min(below + 1, length - 1) : below};
    };
    int differing = 0;
    int unexplained = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto [top, bottom] = sources(y, native.height());
        for (int x = 0; x < drawn.width(); ++x) {
            const Color shown = chromium.pixel(x, y);
            if (shown == drawn.pixel(x, y)) {
                continue;
            }
            ++differing;
            const auto [left, right] = sources(x, native.width());
            const bool oneOfThem =
                shown == native.pixel(left, top) || shown == native.pixel(right, top) ||
                shown == native.pixel(left, bottom) || shown == native.pixel(right, bottom);
            unexplained += oneOfThem ? 0 : 1;
        }
    }
    EXPECT_EQ(unexplained, 0);
    // Ties are a small part of the page's edges; most of the page is drawn exactly.
    EXPECT_LT(differing, drawn.width() * drawn.height() / 100);
}

TEST_P(ChromiumPageScaleTest, TheScaleChromiumDrewThePageAtIsLearnt) {
    const ChromiumCase& c = GetParam();
    const Image page = LoadChromiumPage(c.file);
    ASSERT_FALSE(page.empty());
    const Size window = BrowserWindowSize(page.size());
    GameScene scene({0, 0, window.width, window.height}, ProgramResources(),
                    {window.width, window.height});
    scene.picture() = ShowInBrowser(page);
    scene.Show();
    GameScreen& screen = scene.screen();

    const std::clock_t giveUp = std::clock() + ScaledPage::kPatienceSeconds * CLOCKS_PER_SEC;
    bool located = false;
    while (std::clock() < giveUp && !screen.PageScale().has_value()) {
        located = screen.FindGameArea() || located;
    }
    ASSERT_TRUE(screen.PageScale().has_value()) << "no scale measured";
    EXPECT_NEAR(*screen.PageScale(), c.measured, 0.005);
    EXPECT_FALSE(located);
    EXPECT_FALSE(screen.IsGameLocated());
}

INSTANTIATE_TEST_SUITE_P(Captures, ChromiumPageScaleTest, ::testing::ValuesIn(kChromiumCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
// The lobby was also captured at scale 1.
INSTANTIATE_TEST_SUITE_P(Captures, ChromiumDrawingTest,
                         ::testing::ValuesIn(std::span(kChromiumCases).first(4)),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PageScaleTest, APlainScreenGivesNoScale) {
    GameScene scene;
    EXPECT_EQ(scene.TicksToFind(12), 0);
    EXPECT_FALSE(scene.screen().PageScale().has_value());
}

// Screens whose only anchor is a corner: the grey rounded corner at native size matches loosely
// inside the list panel drawn larger, and must not pass for the game. A corner holds too little
// detail to tell close scales apart, so only that the page is not at native size is known.
TEST(PageScaleTest, ACornerMatchedInsideAnEnlargedPageIsNotTheGame) {
    for (const double scale : {1.1, 1.25, 1.5, 2.0}) {
        for (const char* screenName : {"lobby", "trophies", "intro"}) {
            ScaledPage page(screenName, {scale, 1.0});
            for (int tick = 0; tick < 6; ++tick) {
                EXPECT_FALSE(page.scene().screen().FindGameArea()) << screenName << " " << scale;
            }
            EXPECT_NE(page.scene().screen().PageScale(), 1.0) << screenName << " " << scale;
        }
    }
}

TEST(PageScaleTest, ALostBrowserTakesItsScaleAlong) {
    ScaledPage page("puzzle_normal_solving", {1.0, 1.0});
    GameScreen& screen = page.scene().screen();
    ASSERT_TRUE(page.Scan());
    ASSERT_EQ(screen.PageScale(), 1.0);
    // The browser's window goes away: nothing is known of the next one's scale.
    page.scene().desktop().DestroyWindow(page.scene().browser());
    EXPECT_FALSE(screen.FindGameArea());
    EXPECT_FALSE(screen.PageScale().has_value());
}

// A page without the game costs one scan of each anchor area per browser change, then nothing
// until the browser is resized or replaced.
TEST(PageScaleTest, APageWithoutTheGameIsScannedOncePerBrowserChange) {
    // A small window keeps the scans short: it only shows pages up to about 1.4 times the game.
    GameScene scene({0, 0, 520, 420});
    GameScreen& screen = scene.screen();
    // Ticks until no scan has run for a whole round of the scan steps; how many ticks the scans
    // take depends on the machine's speed.
    const auto settle = [&screen] {
        int quiet = 0;
        for (int tick = 0; tick < 200'000; ++tick) {
            EXPECT_FALSE(screen.FindGameArea());
            quiet = screen.ScaleScanRunning() ? 0 : quiet + 1;
            if (quiet > kFollowStep) {
                return;
            }
        }
        ADD_FAILURE() << "the scans never ended";
    };
    constexpr int kAnchorAreas = 2;
    constexpr int kIdleTicks = 50 * kFollowStep;

    settle();
    EXPECT_EQ(screen.ScaleScansStarted(), kAnchorAreas);
    EXPECT_FALSE(screen.PageScale().has_value());
    for (int tick = 0; tick < kIdleTicks; ++tick) {
        screen.FindGameArea();
        ASSERT_FALSE(screen.ScaleScanRunning()) << "tick " << tick;
    }
    EXPECT_EQ(screen.ScaleScansStarted(), kAnchorAreas);

    Rect resized = *scene.desktop().GetWindowRect(scene.browser());
    resized.bottom += 60;
    scene.desktop().MoveWindow(scene.browser(), resized);
    scene.Clear();  // the page fills the window at its new size
    settle();
    for (int tick = 0; tick < kIdleTicks; ++tick) {
        screen.FindGameArea();
    }
    EXPECT_EQ(screen.ScaleScansStarted(), 2 * kAnchorAreas);
    EXPECT_FALSE(screen.ScaleScanRunning());
}

// The search area of one scan step of a practice screen drawn at a scale in a window that fits.
struct ScanAreaPicture {
    Image area;
    Size window;
};

ScanAreaPicture AreaOf(const char* screenName, double scale, int scanStep) {
    const Image window =
        ShowInBrowser(DrawPageAtScale(RenderScreen(FindPracticeScreen(screenName)->model), scale));
    const Rect r = ScanArea(scanStep, window.width(), window.height());
    return {CopyArea(window, r), window.size()};
}

// The scan spread over many short calls ends where one unbounded run ends.
TEST(PageScaleScanTest, ASmallBudgetOnlySpreadsTheSameScanOverMoreCalls) {
    const ScanAreaPicture picture = AreaOf("puzzle_hard_solving", 1.5, 3);
    const std::optional<ScaledAnchor> whole =
        MeasurePageScale(ProgramResources(), picture.area, 3, picture.window);
    ASSERT_TRUE(whole.has_value());

    PageScaleScan scan(ProgramResources(), picture.area, 3, picture.window);
    int calls = 0;
    while (!scan.Continue(std::chrono::microseconds(200))) {
        ++calls;
        ASSERT_LT(calls, 100'000);
    }
    EXPECT_GT(calls, 1);
    ASSERT_TRUE(scan.Result().has_value());
    EXPECT_EQ(scan.Result()->scale, whole->scale);
    EXPECT_EQ(scan.Result()->centre, whole->centre);
    EXPECT_EQ(scan.Result()->rule, whole->rule);
}

TEST(PageScaleScanTest, ThePlatformsDisplayScaleIsTriedFirstThenTheUsualOnes) {
    const ScanAreaPicture picture = AreaOf("puzzle_normal_solving", 1.0, 3);
    const Size large{2000, 1500};
    const PageScaleScan told(ProgramResources(), picture.area, 3, large, 1.75);
    ASSERT_FALSE(told.ScalesTried().empty());
    EXPECT_EQ(told.ScalesTried().front(), 1.75);
    const PageScaleScan untold(ProgramResources(), picture.area, 3, large);
    const std::vector<double>& order = untold.ScalesTried();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], 1.0);
    EXPECT_EQ(order[1], 1.1);
    EXPECT_EQ(order[2], 1.25);
}

TEST(CandidateScalesTest, HoldTheUsualScalesApartAndAscending) {
    const std::vector<double>& scales = CandidateScales();
    for (const double wanted : {0.5, 0.75, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 6.0}) {
        EXPECT_TRUE(std::any_of(scales.begin(), scales.end(), [wanted](double s) {
            return s == wanted;
        })) << wanted;
    }
    for (std::size_t i = 1; i < scales.size(); ++i) {
        EXPECT_GT(scales[i], scales[i - 1] * 1.01) << scales[i];
    }
    EXPECT_EQ(scales.front(), 0.25);
}

struct ZoomCase {
    const char* name;
    double scale;
    double currentZoom;
    std::optional<double> zoom;
    std::optional<int> steps;  // from the current zoom
};
void PrintTo(const ZoomCase& c, std::ostream* out) {
    *out << c.name;
}

const ZoomCase kZoomCases[] = {
    {"Native", 1.0, 1.0, 1.0, 0},
    {"Display125", 1.25, 1.0, 0.8, -2},
    {"Display150", 1.5, 1.0, 2.0 / 3.0, -4},
    {"Display200", 2.0, 1.0, 0.5, -5},
    {"DefaultZoom110", 1.1, 1.1, 1.0, -1},
    {"Display125DefaultZoom110", 1.375, 1.1, 0.8, -3},
    {"DefaultZoom80", 0.8, 0.8, 1.0, 2},
    {"Display150At90", 1.35, 0.9, 2.0 / 3.0, -3},
    {"Display175", 1.75, 1.0, std::nullopt, std::nullopt},
    {"Display225", 2.25, 1.0, std::nullopt, std::nullopt},
    {"Display250", 2.5, 1.0, std::nullopt, std::nullopt},
    {"TextScale110AtZoom100", 1.1, 1.0, std::nullopt, std::nullopt},
    {"NoScale", 0.0, 1.0, std::nullopt, std::nullopt},
};

class ZoomChoiceTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomChoiceTest, ThePresetThatCancelsTheScaleAndTheStepsToIt) {
    const ZoomCase& c = GetParam();
    const std::optional<double> zoom = CompensatingZoom(c.scale, c.currentZoom);
    ASSERT_EQ(zoom.has_value(), c.zoom.has_value());
    if (!zoom) {
        return;
    }
    EXPECT_DOUBLE_EQ(*zoom, *c.zoom);
    EXPECT_EQ(ZoomSteps(c.currentZoom, *zoom), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Scales, ZoomChoiceTest, ::testing::ValuesIn(kZoomCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ZoomChoiceTest, StepsOnlyBetweenPresets) {
    EXPECT_EQ(ZoomSteps(0.25, 2.0), 12);
    EXPECT_EQ(ZoomSteps(1.0, 0.7), std::nullopt);
    EXPECT_EQ(ZoomSteps(3.0, 1.0), std::nullopt);
}

}  // namespace
}  // namespace tessaly
