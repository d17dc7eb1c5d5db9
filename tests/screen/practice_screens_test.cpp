#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game_scene.h"
#include "paint/canvas.h"
#include "practice/screen_catalog.h"
#include "practice/screen_layout.h"
#include "practice/screen_render.h"
#include "screen/layouts.h"

namespace tessaly {
namespace {

// Where the browser window stands and how large it is. The page keeps its place inside the
// window, so a larger window moves the middle lines the quarter scan splits at.
struct Placement {
    const char* name;
    Rect window;
};

constexpr Placement kPlacements[] = {
    {"exact", {40, 20, 40 + kBrowserWindowWidth, 20 + kBrowserWindowHeight}},
    {"shifted", {380, 70, 380 + kBrowserWindowWidth, 70 + kBrowserWindowHeight}},
    {"larger", {200, 10, 1200, 770}},
};

// A page area wider than the game's is sized by the browser adjuster, and the site pages sit
// against the window's right edge: those are only shown at the size the page area gets.
bool IsSitePage(const CatalogScreen& screen) {
    return screen.layout == layouts::kSitePage || screen.layout == layouts::kSitePageLost;
}

const Image& BrowserPicture(const CatalogScreen& screen) {
    static std::map<std::string, Image> pictures;
    auto [it, added] = pictures.try_emplace(screen.name);
    if (added) {
        it->second = ShowInBrowser(RenderScreen(screen.model));
    }
    return it->second;
}

// The browser of the practice game: a Chromium window with its page area as a child.
class PracticeBrowser {
  public:
    explicit PracticeBrowser(const Rect& window) : scene_(window) {
        const auto [width, height] = WindowRectSize(window);
        scene_.desktop().AddChildWindow(scene_.browser(),
                                        {.title = "Practice",
                                         .className = "Chrome_RenderWidgetHostHWND",
                                         .insetLeft = kPageInWindow.x,
                                         .insetTop = kPageInWindow.y,
                                         .insetRight = width - kPageInWindow.x - kPageWidth,
                                         .insetBottom = height - kPageInWindow.y - kPageHeight});
    }

    void Show(const CatalogScreen& screen) {
        Image& picture = scene_.picture();
        picture.Fill(GameScene::kBackground);
        Blit(picture, BrowserPicture(screen), {0, 0});
        scene_.Show();
    }

    GameScene& scene() { return scene_; }

  private:
    GameScene scene_;
};

class PracticeScreenTest : public ::testing::TestWithParam<CatalogScreen> {};

TEST_P(PracticeScreenTest, ReadsAsTheCatalogSays) {
    const CatalogScreen& screen = GetParam();
    for (const Placement& placement : kPlacements) {
        if (IsSitePage(screen) && std::string(placement.name) == "larger") {
            continue;
        }
        SCOPED_TRACE(placement.name);
        PracticeBrowser browser(placement.window);
        GameScene& scene = browser.scene();
        BoardModel& board = scene.board();
        board.PuzzleStarted = screen.phase.puzzleStarted;
        board.PiecesGathered = screen.phase.piecesGathered;
        board.Difficulty = screen.phase.difficulty;

        if (screen.layout == layouts::kSitePageLost) {
            // The pages between games hide the home icon; it was seen on the home page before.
            browser.Show(*FindPracticeScreen("site_home"));
            ASSERT_GT(scene.TicksToFind(), 0);
            browser.Show(screen);
        } else {
            browser.Show(screen);
            ASSERT_GT(scene.TicksToFind(), 0) << "not located within six ticks of a cold start";
        }

        EXPECT_EQ(scene.screen().ReadScreen(), screen.expected);
        EXPECT_EQ(scene.screen().LayoutCode(), screen.layout);
        EXPECT_EQ(scene.screen().GetOrigin(), PageToWindow(screen.origin));
        EXPECT_EQ(board.Difficulty, screen.phase.difficulty);
        std::vector<Point> listPoints;
        for (const Point p : screen.listPoints) {
            listPoints.push_back(PageToWindow(p));
        }
        EXPECT_EQ(board.ListPoints, listPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, PracticeScreenTest, ::testing::ValuesIn(PracticeScreens()),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tessaly
