// The practice game in a browser window of the in-memory desktop: what the window shows, and
// synthesized mouse input arriving at the game in page coordinates.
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

// The browser window's top-left corner on the desktop; ScreenPoint adds it and kPageInWindow to a
// page point.
constexpr Point kBrowserAt{100, 40};

class FakeBrowserTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so desktop_ exists before OpenPracticeBrowser opens
    // the window on it, and game_ before browser_ shows it.
    FakeBrowserTest()
        : game_(std::make_shared<PracticeGame>(kNormal, 12)),
          browser_(OpenPracticeBrowser(desktop_, game_, kBrowserAt)) {}

    Point ScreenPoint(Point page) const {
        return {kBrowserAt.x + kPageInWindow.x + page.x, kBrowserAt.y + kPageInWindow.y + page.y};
    }
    void MoveTo(Point page) {
        const Point p = ScreenPoint(page);
        const Size screen = desktop_.PrimaryScreenSize();
        // Absolute moves span 0 to 65535 across the primary screen, scaled by size - 1 so the last
        // pixel maps to 65535. On the 1280-wide desktop, x = 640 gives 640 × 65535 / 1279 ≈
        // 32793.1, rounded to 32793.
        desktop_.SendMouseInput({static_cast<int>(std::lround(p.x * 65535.0 / (screen.width - 1))),
                                 static_cast<int>(std::lround(p.y * 65535.0 / (screen.height - 1))),
                                 mouse_flags::kMove | mouse_flags::kAbsolute});
    }
    // Button events carry no position; the press or release happens where the last move left the
    // pointer.
    void Button(std::uint32_t flag) { desktop_.SendMouseInput({0, 0, flag}); }

    FakeDesktop desktop_{1280, 800};
    std::shared_ptr<PracticeGame> game_;
    FakeBrowserWindow browser_;
};

TEST_F(FakeBrowserTest, AChromiumWindowShowsTheGameInAPageAreaOfTheGamesSize) {
    EXPECT_EQ(desktop_.GetWindowClass(browser_.window), "Chrome_WidgetWin_1");
    EXPECT_EQ(desktop_.GetWindowProgram(browser_.window), "chrome.exe");
    EXPECT_FALSE(desktop_.GetWindowTitle(browser_.window).empty());
    EXPECT_EQ(desktop_.GetWindowClass(browser_.page), "Chrome_RenderWidgetHostHWND");
    const Point pageAt = ScreenPoint({0, 0});
    EXPECT_EQ(desktop_.GetWindowRect(browser_.page),
              (Rect{pageAt.x, pageAt.y, pageAt.x + kPageWidth, pageAt.y + kPageHeight}));

    // The page window's rect ends one past the page, while CopyArea takes the last pixel itself,
    // hence the - 1.
    const Rect pageArea{pageAt.x, pageAt.y, pageAt.x + kPageWidth - 1, pageAt.y + kPageHeight - 1};
    EXPECT_EQ(CopyArea(desktop_.ComposeScreen(), pageArea), game_->Render());
    // After entering the puzzle, the composed screen must match the game's new render, not the
    // lobby it first showed.
    ScriptedPlayer(*game_).EnterPuzzle();
    EXPECT_EQ(CopyArea(desktop_.ComposeScreen(), pageArea), game_->Render())
        << "the window follows the game";
}

TEST_F(FakeBrowserTest, PressMoveAndReleaseReachTheGameAtPageCoordinates) {
    ScriptedPlayer player(*game_);
    ASSERT_TRUE(player.EnterPuzzle() && player.StartPuzzle());
    const Point chest = PickupPointsAt(kPuzzleOrigin)[0];
    const Point board = RectCenter(BoardRectsAt(kPuzzleOrigin).board);
    const Point between{(chest.x + board.x) / 2, (chest.y + board.y) / 2};

    MoveTo(chest);
    Button(mouse_flags::kLeftDown);
    MoveTo(between);
    EXPECT_EQ(game_->State().hand.kind, HeldKind::kPickup);
    // While the button is held, the held pickup follows the pointer in page coordinates.
    EXPECT_EQ(game_->State().hand.cursor, between);
    MoveTo(board);
    Button(mouse_flags::kLeftUp);
    EXPECT_EQ(game_->Log().Moves().back(),
              (GameMove{MovedThing::kChest, 0, chest, board, MoveResult::kOpened}));

    // A drag that leaves the window still ends in the game, where the button came up.
    const Point heap = PickupPointsAt(kPuzzleOrigin)[3];
    MoveTo(heap);
    Button(mouse_flags::kLeftDown);
    // Forty pixels past the page's right edge is outside the page window, yet the release still
    // reaches the game and the move is logged as kBack with the off-page end point.
    MoveTo({kPageWidth + 40, heap.y});
    Button(mouse_flags::kLeftUp);
    EXPECT_EQ(game_->State().hand.kind, HeldKind::kNothing);
    EXPECT_EQ(game_->Log().Moves().back(),
              (GameMove{MovedThing::kHeap, 3, heap, {kPageWidth + 40, heap.y}, MoveResult::kBack}));

    // The browser's own toolbar is not the page.
    const std::size_t moves = game_->Log().Moves().size();
    // y = -40 lies above the page in the browser's own frame, so a press there starts no move and
    // the log does not grow.
    MoveTo({chest.x, -40});
    Button(mouse_flags::kLeftDown);
    MoveTo(board);
    Button(mouse_flags::kLeftUp);
    EXPECT_EQ(game_->Log().Moves().size(), moves);
}

TEST_F(FakeBrowserTest, TheGamesTimeFollowsTheDesktopClock) {
    // Ties game time to the desktop clock, so desktop_.Sleep below advances the game.
    RunGameOnDesktopClock(desktop_, game_);
    ScriptedPlayer player(*game_);
    ASSERT_TRUE(player.EnterPuzzle() && player.StartPuzzle() && player.PickUp());
    // The piece is dropped on the drop point of the cell at the end of the puzzle's box.
    const int cell = game_->State().puzzle.box.back();
    MoveTo(RectCenter(BoardRectsAt(kPuzzleOrigin).trayC));
    Button(mouse_flags::kLeftDown);
    MoveTo(ScriptedPlayer::SolverDropPoint(kNormal, cell));
    Button(mouse_flags::kLeftUp);
    ASSERT_EQ(game_->State().puzzle.glowCell, cell);
    // The glow lasts kGlowMs: one millisecond short it still shows, and at the full time it is
    // cleared to -1.
    desktop_.Sleep(kGlowMs - 1);
    EXPECT_EQ(game_->State().puzzle.glowCell, cell);
    desktop_.Sleep(1);
    EXPECT_EQ(game_->State().puzzle.glowCell, -1);
}

}  // namespace
}  // namespace tessaly
