// Capture of the game window's area from a real X server, through shared memory and through
// plain GetImage requests, against copying as many bytes in memory. Needs a display ($DISPLAY,
// e.g. an Xvfb); built only where the X11 desktop is.
#include <benchmark/benchmark.h>

#ifdef TESSALY_HAVE_X11

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/x11/x11_desktop.h"

namespace tessaly {
namespace {

// The frame the screen reader captures: the browser's window rectangle around an 848 × 600
// page, plus the inclusive edge.
constexpr Rect kGameArea{100, 50, 100 + 850 - 1, 50 + 650 - 1};

// One connection per method for the whole program, made on first use: every repetition then
// meets the same server state. A connection per run let a server that was still starting fail
// one repetition and not the next, and Google Benchmark's statistics abort on repetitions that
// ran different iteration counts.
X11Desktop* SharedDesktop(X11Desktop::CaptureMethod method) {
    static std::map<X11Desktop::CaptureMethod, std::unique_ptr<X11Desktop>> desktops;
    const auto [it, made] = desktops.try_emplace(method);
    if (made) {
        it->second = X11Desktop::Connect(nullptr, method);
    }
    return it->second.get();
}

void BM_X11CaptureScreen(benchmark::State& state) {
    const auto method = state.range(0) == 0 ? X11Desktop::CaptureMethod::SharedMemoryIfAvailable
                                            : X11Desktop::CaptureMethod::PlainRequests;
    X11Desktop* desktop = SharedDesktop(method);
    if (desktop == nullptr) {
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
// Wall time: most of the work happens in the X server's process, not in this one. Repetitions
// and iterations come from the command line: fixed ones here abort Google Benchmark's
// statistics when the flags ask for a minimum time.
BENCHMARK(BM_X11CaptureScreen)
    ->ArgName("plain")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The floor a capture is held against: one memcpy of the picture's bytes between two buffers
// made beforehand.
void BM_MemcpyCaptureBytes(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(kGameArea.Width()) *
                              static_cast<std::size_t>(kGameArea.Height()) * Image::kBytesPerPixel;
    std::vector<std::uint8_t> from(bytes, 0x5A);
    std::vector<std::uint8_t> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyCaptureBytes)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly

#endif  // TESSALY_HAVE_X11
