#include <benchmark/benchmark.h>

#include <array>

#include "app/board_display_model.h"
#include "app/board_display_picture.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

// One repaint of the board display at its dearest: the felt, the play area's miniature shrunk
// from a 420 x 320 capture (every pixel averaged) and two pointers, into a 220 x 180 control,
// the size the density rule gives it.
void BM_PaintBoardDisplay(benchmark::State& state) {
    const ResourceRegistry& resources = ProgramResources();
    Image playArea(420, 320);
    for (int y = 0; y < playArea.height(); ++y) {
        for (int x = 0; x < playArea.width(); ++x) {
            // A busy picture with some white, as a captured board has.
            const bool white = (x / 7 + y / 5) % 9 == 0;
            playArea.setPixel(
                x, y,
                white ? MakeColor(255, 255, 255)
                      : MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90));
        }
    }
    const std::array<Image, 31> slots;
    const DisplayPaintPlan plan{.picture = DisplayPaintPlan::Picture::PlayArea,
                                .at = BoardDisplayModel::kPlayAreaOrigin,
                                .size = BoardDisplayModel::kPlayAreaMaxSize,
                                .pointers = {{89, 94}, {150, 40}}};
    const BoardDisplayPictures pictures{resources.Find(BoardDisplayModel::kSkinId),
                                        resources.Find(BoardDisplayModel::kPointerId), slots,
                                        playArea};
    Image canvas;
    for (auto _ : state) {
        PaintBoardDisplay(canvas, {220, 180}, plan, pictures);
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(BM_PaintBoardDisplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
