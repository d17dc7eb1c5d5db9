#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "practice/page_scale.h"
#include "practice/screen_catalog.h"
#include "practice/screen_layout.h"
#include "practice/screen_render.h"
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
    Image area(r.right - r.left + 1, r.bottom - r.top + 1);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const bool inside = window.Contains(r.left + x, r.top + y);
            area.setPixel(x, y, inside ? window.pixel(r.left + x, r.top + y) : 0);
        }
    }
    return {std::move(area), window.size()};
}

// One cold measurement over every candidate scale the window can show: argument 0 is the page's
// scale in percent (the window fits the page, so a larger page tries more scales over a larger
// area), 1 the scan step (3 searches five anchors, 4 one). The site page holds no anchor.
void BM_MeasurePageScale(benchmark::State& state, const char* screenName) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    const int step = static_cast<int>(state.range(1));
    const ScaledArea scaled = AreaOf(screenName, scale, step);
    const PageScaleMeter meter(ProgramResources());
    for (auto _ : state) {
        benchmark::DoNotOptimize(meter.Measure(scaled.area, step, scaled.window));
    }
    state.SetLabel(std::to_string(scaled.area.width()) + " x " +
                   std::to_string(scaled.area.height()));
}
BENCHMARK_CAPTURE(BM_MeasurePageScale, no_game, "site_continue")
    ->ArgsProduct({{100, 150, 200}, {3, 4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeasurePageScale, lobby, "lobby")
    ->ArgsProduct({{100, 125, 150, 200}, {4}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeasurePageScale, puzzle, "puzzle_normal_solving")
    ->ArgsProduct({{100, 125, 150, 200}, {3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
