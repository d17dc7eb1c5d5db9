// Capture of the game window's area from a real X server, through shared memory and through
// plain GetImage requests, against copying as many bytes in memory. Needs a display ($DISPLAY,
// e.g. an Xvfb); built only where the X11 desktop is.
#include <benchmark/benchmark.h>

#ifdef TESSALY_HAVE_X11

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_screen_saver.h"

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

// What a still tick pays to learn that nothing changed: argument 0 captures the frame and
// compares it with the last one, as the reader does where the desktop cannot tell; 1 takes a
// mark of the area (the server's DAMAGE events, one round trip). The capture's work is mostly
// the server's, so the wall time is the figure; this process's CPU time is beside it.
void BM_X11StillScreenCheck(benchmark::State& state) {
    X11Desktop* desktop = SharedDesktop(X11Desktop::CaptureMethod::SharedMemoryIfAvailable);
    if (desktop == nullptr) {
        state.SkipWithError("no X display: set DISPLAY (e.g. run under Xvfb)");
        return;
    }
    if (state.range(0) == 0) {
        const std::optional<Image> last = desktop->CaptureScreen(kGameArea);
        for (auto _ : state) {
            const std::optional<Image> now = desktop->CaptureScreen(kGameArea);
            benchmark::DoNotOptimize(now == last);
        }
        state.SetLabel("capture and compare");
        return;
    }
    if (!desktop->MarkScreenArea(kGameArea)) {
        state.SkipWithError("the server cannot mark the screen (no DAMAGE)");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(desktop->MarkScreenArea(kGameArea));
    }
    state.SetLabel("mark");
}
BENCHMARK(BM_X11StillScreenCheck)
    ->ArgName("marked")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The screen lock asked on every tick and before every action: argument 0 asks the server (a
// round trip), 1 answers from the screen saver's events as the desktop does.
void BM_X11ScreenLockQuestion(benchmark::State& state) {
    X11Desktop* desktop = SharedDesktop(X11Desktop::CaptureMethod::SharedMemoryIfAvailable);
    static const std::unique_ptr<X11Connection> connection = X11Connection::Open(nullptr);
    if (desktop == nullptr || !connection) {
        state.SkipWithError("no X display: set DISPLAY (e.g. run under Xvfb)");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(state.range(0) == 0 ? ServerScreenSaverRuns(*connection)
                                                     : desktop->ScreenLocked());
    }
}
BENCHMARK(BM_X11ScreenLockQuestion)
    ->ArgName("followed")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly

#endif  // TESSALY_HAVE_X11
