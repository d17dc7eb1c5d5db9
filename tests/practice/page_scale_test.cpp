// The practice page as a browser draws it at a display scale and page zoom, and the browser
// window of the in-memory desktop that shows it so.
#include "practice/art/page_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/image_copy.h"
#include "game_player.h"
#include "practice/game/game_rules.h"
#include "practice/host/fake_browser.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

int DifferingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// Where the product of the display scale and the zoom is 1, the browser draws the page pixel
// for pixel, whatever the two factors.
TEST(PageScaleTest, AZoomThatCancelsTheDisplayScaleDrawsThePagePixelForPixel) {
    const Image page = PracticeGame(kNormal, 5).Render();
    for (const PageScale scale : {PageScale{1.0, 1.0}, PageScale{1.25, 0.8},
                                  PageScale{1.5, 2.0 / 3.0}, PageScale{2.0, 0.5}}) {
        EXPECT_EQ(DrawPageAtScale(page, scale.Effective()), page) << scale.deviceScale;
    }
}

struct DrawnCase {
    double scale;
    Size size;
};

// Every other scale resamples: the page keeps its colours inside flat areas and blends them
// at the edges, the way a rasteriser's coverage does.
TEST(PageScaleTest, OtherScalesResampleTheWholePage) {
    Image page(8, 4, MakeColor(200, 40, 40));
    page.FillRect({4, 0, 7, 3}, MakeColor(20, 20, 220));
    for (const DrawnCase c : {DrawnCase{1.25, {10, 5}}, DrawnCase{1.5, {12, 6}},
                              DrawnCase{2.0, {16, 8}}, DrawnCase{0.5, {4, 2}}}) {
        const Image drawn = DrawPageAtScale(page, c.scale);
        ASSERT_EQ(drawn.size(), c.size) << c.scale;
        EXPECT_EQ(drawn.pixel(0, 0), MakeColor(200, 40, 40)) << c.scale;
        EXPECT_EQ(drawn.pixel(c.size.width - 1, 0), MakeColor(20, 20, 220)) << c.scale;
    }
    // At 1.1 the fifth screen column covers game columns 3.64 to 4.55, across the edge.
    const Image blended = DrawPageAtScale(page, 1.1);
    const Color mixed = blended.pixel(4, 0);
    EXPECT_NE(mixed, MakeColor(200, 40, 40));
    EXPECT_NE(mixed, MakeColor(20, 20, 220));
    EXPECT_GT(RedOf(mixed), 20);
    EXPECT_LT(RedOf(mixed), 200);
    EXPECT_TRUE(DrawPageAtScale(page, 0.0).empty());
    EXPECT_TRUE(DrawPageAtScale(page, -1.0).empty());
}

TEST(PageScaleTest, TheGamesPageAtTheUsualScalesDiffersFromAPixelCopy) {
    const Image page = PracticeGame(kNormal, 5).Render();
    const Image drawn = DrawPageAtScale(page, 1.25);
    ASSERT_EQ(drawn.size(), (Size{1060, 750}));
    // Nearest-pixel enlargement: what a plain copy would give.
    Image copied(1060, 750);
    for (int y = 0; y < 750; ++y) {
        for (int x = 0; x < 1060; ++x) {
            copied.setPixel(x, y, page.pixel(x * 4 / 5, y * 4 / 5));
        }
    }
    // The first screen is mostly flat panels: about 4 % of its pixels, along every edge and in
    // the textures, blend.
    EXPECT_GT(DifferingPixels(drawn, copied), 1060 * 750 / 100);
}

constexpr Point kBrowserAt{20, 10};

TEST(ScaledFakeBrowserTest, ThePageAreaHoldsThePageInScreenPixelsAndTheMouseReachesGamePixels) {
    FakeDesktop desktop(1600, 1100);
    auto game = std::make_shared<PracticeGame>(kNormal, 12);
    const FakeBrowserWindow browser =
        OpenPracticeBrowser(desktop, game, kBrowserAt, {.scale = {1.5, 1.0}});
    const Point pageAt{kBrowserAt.x + kPageInWindow.x, kBrowserAt.y + kPageInWindow.y};
    EXPECT_EQ(desktop.GetWindowRect(browser.page),
              (Rect{pageAt.x, pageAt.y, pageAt.x + 1272, pageAt.y + 900}));
    EXPECT_EQ(
        CopyArea(desktop.ComposeScreen(), {pageAt.x, pageAt.y, pageAt.x + 1271, pageAt.y + 899}),
        DrawPageAtScale(game->Render(), 1.5));

    ScriptedPlayer player(*game);
    ASSERT_TRUE(player.EnterPuzzle() && player.StartPuzzle());
    const Point chest = PickupPointsAt(kPuzzleOrigin)[0];
    const Point board = RectCenter(BoardRectsAt(kPuzzleOrigin).board);
    const Size screen = desktop.PrimaryScreenSize();
    const auto moveTo = [&](Point at) {
        // The middle of the game pixel's screen pixels.
        const Point p{pageAt.x + static_cast<int>(at.x * 1.5 + 0.75),
                      pageAt.y + static_cast<int>(at.y * 1.5 + 0.75)};
        desktop.SendMouseInput({static_cast<int>(std::lround(p.x * 65535.0 / (screen.width - 1))),
                                static_cast<int>(std::lround(p.y * 65535.0 / (screen.height - 1))),
                                mouse_flags::kMove | mouse_flags::kAbsolute});
    };
    moveTo(chest);
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown});
    moveTo(board);
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftUp});
    EXPECT_EQ(game->Log().Moves().back(),
              (GameMove{MovedThing::kChest, 0, chest, board, MoveResult::kOpened}));
}

}  // namespace
}  // namespace tessaly
