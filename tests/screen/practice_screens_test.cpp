#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game_scene.h"
#include "paint/canvas.h"
#include "practice/screens/screen_art.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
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

// The element a position of the state string stands for when the assistant clicks it, and the
// share of the points its click can take in that position's slot, in thousandths, that miss
// the element's drawing: none for the buttons, whose slot the reader narrows around them or
// which fill it; most of the slot for the tools and markers drawn at template size, which the
// reader clicks anywhere in a slot it never narrows. practice/docs/play_rules.md lists the counts.
struct ClickedElement {
    int position;
    std::vector<ElementKind> kinds;
    int missesPerThousand;
};

const std::vector<ClickedElement>& ClickedElements() {
    using K = ElementKind;
    static const std::vector<ClickedElement> clicked = {
        {1, {K::kOkButton}, 0},
        {2, {K::kContinueButton}, 0},
        // The site's buttons are narrower than the rectangle the reader narrows to.
        {3, {K::kContinueCaps}, 143},
        {5, {K::kTealFive}, 0},
        {6, {K::kCup}, 913},
        {7, {K::kTealSeven}, 0},
        {9, {K::kTealNine}, 0},
        {10, {K::kScatterIcon}, 827},
        {11, {K::kLightningLit}, 796},
        {12, {K::kLightningDim}, 822},
        {13, {K::kGridIconLit}, 741},
        {14, {K::kGridIconDim}, 767},
        {15, {K::kThumbnail}, 835},
        {17, {K::kContinueGame, K::kBackToGame}, 133},
        {19, {K::kNavyBar}, 0},
        {20, {K::kHintLampLit}, 763},
        {21, {K::kOrangeBar}, 0},
    };
    return clicked;
}

// What the assistant clicks on a screen: the first marked menu position, else the lamp, else
// the orange bar; nothing when none of them reads.
const ClickedElement* ClickedOn(const std::string& state) {
    for (const ClickedElement& c : ClickedElements()) {
        if (state[static_cast<std::size_t>(c.position)] == kPresent) {
            return &c;
        }
    }
    return nullptr;
}

const Element* FirstOf(const ScreenModel& model, const std::vector<ElementKind>& kinds) {
    for (const ElementKind kind : kinds) {
        if (const Element* e = model.Find(kind)) {
            return e;
        }
    }
    return nullptr;
}

// Every point the mouse layer's random click can take in the slot: x from left to right - 1,
// y from top to bottom - 1.
TEST_P(PracticeScreenTest, TheClicksShareOnTheDrawingIsAsMeasured) {
    const CatalogScreen& screen = GetParam();
    PracticeBrowser browser(kPlacements[0].window);
    GameScene& scene = browser.scene();
    BoardModel& board = scene.board();
    board.PuzzleStarted = screen.phase.puzzleStarted;
    board.PiecesGathered = screen.phase.piecesGathered;
    board.Difficulty = screen.phase.difficulty;
    if (screen.layout == layouts::kSitePageLost) {
        browser.Show(*FindPracticeScreen("site_home"));
        ASSERT_GT(scene.TicksToFind(), 0);
    }
    browser.Show(screen);
    ASSERT_GT(scene.TicksToFind(), 0);
    const ClickedElement* clicked = ClickedOn(scene.screen().ReadScreen());
    if (clicked == nullptr) {
        return;
    }
    const Element* e = FirstOf(screen.model, clicked->kinds);
    ASSERT_NE(e, nullptr) << "position " << clicked->position;
    const Rect drawing = DrawnArea(*e).value();
    const Rect slot =
        WindowToPage(scene.screen().SlotRects()[static_cast<std::size_t>(clicked->position)]);
    int points = 0;
    int misses = 0;
    for (int y = slot.top; y < slot.bottom; ++y) {
        for (int x = slot.left; x < slot.right; ++x) {
            ++points;
            misses += PointInRect(drawing, {x, y}) ? 0 : 1;
        }
    }
    ASSERT_GT(points, 0);
    EXPECT_EQ((1000 * misses + points / 2) / points, clicked->missesPerThousand)
        << "position " << clicked->position << ": " << misses << " of " << points;
}

INSTANTIATE_TEST_SUITE_P(Catalog, PracticeScreenTest, ::testing::ValuesIn(PracticeScreens()),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tessaly
