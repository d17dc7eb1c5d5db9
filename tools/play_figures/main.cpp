// tessaly-play-figures N: plays N in-process games of the practice game at each difficulty and
// prints, per difficulty, how many were completed, the actions a game took, its virtual play
// time against the pacing bound, the wall time a game took to run, and the CPU time the
// assistant itself spent on a game (reading, search, input) as a share of the game's virtual
// time, which is the share of one core it would take in real play. The practice game's and the
// fake desktop's own work is counted apart; a real capture's cost is the capture benchmark's.
// Each difficulty is played twice, reading every frame and reading on change, and the last
// table is the monitor alone on a located puzzle screen that stands still, read both ways.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/difficulty.h"
#include "play_figures.h"

namespace {

constexpr std::uint32_t kGameLimitMs = 30 * 60'000;
constexpr std::uint32_t kWatchMs = 10 * 60'000;
constexpr const char* kNames[] = {"Easy", "Normal", "Hard", "Elite", "Master"};

struct Mode {
    const char* name;
    tessaly::ReadingMode mode;
};
// The full-frame reader beside the change-driven one, in the same run.
constexpr Mode kModes[] = {{"every-frame", tessaly::ReadingMode::kEveryFrame},
                           {"on-change", tessaly::ReadingMode::kOnChange}};

void PrintGames(int difficulty, const Mode& mode, int games) {
    int completed = 0;
    double actions = 0;
    double virtualSeconds = 0;
    double boundSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double worldSeconds = 0;
    double captures = 0;
    for (int i = 0; i < games; ++i) {
        const tessaly::GameRun run = tessaly::PlayOneGame(
            difficulty, static_cast<std::uint32_t>(i + 1), kGameLimitMs, mode.mode);
        completed += run.completed ? 1 : 0;
        actions += run.actions.Actions();
        virtualSeconds += run.virtualMs / 1000.0;
        boundSeconds += run.boundMs / 1000.0;
        wallSeconds += run.wallSeconds;
        cpuSeconds += run.assistantCpuSeconds;
        worldSeconds += run.worldCpuSeconds;
        captures += static_cast<double>(run.captures);
    }
    const std::string done = std::to_string(completed) + "/" + std::to_string(games);
    std::printf("%-7s %-11s %11s %9.1f %11.1f %11.1f %7.2f %9.2f %9.3f %9.3f %9.3f %9.0f\n",
                kNames[difficulty], mode.name, done.c_str(), actions / games,
                virtualSeconds / games, boundSeconds / games,
                boundSeconds > 0 ? virtualSeconds / boundSeconds : 0.0, wallSeconds / games,
                cpuSeconds / games, virtualSeconds > 0 ? 100.0 * cpuSeconds / virtualSeconds : 0.0,
                worldSeconds / games, captures / games);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--trace") {
        tessaly::TraceOneGame(std::atoi(argv[2]), static_cast<std::uint32_t>(std::atoi(argv[3])),
                              kGameLimitMs);
        return 0;
    }
    const int games = argc > 1 ? std::atoi(argv[1]) : 1;
    if (games < 1) {
        std::fprintf(stderr,
                     "usage: tessaly-play-figures N        N games per difficulty, N >= 1\n"
                     "       tessaly-play-figures --trace DIFFICULTY SEED\n");
        return 2;
    }
    std::printf("%-7s %-11s %11s %9s %11s %11s %7s %9s %9s %9s %9s %9s\n", "level", "reading",
                "completed", "actions", "virtual s", "bound s", "ratio", "wall s", "cpu s", "cpu %",
                "world s", "captures");
    for (int difficulty = tessaly::kEasy; difficulty <= tessaly::kMaster; ++difficulty) {
        for (const Mode& mode : kModes) {
            PrintGames(difficulty, mode, games);
        }
    }
    // The monitor on a located puzzle screen where nothing moves, ten minutes of it.
    std::printf("\n%-7s %-11s %9s %11s %9s %9s %9s\n", "still", "reading", "located", "virtual s",
                "cpu s", "cpu %", "repeated");
    for (const Mode& mode : kModes) {
        const tessaly::WatchRun run =
            tessaly::WatchStillGame(tessaly::kNormal, 1, kWatchMs, mode.mode);
        const double virtualSeconds = run.virtualMs / 1000.0;
        std::printf("%-7s %-11s %9s %11.1f %9.4f %9.4f %9llu\n", "Normal", mode.name,
                    run.located ? "yes" : "no", virtualSeconds, run.assistantCpuSeconds,
                    virtualSeconds > 0 ? 100.0 * run.assistantCpuSeconds / virtualSeconds : 0.0,
                    static_cast<unsigned long long>(run.repeatedReads));
        std::fflush(stdout);
    }
    return 0;
}
