// Capture of the game window's area from a real X server, through shared memory and through
// plain GetImage requests. Needs a display ($DISPLAY, e.g. an Xvfb); built only where the X11
// desktop is.
#include <benchmark/benchmark.h>

#ifdef TESSALY_HAVE_X11

#include "platform/x11/x11_desktop.h"

namespace tessaly {
namespace {

// The frame the screen reader captures: the browser's window rectangle around an 848 × 600
// page, plus the inclusive edge.
constexpr Rect kGameArea{100, 50, 100 + 850 - 1, 50 + 650 - 1};

void BM_X11CaptureScreen(benchmark::State& state) {
    const auto method = state.range(0) == 0 ? X11Desktop::CaptureMethod::SharedMemoryIfAvailable
                                            : X11Desktop::CaptureMethod::PlainRequests;
    const std::unique_ptr<X11Desktop> desktop = X11Desktop::Connect(nullptr, method);
    if (!desktop) {
        state.SkipWithError("no X display: set DISPLAY (e.g. run under Xvfb)");
        return;
    }
    for (auto _ : state) {
        std::optional<Image> picture = desktop->CaptureScreen(kGameArea);
        if (!picture) {
            state.SkipWithError("the screen cannot be read");
            return;
        }
        benchmark::DoNotOptimize(picture->data());
    }
    state.SetLabel(desktop->CapturesThroughSharedMemory() ? "MIT-SHM" : "GetImage");
}
// Wall time: most of the work happens in the X server's process, not in this one.
BENCHMARK(BM_X11CaptureScreen)
    ->ArgName("plain")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly

#endif  // TESSALY_HAVE_X11
