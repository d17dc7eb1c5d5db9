#include <benchmark/benchmark.h>

#include "game_scene.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "scrape/capture.h"
#include "screen/board_reader.h"
#include "screen/game_screen.h"

namespace tessaly {
namespace {

// The located practice puzzle screen, started and gathered, with both reference pictures, so
// that a read compares the board and finds the pieces: the dearest read there is.
class StillPuzzle : public GameScene {
  public:
    explicit StillPuzzle(ReadingMode mode)
        : GameScene({40, 20, 40 + kBrowserWindowWidth, 20 + kBrowserWindowHeight}) {
        picture() = ShowInBrowser(RenderScreen(FindPracticeScreen("puzzle_normal_solving")->model));
        Show();
        screen().SetReadingMode(mode);
        located_ = TicksToFind() != 0;
        board().PuzzleStarted = true;
        board().PiecesGathered = true;
        const Image reference =
            CropBitmap(screen().CurrentFrame(), game_layout::PlayArea(screen().GetOrigin()));
        board().ReferenceImage = reference;
        board().ReferenceImage2 = reference;
    }
    bool located() const { return located_; }

  private:
    bool located_ = false;
};

ReadingMode ModeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ReadingMode::kEveryFrame : ReadingMode::kOnChange;
}

// The monitor's tick on a located game whose screen does not change: argument 0 reading every
// frame (the in-memory desktop's capture, BM_FakeWindowCapture alone, and a whole read), 1
// reading on change (the desktop's mark, equal to the last, and the answer from memory).
void BM_TickOnUnchangedScreen(benchmark::State& state) {
    StillPuzzle desk(ModeOf(state));
    if (!desk.located()) {
        state.SkipWithError("the practice puzzle screen was not located");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(desk.screen().ReadScreen());
    }
    state.counters["repeated"] = static_cast<double>(desk.screen().RepeatedReads());
}
BENCHMARK(BM_TickOnUnchangedScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A tick on a screen where one pixel toggles every time, the same in both modes apart from
// reading on change; what a changed tick costs depends on where the change is.
void TickOnToggledPixel(benchmark::State& state, Point (*where)(const Rect& playArea)) {
    StillPuzzle desk(ModeOf(state));
    if (!desk.located()) {
        state.SkipWithError("the practice puzzle screen was not located");
        return;
    }
    const Point spot = where(game_layout::PlayArea(desk.screen().GetOrigin()));
    const Color colours[] = {desk.picture().pixel(spot.x, spot.y), 0x123456};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.picture().setPixel(spot.x, spot.y, colours[turn]);
        turn = 1 - turn;
        desk.Show();
        state.ResumeTiming();
        benchmark::DoNotOptimize(desk.screen().ReadScreen());
    }
    state.counters["recalled template searches"] =
        benchmark::Counter(static_cast<double>(desk.screen().RecalledTemplateSearches()),
                           benchmark::Counter::kAvgIterations);
    state.counters["recalled piece searches"] =
        benchmark::Counter(static_cast<double>(desk.screen().RecalledPieceSearches()),
                           benchmark::Counter::kAvgIterations);
}

// The change is in the play area: the piece search runs again, the slot tests need not. With
// it, what remembering costs when the board moves.
void BM_TickOnChangingScreen(benchmark::State& state) {
    TickOnToggledPixel(state, [](const Rect& play) {
        return Point{(play.left + play.right) / 2, (play.top + play.bottom) / 2};
    });
}
BENCHMARK(BM_TickOnChangingScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The change is away from every searched area (the browser's frame, top left): the located
// read runs, and on change answers its searches from memory.
void BM_TickOnScreenChangingElsewhere(benchmark::State& state) {
    TickOnToggledPixel(state, [](const Rect&) { return Point{3, 3}; });
}
BENCHMARK(BM_TickOnScreenChangingElsewhere)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
