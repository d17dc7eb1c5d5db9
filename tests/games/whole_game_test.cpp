// Whole games: the real reader, solver, executor and play cycle playing the practice game in a
// browser window of the fake desktop, on virtual time, from the lobby on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/play_cycle.h"
#include "board/difficulty.h"
#include "tools/play_figures/pacing_bound.h"
#include "tools/play_figures/play_session.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kMinute = 60'000;
constexpr std::uint32_t kHour = 60 * kMinute;

struct Level {
    const char* name;
    int difficulty;
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.name;
}

// Every click and drag the program sent reached something of the game, whose buttons take
// clicks on their drawing only (the tools on their slot), and the hover aside followed each
// click on a mode icon.
void ExpectEveryActionReachedTheGame(PlaySession& session) {
    const auto& lines = session.Game().Log().Lines();
    const auto clicksOn = [&](std::string_view what) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.starts_with("click ") && (what.empty() || line == what);
        }));
    };
    const ActionCount sent = CountActions(session.Desktop().inputLog());
    EXPECT_EQ(sent.Actions(), clicksOn("") + static_cast<int>(session.Game().Log().Moves().size()));
    EXPECT_EQ(sent.hovers, clicksOn("click grid") + clicksOn("click lightning"));
}

class EveryLevel : public ::testing::TestWithParam<Level> {};

TEST_P(EveryLevel, AutoPlayOnTheLobbyPlaysThePuzzleToItsEndAndIntoTheNextGame) {
    PlaySession session(GetParam().difficulty, 7);
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.Program().Settings().AlwaysPlayAgain);
    session.PressAutoPlay();

    const auto nextPuzzle = [&] {
        return session.Game().State().gameNumber == 2 &&
               session.Game().State().page == GamePage::kPuzzle;
    };
    ASSERT_TRUE(session.RunUntil(nextPuzzle, 10 * kMinute))
        << "game " << session.Game().State().gameNumber << ", "
        << session.Game().Progress().piecesPlaced << " of " << session.Game().Progress().pieceCount
        << " pieces";
    EXPECT_EQ(session.Game().Progress().gamesCompleted, 1);
    EXPECT_EQ(session.Program().Statistics().GamesPlayed(), 1)
        << "the game-over page is read many times and counted once";
    EXPECT_EQ(session.Program().Skin().SlotText(SkinLayout::kGamesSlot), "Games: 1");
    EXPECT_TRUE(session.Program().Cycle().AutoPlayOn());
    ExpectEveryActionReachedTheGame(session);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryLevel,
                         ::testing::Values(Level{"Easy", kEasy}, Level{"Normal", kNormal},
                                           Level{"Hard", kHard}, Level{"Elite", kElite},
                                           Level{"Master", kMaster}),
                         [](const auto& level) { return std::string(level.param.name); });

TEST(WholeGame, WithoutPlayingAgainPlayStopsOnTheGameOverPage) {
    PlaySession session(kNormal, 3);
    ASSERT_TRUE(session.Start());
    session.Program().Settings().AlwaysPlayAgain = false;
    session.PressAutoPlay();
    ASSERT_TRUE(
        session.RunUntil([&] { return !session.Program().Cycle().AutoPlayOn(); }, 10 * kMinute));
    EXPECT_EQ(session.Game().State().page, GamePage::kGameOver);
    EXPECT_EQ(session.Game().Progress().gamesCompleted, 1);
    EXPECT_EQ(session.Program().Statistics().GamesPlayed(), 1);

    ExpectEveryActionReachedTheGame(session);

    // Stopped means stopped: the monitor goes on reading, the mouse is left alone.
    const std::size_t events = session.Desktop().inputLog().size();
    session.RunFor(kMinute);
    const auto& log = session.Desktop().inputLog();
    EXPECT_TRUE(std::none_of(
        log.begin() + static_cast<std::ptrdiff_t>(events), log.end(),
        [](const FakeInputRecord& r) { return r.kind == FakeInputRecord::Kind::Mouse; }));
    EXPECT_EQ(session.Game().State().page, GamePage::kGameOver);
    EXPECT_EQ(session.Program().Skin().SlotText(SkinLayout::kStatusSlot), status_text::kMonitoring);
}

TEST(WholeGame, PlayHintPerformsOneActionListAndStops) {
    PlaySession session(kEasy, 5);
    ASSERT_TRUE(session.Start());
    const auto playing = [&] { return session.Program().Cycle().AutoPlayOn(); };

    // On the lobby: one click on a room.
    session.PressPlayHint();
    ASSERT_TRUE(session.RunUntil([&] { return !playing(); }, 10'000));
    EXPECT_EQ(session.Game().Log().Lines().back(), "click room");
    EXPECT_EQ(session.Game().State().page, GamePage::kPictures);

    // On the table, where the move comes from the background search: one drag.
    session.PressAutoPlay();
    ASSERT_TRUE(session.RunUntil([&] { return session.Game().Progress().piecesPlaced >= 2; },
                                 10 * kMinute));
    session.PressAutoPlay();
    session.RunFor(5'000);
    const std::size_t moves = session.Game().Log().Moves().size();
    session.PressPlayHint();
    ASSERT_TRUE(session.RunUntil([&] { return !playing(); }, 10'000));
    EXPECT_EQ(session.Game().Log().Moves().size(), moves + 1);
    session.RunFor(5'000);
    EXPECT_EQ(session.Game().Log().Moves().size(), moves + 1);
}

TEST(WholeGame, PlayTimeZeroEndsPlayAtTheFirstGameOverPageAfterAnHour) {
    PlaySession session(kEasy, 11);
    ASSERT_TRUE(session.Start());
    ProgramSettings& settings = session.Program().Settings();
    settings.PlayTime = 0;
    // Fewer reads to the hour, yet a step within the 1.5 s the practice game's loading page
    // stands, which is where the lobby's list entries are dropped.
    settings.PlaySpeed = 4;
    session.PressAutoPlay();
    const std::uint32_t pressed = session.Now();

    std::vector<std::uint32_t> completions;
    const auto stopped = [&] {
        if (session.Game().Progress().gamesCompleted > static_cast<int>(completions.size())) {
            completions.push_back(session.Now() - pressed);
        }
        return !session.Program().Cycle().AutoPlayOn();
    };
    ASSERT_TRUE(session.RunUntil(stopped, 3 * kHour));
    ASSERT_GE(completions.size(), 2u);
    EXPECT_GE(completions.back(), kHour);
    EXPECT_LT(completions[completions.size() - 2], kHour);
    EXPECT_EQ(session.Game().State().page, GamePage::kGameOver);
    // Switching play off re-arms playing again for the next start under the limit.
    EXPECT_TRUE(settings.AlwaysPlayAgain);
    EXPECT_EQ(session.Program().Statistics().GamesPlayed(), static_cast<int>(completions.size()));
}

}  // namespace
}  // namespace tessaly
