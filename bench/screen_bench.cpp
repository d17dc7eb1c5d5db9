#include <benchmark/benchmark.h>

#include "board/game_layout.h"
#include "game_scene.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "scrape/capture.h"
#include "screen/game_screen.h"
#include "screen/play_mode.h"

namespace tessaly {
namespace {

// A practice page in a browser window of the size the game is played at, alone on the
// in-memory desktop, and the reader looking at it: the screen tests' scene showing it.
class PracticeDesk : public GameScene {
  public:
    explicit PracticeDesk(const char* screenName)
        : GameScene({40, 20, 40 + kBrowserWindowWidth, 20 + kBrowserWindowHeight}) {
        picture() = ShowInBrowser(RenderScreen(FindPracticeScreen(screenName)->model));
        Show();
    }

    bool Locate() { return TicksToFind() != 0; }
};

// One read of a located game on the puzzle screen, its game-area search included. With
// argument 1 both reference pictures exist, so the board is compared and the pieces found too.
void BM_ReadLocatedPuzzleScreen(benchmark::State& state) {
    PracticeDesk desk("puzzle_normal_solving");
    if (!desk.Locate()) {
        state.SkipWithError("the practice puzzle screen was not located");
        return;
    }
    // Every tick a full read, whatever the frame shows.
    desk.screen().SetReadingMode(ReadingMode::kEveryFrame);
    desk.board().PuzzleStarted = true;
    desk.board().PiecesGathered = true;
    if (state.range(0) == 1) {
        const Image reference = CropBitmap(desk.screen().CurrentFrame(),
                                           game_layout::PlayArea(desk.screen().GetOrigin()));
        desk.board().ReferenceImage = reference;
        desk.board().ReferenceImage2 = reference;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(desk.screen().ReadScreen());
    }
}
BENCHMARK(BM_ReadLocatedPuzzleScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One tick of the search for a game not found yet, on each step of the scan; step 3 searches
// five anchors in the bottom-left quarter, step 4 one in the bottom-right, the others none.
void BM_ColdScanTick(benchmark::State& state) {
    PracticeDesk desk("site_continue");  // no anchor, and no home icon to size the page by
    const int step = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        while (desk.screen().ScanStep() % 6 + 1 != step) {
            desk.screen().FindGameArea();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(desk.screen().FindGameArea());
    }
}
BENCHMARK(BM_ColdScanTick)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// What the in-memory desktop alone costs per tick: composing and copying the window, which a
// real screen capture replaces.
void BM_FakeWindowCapture(benchmark::State& state) {
    PracticeDesk desk("puzzle_normal_solving");
    FrameCapture capture(desk.desktop());
    for (auto _ : state) {
        benchmark::DoNotOptimize(capture.CaptureWindowFrame(desk.browser()));
    }
}
BENCHMARK(BM_FakeWindowCapture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
