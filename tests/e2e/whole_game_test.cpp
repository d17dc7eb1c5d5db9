#include <regex>

#include "e2e_fixture.h"

namespace tessaly {
namespace {

struct WholeGame {
    const char* name;
    int difficulty;
    int seed;
};

// The case's name in test listings, in place of the object's bytes.
void PrintTo(const WholeGame& game, std::ostream* os) {
    *os << game.name;
}

class WholeGameTest : public PracticeE2eTest, public ::testing::WithParamInterface<WholeGame> {};

// From the lobby through the finished puzzle to the next game's lobby, which the page's title
// tells: the runner ends only once the game number has moved on.
TEST_P(WholeGameTest, PlaysOneGameToTheNext) {
    const WholeGame& game = GetParam();
    OpenPractice(game.difficulty, game.seed);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    std::optional<RunnerProcess> runner =
        RunnerProcess::Start(displayName(), {"--games", "1", "--seconds", "600"});
    ASSERT_TRUE(runner.has_value());
    const RunnerResult result = runner->Wait(std::chrono::seconds(660));
    RecordSeconds("game_seconds", result.wallTime.count());
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_NE(result.output.find("completed"), std::string::npos) << result.output;
    EXPECT_TRUE(std::regex_search(result.output, std::regex("title: .*game 2, 0/\\d+ placed")))
        << result.output;
    EXPECT_EQ(desktop().GetWindowTitle(browser().Window()).rfind("Tessaly practice — game 2", 0),
              0u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeGameTest,
                         ::testing::Values(WholeGame{"Easy", 0, 1}, WholeGame{"Hard", 2, 3}),
                         [](const ::testing::TestParamInfo<WholeGame>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace tessaly
