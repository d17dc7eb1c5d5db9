// The puzzle table's rules under the mouse: where pieces go when dropped, the glow, the box's
// hand-out order, the break, and the help for a stuck player.
#include <gtest/gtest.h>

#include <memory>

#include "game_player.h"
#include "practice/art/puzzle_picture.h"
#include "practice/game/game_play.h"
#include "practice/game/game_rules.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_pieces.h"
#include "practice/screens/screen_puzzle_scene.h"

namespace tessaly {
namespace {

const BoardRects kRects = BoardRectsAt(kPuzzleOrigin);
const SlotRects kSlots = SlotRectsAt(kPuzzleOrigin);

// A game whose pieces were all gathered into the box, ready to solve.
std::unique_ptr<PracticeGame> SolvingGame(int difficulty, std::uint32_t seed = 4) {
    auto game = std::make_unique<PracticeGame>(difficulty, seed);
    ScriptedPlayer player(*game);
    EXPECT_TRUE(player.EnterPuzzle() && player.StartPuzzle() && player.PickUp());
    EXPECT_EQ(game->State().puzzle.stage, PuzzleStage::kSolving);
    return game;
}

// One drag without the player's jitter: the exact points matter here.
void DragExactly(PracticeGame& game, Point from, Point to) {
    game.Press(from);
    game.Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    game.Move(to);
    game.Release(to);
}

Point Home(const PracticeGame& game, int cell) {
    const GameState& s = game.State();
    return HomeCentre(PuzzleSetFor(s.picture, s.difficulty), cell, kPuzzleOrigin);
}

int GlowPixels(const PracticeGame& game) {
    const Image page = game.Render();
    const Rect play = PlayAreaAt(kPuzzleOrigin);
    int count = 0;
    for (int y = play.top; y <= play.bottom; ++y) {
        for (int x = play.left; x <= play.right; ++x) {
            count += LooksLikeSnapGlow(page.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(TableDropTest, APieceFromTheBoxGoesWhereItIsDropped) {
    const Point pile = RectCenter(kRects.trayC);
    const struct {
        const char* name;
        int shift;  // 0: the piece's own cell, else its home moved by this many columns
        Point to;   // elsewhere, when not a cell
        MoveResult result;
        Point rests;  // where it then lies
    } cases[] = {
        {"own cell", 0, {}, MoveResult::kSnapped, {}},
        {"next cell", 1, {}, MoveResult::kLying, {}},
        {"tray A", 0, RectCenter(kRects.trayA), MoveResult::kLying, RectCenter(kRects.trayA)},
        {"side E", 0, RectCenter(kRects.sideE), MoveResult::kLying, RectCenter(kRects.sideE)},
        {"box", 0, {760, 70}, MoveResult::kIntoBox, {}},
        // Off the play area it comes to rest just inside it.
        {"toolbar", 0, {30, 300}, MoveResult::kLying, {-1, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = SolvingGame(kEasy);
        const int cell = game->State().puzzle.box.back();
        const std::size_t inBox = game->State().puzzle.box.size();
        const Point home = Home(*game, cell);
        // The next cell over, leftwards for the right-most column.
        const int dx = BoardGrid::ColumnOf(cell) == 9 ? -49 : 49;
        Point to = c.to;
        Point rests = c.rests;
        if (!c.to.IsValid()) {
            to = {home.x + c.shift * dx, home.y};
            rests = to;
        } else if (rests.x < 0) {
            const int width = PuzzleSetFor(game->State().picture, kEasy)
                                  .pieces[static_cast<std::size_t>(cell)]
                                  .mask.width();
            rests.x = PlayAreaAt(kPuzzleOrigin).left + width / 2;
        }
        DragExactly(*game, pile, to);
        ASSERT_FALSE(game->Log().Moves().empty());
        EXPECT_EQ(game->Log().Moves().back(),
                  (GameMove{MovedThing::kPiece, cell, pile, to, c.result}));
        const PuzzleState& p = game->State().puzzle;
        switch (c.result) {
            case MoveResult::kSnapped:
                EXPECT_EQ(p.placed, std::vector<int>{cell});
                EXPECT_EQ(game->Screen().Find(ElementKind::kSnapGlow)->value, cell);
                break;
            case MoveResult::kIntoBox:
                EXPECT_EQ(p.box.size(), inBox);
                EXPECT_EQ(p.box.back(), cell);
                break;
            default:
                EXPECT_EQ(p.loose, std::vector<TablePiece>{(TablePiece{cell, rests})});
                EXPECT_TRUE(p.placed.empty());
                EXPECT_FALSE(game->Screen().Shows(ElementKind::kSnapGlow));
                break;
        }
    }
}

TEST(TableDropTest, ALoosePieceIsTakenUpWhereItLiesAndKeepsItsGrip) {
    auto game = SolvingGame(kHard);
    const int cell = game->State().puzzle.box.back();
    const Point wrong{300, 200};
    DragExactly(*game, RectCenter(kRects.trayC), wrong);
    ASSERT_EQ(game->State().puzzle.loose.size(), 1u);

    // A press beside the piece takes nothing; one on its edge takes it by that edge.
    game->Press({wrong.x + 60, wrong.y});
    game->Release({wrong.x + 60, wrong.y});
    EXPECT_EQ(game->State().puzzle.loose.size(), 1u);
    const Point grip{wrong.x + 20, wrong.y - 12};
    const Point home = Home(*game, cell);
    DragExactly(*game, grip, {home.x + 20, home.y - 12});
    EXPECT_EQ(game->State().puzzle.placed, std::vector<int>{cell});
    EXPECT_TRUE(game->State().puzzle.loose.empty());
}

TEST(TableDropTest, TheGlowShowsForTwoSecondsAfterASnap) {
    auto game = SolvingGame(kEasy);
    ASSERT_EQ(GlowPixels(*game), 0);
    const int cell = game->State().puzzle.box.back();
    DragExactly(*game, RectCenter(kRects.trayC), Home(*game, cell));
    EXPECT_GE(GlowPixels(*game), 100);
    game->Advance(kGlowMs - 1);
    EXPECT_GE(GlowPixels(*game), 100);
    game->Advance(1);
    EXPECT_EQ(GlowPixels(*game), 0);
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kSnapGlow));
}

TEST(BoxTest, AboveEasyTheBoxHandsOutTheBottomRightMostFreeCell) {
    auto game = SolvingGame(kNormal);
    const std::vector<int> order = HandOutOrder(kNormal);
    const Point pile = RectCenter(kRects.trayC);
    const auto handOut = [&] {
        game->Press(pile);
        return game->State().hand.id;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(handOut(), order[i]);
        game->Release(Home(*game, order[i]));
    }
    // Back into the box, it comes out again first; left on the table, the next one does.
    EXPECT_EQ(handOut(), order[3]);
    game->Release({770, 60});
    EXPECT_EQ(handOut(), order[3]);
    game->Release({620, 64});
    EXPECT_EQ(handOut(), order[4]);
    game->Release(Home(*game, order[4]));
    EXPECT_EQ(game->State().puzzle.placed,
              (std::vector<int>{order[0], order[1], order[2], order[4]}));
}

TEST(BreakTest, TheBreakComesOnceAtHalfTimeAndHoldsTheTable) {
    auto game = SolvingGame(kNormal);
    ScriptedPlayer player(*game);
    const std::vector<int> order = HandOutOrder(kNormal);
    const Point pile = RectCenter(kRects.trayC);
    std::size_t next = 0;
    while (!game->Screen().Shows(ElementKind::kTealNine) && next < order.size()) {
        DragExactly(*game, pile, Home(*game, order[next++]));
    }
    EXPECT_EQ(static_cast<int>(next), BreakAfter(kNormal));
    EXPECT_TRUE(game->Screen().Shows(ElementKind::kDarkerBall));

    const std::size_t inBox = game->State().puzzle.box.size();
    game->Press(pile);
    EXPECT_EQ(game->State().hand.kind, HeldKind::kNothing) << "the dialog holds the table";
    game->Release(pile);
    game->Advance(kLampAfterMs * 2);
    EXPECT_FALSE(game->State().puzzle.lampLit) << "the clock stands during the break";

    player.Click(kSlots[9]);
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kTealNine));
    DragExactly(*game, pile, Home(*game, order[next]));
    EXPECT_EQ(game->State().puzzle.box.size(), inBox - 1);
    EXPECT_EQ(game->Log().BreaksShown(), 1);
}

TEST(HelpTest, TheLampLightsWhenNothingWentInForAWhileAndPlacesTheOldestLoosePiece) {
    auto game = SolvingGame(kEasy);
    ScriptedPlayer player(*game);
    const int first = game->State().puzzle.box.back();
    DragExactly(*game, RectCenter(kRects.trayC), RectCenter(kRects.trayA));
    DragExactly(*game, RectCenter(kRects.trayC), RectCenter(kRects.sideE));
    // The clock has run since the lightning started the solving.
    game->Advance(kLampAfterMs - 1 - game->State().puzzle.msSinceSnap);
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kHintLampLit));
    player.Click(kSlots[20]);
    EXPECT_TRUE(game->State().puzzle.placed.empty()) << "a dim lamp does nothing";

    game->Advance(1);
    ASSERT_TRUE(game->Screen().Shows(ElementKind::kHintLampLit));
    player.Click(kSlots[20]);
    EXPECT_EQ(game->Log().Placements().back(), (GamePlacement{1, first, true}));
    EXPECT_EQ(game->State().puzzle.loose.size(), 1u);
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kHintLampLit));
    EXPECT_EQ(game->Screen().Find(ElementKind::kSnapGlow)->value, first);
}

TEST(HelpTest, MissesInARowOfferAShakeThatSweepsTheLoosePiecesIntoTheBox) {
    auto game = SolvingGame(kHard);
    ScriptedPlayer player(*game);
    const Point pile = RectCenter(kRects.trayC);
    const std::size_t full = game->State().puzzle.box.size();
    const Point offCell = Home(*game, 0);  // the box's first pieces belong elsewhere
    // Two misses, a snap, two misses: no run of three yet.
    DragExactly(*game, pile, offCell);
    DragExactly(*game, pile, {offCell.x + 49, offCell.y});
    DragExactly(*game, pile, Home(*game, game->State().puzzle.box.back()));
    DragExactly(*game, pile, offCell);
    DragExactly(*game, pile, RectCenter(kRects.trayA));  // off the board: no miss
    DragExactly(*game, pile, {offCell.x + 49, offCell.y});
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kOrangeBar));
    DragExactly(*game, pile, {offCell.x + 98, offCell.y});
    ASSERT_TRUE(game->Screen().Shows(ElementKind::kOrangeBar));

    player.Click(kSlots[21]);
    EXPECT_TRUE(game->State().puzzle.loose.empty());
    EXPECT_EQ(game->State().puzzle.box.size(), full - 1);
    EXPECT_FALSE(game->Screen().Shows(ElementKind::kOrangeBar));
    EXPECT_EQ(game->State().puzzle.box.back(), HandOutOrder(kHard)[0]) << "the box keeps its order";
}

TEST(PickUpTest, ThingsDroppedAnywhereElseGoBackAndTheHandleMovesNothing) {
    PracticeGame game(kNormal, 8);
    ScriptedPlayer player(game);
    ASSERT_TRUE(player.EnterPuzzle() && player.StartPuzzle());
    const auto points = PickupPointsAt(kPuzzleOrigin);
    const Point corner{kRects.sideD.right - 2, kRects.sideD.top + 3};
    const Point board = RectCenter(kRects.board);
    const struct {
        int pickup;
        Point to;
        MoveResult result;
    } cases[] = {
        {0, corner, MoveResult::kBack},        // a chest opens on the board only
        {3, board, MoveResult::kBack},         // a heap falls into the box only
        {16, board, MoveResult::kNothing},     // the handle
        {4, {770, 60}, MoveResult::kIntoBox},  // the box itself takes a heap too
        {1, board, MoveResult::kOpened},
    };
    for (const auto& c : cases) {
        const Point from = points[static_cast<std::size_t>(c.pickup)];
        DragExactly(game, {from.x + 5, from.y - 5}, c.to);
        EXPECT_EQ(game.Log().Moves().back().result, c.result) << "pick-up " << c.pickup;
    }
    const PuzzleState& p = game.State().puzzle;
    EXPECT_EQ(p.standing.size(), 14u);
    EXPECT_EQ(p.tokens, ChestTokens(1, 8));
    EXPECT_EQ(p.box.size(), HeapCells(1, kNormal, 8).size());

    // Not yet gathered: the lit lightning and the box do nothing.
    player.Click(kSlots[11]);
    EXPECT_EQ(p.stage, PuzzleStage::kPicking);
    game.Press({770, 60});
    EXPECT_EQ(game.State().hand.kind, HeldKind::kNothing);
    game.Release({620, 64});
}

}  // namespace
}  // namespace tessaly
