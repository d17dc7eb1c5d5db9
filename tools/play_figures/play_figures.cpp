#include "play_figures.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "play_session.h"

namespace tessaly {

GameRun PlayOneGame(int difficulty, std::uint32_t seed, std::uint32_t limitMs, ReadingMode mode) {
    const auto wallStart = std::chrono::steady_clock::now();
    GameRun run;
    PlaySession session(difficulty, seed);
    session.Program().SetReadingMode(mode);
    if (!session.Start()) {
        return run;
    }
    ProgramSettings& settings = session.Program().Settings();
    settings.AlwaysPlayAgain = false;
    session.Desktop().ClearInputLog();
    const std::uint32_t pressed = session.Now();
    const double processCpuStart = ProcessCpuSeconds();
    const double worldCpuStart = session.Metered().WorldCpuSeconds();
    const std::uint64_t capturesStart = session.Metered().Captures();
    session.PressAutoPlay();
    session.RunUntil([&] { return !session.Program().Cycle().AutoPlayOn(); }, limitMs);
    run.worldCpuSeconds = session.Metered().WorldCpuSeconds() - worldCpuStart;
    run.assistantCpuSeconds = ProcessCpuSeconds() - processCpuStart - run.worldCpuSeconds;
    run.captures = session.Metered().Captures() - capturesStart;

    const GameProgress progress = session.Game().Progress();
    run.completed = !session.Program().Cycle().AutoPlayOn() && progress.gamesCompleted == 1 &&
                    session.Game().State().page == GamePage::kGameOver;
    const auto& log = session.Desktop().inputLog();
    run.actions = CountActions(log);
    run.virtualMs = log.empty() ? 0 : log.back().tick - pressed;
    run.boundMs = PacingBound(run.actions, settings.PlaySpeed);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return run;
}

WatchRun WatchStillGame(int difficulty, std::uint32_t seed, std::uint32_t watchMs,
                        ReadingMode mode) {
    WatchRun run;
    PlaySession session(difficulty, seed);
    session.Program().SetReadingMode(mode);
    if (!session.Start()) {
        return run;
    }
    session.PressAutoPlay();
    const bool started =
        session.RunUntil([&] { return session.Game().Progress().piecesPlaced >= 2; }, 10 * 60'000);
    session.PressAutoPlay();
    session.RunFor(5'000);  // the last step's waits, then only the monitor
    run.located = started && !session.Program().Cycle().AutoPlayOn() &&
                  session.Program().Screen().GameFound();
    const std::uint32_t start = session.Now();
    const double processCpuStart = ProcessCpuSeconds();
    const double worldCpuStart = session.Metered().WorldCpuSeconds();
    const std::uint64_t capturesStart = session.Metered().Captures();
    const std::uint64_t repeatedStart = session.Program().Screen().RepeatedReads();
    session.RunFor(watchMs);
    run.virtualMs = session.Now() - start;
    run.assistantCpuSeconds = ProcessCpuSeconds() - processCpuStart -
                              (session.Metered().WorldCpuSeconds() - worldCpuStart);
    run.captures = session.Metered().Captures() - capturesStart;
    run.repeatedReads = session.Program().Screen().RepeatedReads() - repeatedStart;
    return run;
}

}  // namespace tessaly

namespace tessaly {

void TraceOneGame(int difficulty, std::uint32_t seed, std::uint32_t limitMs) {
    PlaySession session(difficulty, seed);
    const bool found = session.Start();
    std::printf("start-up: %s at %u ms\n", found ? "game found" : "game not found", session.Now());
    session.Program().Settings().AlwaysPlayAgain = false;
    const std::uint32_t pressed = session.Now();
    session.PressAutoPlay();
    std::string lastState;
    std::size_t logLines = 0;
    const auto report = [&] {
        const std::string& state = session.Program().Screen().StateString();
        const auto& lines = session.Game().Log().Lines();
        for (; logLines < lines.size(); ++logLines) {
            std::printf("%9u  game: %s\n", session.Now() - pressed, lines[logLines].c_str());
        }
        if (state != lastState) {
            lastState = state;
            std::printf("%9u  read: %s layout %d page %d\n", session.Now() - pressed, state.c_str(),
                        session.Program().Screen().LayoutCode(),
                        static_cast<int>(session.Game().State().page));
        }
        return !session.Program().Cycle().AutoPlayOn();
    };
    session.RunUntil(report, limitMs);
    std::printf("%9u  play %s; %d games completed\n", session.Now() - pressed,
                session.Program().Cycle().AutoPlayOn() ? "still on" : "ended",
                session.Game().Progress().gamesCompleted);
}

}  // namespace tessaly
