// Whole practice games played with mouse events alone, from the lobby to the next game's lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game_player.h"
#include "practice/game/game_play.h"
#include "practice/game/game_rules.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

int CountMoves(const GameLog& log, MovedThing thing, MoveResult result) {
    return static_cast<int>(
        std::count_if(log.Moves().begin(), log.Moves().end(),
                      [&](const GameMove& m) { return m.thing == thing && m.result == result; }));
}

struct WholeGame {
    const char* name;
    int difficulty;
    std::uint32_t seed;
};

void PrintTo(const WholeGame& game, std::ostream* out) {
    *out << game.name << " seed " << game.seed;
}

class WholeGameTest : public ::testing::TestWithParam<WholeGame> {};

TEST_P(WholeGameTest, MouseAloneCarriesAGameFromTheLobbyToTheNextGame) {
    const WholeGame& c = GetParam();
    PracticeGame game(c.difficulty, c.seed);
    ScriptedPlayer player(game, &ProgramResources());
    const int cells = CellCountFor(c.difficulty);

    ASSERT_TRUE(player.EnterPuzzle());
    ASSERT_TRUE(player.StartPuzzle());
    EXPECT_EQ(game.State().puzzle.standing.size(), 16u) << "the lightning deals the things";
    ASSERT_TRUE(player.PickUp());
    const GameLog& log = game.Log();
    EXPECT_EQ(CountMoves(log, MovedThing::kChest, MoveResult::kOpened), 3);
    EXPECT_EQ(CountMoves(log, MovedThing::kHeap, MoveResult::kIntoBox), 13);
    EXPECT_EQ(CountMoves(log, MovedThing::kHandle, MoveResult::kNothing), 1);
    EXPECT_EQ(static_cast<int>(game.State().puzzle.box.size()), cells) << "every piece in the box";
    EXPECT_EQ(game.State().puzzle.stage, PuzzleStage::kSolving);

    ASSERT_TRUE(player.Solve());
    EXPECT_EQ(game.Progress(), (GameProgress{.gameNumber = 1,
                                             .piecesPlaced = cells,
                                             .pieceCount = cells,
                                             .completed = true,
                                             .gamesCompleted = 1}));
    EXPECT_EQ(CountMoves(log, MovedThing::kPiece, MoveResult::kSnapped), cells);
    EXPECT_EQ(log.BreaksShown(), 1);
    EXPECT_TRUE(std::none_of(log.Placements().begin(), log.Placements().end(),
                             [](const GamePlacement& p) { return p.byHint; }));
    // The break came right after the placement that filled half the board.
    const auto breakLine = std::find(log.Lines().begin(), log.Lines().end(), "break");
    ASSERT_NE(breakLine, log.Lines().end());
    EXPECT_EQ(*(breakLine - 1),
              "placed " + std::to_string(game.State().puzzle.placed[static_cast<std::size_t>(
                              BreakAfter(c.difficulty) - 1)]));

    ASSERT_TRUE(player.FinishGame());
    EXPECT_EQ(log.GamesCompleted(), 1);
    EXPECT_GT(game.State().score, 0);
    EXPECT_GT(game.State().tokens, 0);
    EXPECT_EQ(game.State().gameNumber, 2);
    EXPECT_EQ(game.State().seed, c.seed + 1);
    EXPECT_EQ(game.Progress().piecesPlaced, 0);
    EXPECT_EQ(log.Lines().back(), "click cup");

    // The second game shows the other look of every two-look element and skips the intro.
    ASSERT_TRUE(player.EnterPuzzle());
    EXPECT_EQ(game.State().page, GamePage::kPuzzle);
    ASSERT_TRUE(player.StartPuzzle());
    EXPECT_EQ(game.State().puzzle.stage, PuzzleStage::kPicking);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeGameTest,
                         ::testing::Values(WholeGame{"Easy", kEasy, 3},
                                           WholeGame{"Hard", kHard, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(GameOverTest, ShowsTheScoreAndTokensTheRulesGive) {
    PracticeGame game(kNormal, 21);
    ScriptedPlayer player(game);
    ASSERT_TRUE(player.EnterPuzzle() && player.StartPuzzle() && player.PickUp() && player.Solve());
    const PuzzleState& p = game.State().puzzle;
    int chests = 0;
    for (int chest = 0; chest < kChestCount; ++chest) {
        chests += ChestTokens(chest, 21);
    }
    EXPECT_EQ(game.State().tokens, TokensFor(kNormal, chests));
    EXPECT_EQ(game.State().score, ScoreFor(kNormal, CellCountFor(kNormal), true, p.playedMs));
    EXPECT_GT(game.State().score, 50 * 2 * 80) << "a timed game well under par earns a bonus";

    player.Click({0, 0, 0, 0});  // nothing there
    ASSERT_TRUE(game.Screen().Shows(ElementKind::kContinueButton));
    const Point c = game.Screen().Find(ElementKind::kContinueButton)->at;
    player.Click({c.x - 5, c.y - 5, c.x + 5, c.y + 5});
    const ScreenModel& over = game.Screen();
    ASSERT_TRUE(over.Find(ElementKind::kScore) && over.Find(ElementKind::kTokens));
    EXPECT_EQ(over.Find(ElementKind::kScore)->value, game.State().score);
    EXPECT_EQ(over.Find(ElementKind::kTokens)->value, game.State().tokens);
}

TEST(DeterminismTest, TheSameSeedAndEventsGiveTheSameLog) {
    const auto play = [](std::uint32_t seed) {
        PracticeGame game(kEasy, seed);
        ScriptedPlayer player(game);
        EXPECT_TRUE(player.PlayWholeGame());
        return game.Log().Lines();
    };
    const std::vector<std::string> first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first) << "another seed deals another game";
}

}  // namespace
}  // namespace tessaly
