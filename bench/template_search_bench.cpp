#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "random_image.h"
#include "scrape/color_match.h"
#include "scrape/template_search.h"
#ifdef TESSALY_HAVE_OPENCV
#include "opencv_reference.h"
#endif

namespace tessaly {
namespace {

// The size of the title-screen button templates, searched at 10 % with tolerances 10 and 25.
constexpr int kTemplateSize = 19;
constexpr int kPercent = 10;

// Random pixels hold no placement of a random template within 10 %, so every placement is
// tried: the search's worst realistic case.
struct NoMatchCase {
    Image area;
    Image templ;
};

NoMatchCase MakeNoMatchCase(std::int64_t width, std::int64_t height) {
    std::mt19937 rng(static_cast<std::uint32_t>(width * 1000 + height));
    Image area = RandomImage(static_cast<int>(width), static_cast<int>(height), rng);
    return {std::move(area), RandomImage(kTemplateSize, kTemplateSize, rng)};
}

// The placement-by-placement loop the search replaces, rejecting a placement as soon as its
// disagreements exceed the allowance: the baseline its results must equal.
bool PlainLooseSearch(const Image& area, const Image& templ, int percent, int tolerance,
                      Point& found) {
    const int allowance = static_cast<int>(static_cast<float>(percent) / 100.0f *
                                           static_cast<float>(templ.width() * templ.height()));
    for (int cy = 0; cy + templ.height() <= area.height(); ++cy) {
        for (int cx = 0; cx + templ.width() <= area.width(); ++cx) {
            int disagreeing = 0;
            for (int ty = 0; ty < templ.height() && disagreeing <= allowance; ++ty) {
                for (int tx = 0; tx < templ.width() && disagreeing <= allowance; ++tx) {
                    const std::uint8_t* bgr = area.row(cy + ty) + Image::kBytesPerPixel * (cx + tx);
                    disagreeing += !ChannelsMatch(bgr, templ.pixel(tx, ty), tolerance);
                }
            }
            if (disagreeing <= allowance) {
                found = {cx + templ.width() / 2, cy + templ.height() / 2};
                return true;
            }
        }
    }
    return false;
}

void BM_MatchTemplateLoose(benchmark::State& state) {
    const NoMatchCase c = MakeNoMatchCase(state.range(0), state.range(1));
    const ColorTolerance tolerance{static_cast<int>(state.range(2))};
    Point fast;
    Point plain;
    const bool fastFound = MatchTemplateLoose(c.area, c.templ, fast, kPercent, tolerance);
    const bool plainFound = PlainLooseSearch(c.area, c.templ, kPercent, tolerance.value, plain);
    if (fastFound != plainFound || fast != plain) {
        state.SkipWithError("the search differs from the plain scan");
        return;
    }
    if (fastFound) {
        state.SkipWithError("the random area holds a match");
        return;
    }
    for (auto _ : state) {
        Point found;
        benchmark::DoNotOptimize(MatchTemplateLoose(c.area, c.templ, found, kPercent, tolerance));
    }
}
BENCHMARK(BM_MatchTemplateLoose)
    ->ArgNames({"width", "height", "tolerance"})
    ->Args({425, 325, 10})
    ->Args({425, 325, 25})
    ->Args({51, 51, 10})
    ->Args({51, 51, 25})
    ->Unit(benchmark::kMicrosecond);

void BM_PlainLooseLoop(benchmark::State& state) {
    const NoMatchCase c = MakeNoMatchCase(state.range(0), state.range(1));
    const int tolerance = static_cast<int>(state.range(2));
    for (auto _ : state) {
        Point found;
        benchmark::DoNotOptimize(PlainLooseSearch(c.area, c.templ, kPercent, tolerance, found));
    }
}
BENCHMARK(BM_PlainLooseLoop)
    ->ArgNames({"width", "height", "tolerance"})
    ->Args({425, 325, 25})
    ->Unit(benchmark::kMicrosecond);

#ifdef TESSALY_HAVE_OPENCV
void BM_OpenCvMatchTemplate(benchmark::State& state) {
    const NoMatchCase c = MakeNoMatchCase(state.range(0), state.range(1));
    OpenCvReference reference(c.area, c.templ);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference.BestScore());
    }
}
BENCHMARK(BM_OpenCvMatchTemplate)
    ->ArgNames({"width", "height"})
    ->Args({425, 325})
    ->Args({51, 51})
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace tessaly
