#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "base/image_copy.h"
#include "practice/art/page_scale.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "res/program_resources.h"
#include "screen/anchors.h"
#include "screen/page_scale.h"

namespace tessaly {
namespace {

// The search area of one scan step over a practice screen drawn at a scale in a browser window
// that fits it: what the measurement reads on a tick while the game is not found at native size.
struct ScaledArea {
    Image area;
    Size window;
};

ScaledArea AreaOf(const char* screenName, double scale, int scanStep) {
    const Image window =
        ShowInBrowser(DrawPageAtScale(RenderScreen(FindPracticeScreen(screenName)->model), scale));
    const Rect r = ScanArea(scanStep, window.width(), window.height());
    return {CopyArea(window, r), window.size()};
}

// One cold scan over every candidate scale the window can show, run as the reader runs it: a
// tick's budget at a time. Argument 0 is the page's scale in percent (the window fits the page,
// so a larger page tries more scales over a larger area), 1 the scan step (3 searches five
// anchors, 4 one). The site page holds no anchor: the whole scan runs. The counters give the
// ticks the scan takes and the longest tick, the cost the interface feels.
void BM_ScanPageScale(benchmark::State& state, const char* screenName) {
    using Clock = std::chrono::steady_clock;
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const int step = static_cast<int>(state.range(1));
    const ScaledArea scaled = AreaOf(screenName, scale, step);
    double longestTick = 0.0;
    double longestTickCpu = 0.0;  // the process's CPU time, free of the machine's other load
    int ticks = 0;
    for (auto _ : state) {
        PageScaleScan scan(ProgramResources(), scaled.area, step, scaled.window);
        ticks = 0;
        bool done = false;
        while (!done) {
            const Clock::time_point start = Clock::now();
            const std::clock_t startCpu = std::clock();
            done = scan.Continue(kScaleScanTimePerTick);
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            longestTick = std::max(longestTick, took.count());
            longestTickCpu =
                std::max(longestTickCpu,
                         1000.0 * static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC);
            ++ticks;
        }
        benchmark::DoNotOptimize(scan.Result());
    }
    state.counters["ticks"] = ticks;
    state.counters["longest_tick_ms"] = longestTick;
    state.counters["longest_tick_cpu_ms"] = longestTickCpu;
    state.SetLabel(std::to_string(scaled.area.width()) + " x " +
                   std::to_string(scaled.area.height()));
}
BENCHMARK_CAPTURE(BM_ScanPageScale, no_game, "site_continue")
    ->ArgsProduct({{100, 150, 200}, {3, 4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanPageScale, lobby, "lobby")
    ->ArgsProduct({{125, 150, 200}, {4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanPageScale, puzzle, "puzzle_normal_solving")
    ->ArgsProduct({{125, 150, 200}, {3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
