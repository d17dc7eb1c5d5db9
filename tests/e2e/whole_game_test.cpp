#include <optional>
#include <sstream>
#include <string_view>

#include "e2e_fixture.h"
#include "practice/title/progress_title.h"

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

// Whether the runner printed a page title of the given game before any of its pieces was placed.
bool SawGameBegin(const std::string& output, int game) {
    constexpr std::string_view kTitleLine = "title: ";
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(kTitleLine);
        if (at == std::string::npos) {
            continue;
        }
        const std::optional<ProgressTitle> progress =
            ParseProgressTitle(std::string_view(line).substr(at + kTitleLine.size()));
        if (progress && progress->game == game && progress->placed == 0) {
            return true;
        }
    }
    return false;
}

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
    // The runner saw the next game begin, and the page still shows it.
    EXPECT_TRUE(SawGameBegin(result.output, 2)) << result.output;
    const std::string title = desktop().GetWindowTitle(browser().Window());
    const std::optional<ProgressTitle> progress = ParseProgressTitle(title);
    ASSERT_TRUE(progress.has_value()) << title;
    EXPECT_EQ(progress->game, 2) << title;
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeGameTest,
                         ::testing::Values(WholeGame{"Easy", 0, 1}, WholeGame{"Hard", 2, 3}),
                         [](const ::testing::TestParamInfo<WholeGame>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace tessaly
