#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scrape/pixel_search.h"

namespace tessaly {
namespace {

constexpr int kPlayWidth = 631;
constexpr int kPlayHeight = 536;
constexpr Color kChanged = 0xFFFFFF;

void FillDisc(Image& image, int cx, int cy, int radius, Color color) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius &&
                image.Contains(x, y)) {
                image.setPixel(x, y, color);
            }
        }
    }
}

// What the screen reader clusters after a move: black where the play area is unchanged and a
// dozen white, piece-sized shapes (a square body with knobs) where pieces appeared or left.
Image DifferenceMask() {
    Image mask(kPlayWidth, kPlayHeight, 0x000000);
    std::mt19937 random(7);
    for (int i = 0; i < 12; ++i) {
        const int left = 20 + (i % 4) * 150 + static_cast<int>(random() % 40);
        const int top = 20 + (i / 4) * 170 + static_cast<int>(random() % 50);
        const int side = 44 + static_cast<int>(random() % 12);
        mask.FillRect({left, top, left + side - 1, top + side - 1}, kChanged);
        FillDisc(mask, left + side / 2, top - 6, 9, kChanged);
        FillDisc(mask, left + side + 6, top + side / 2, 9, kChanged);
    }
    return mask;
}

Image NoisyPicture(std::uint32_t seed) {
    Image picture(kPlayWidth, kPlayHeight);
    std::mt19937 random(seed);
    for (int y = 0; y < kPlayHeight; ++y) {
        std::uint8_t* p = picture.row(y);
        for (std::size_t i = 0; i < picture.stride(); ++i) {
            p[i] = static_cast<std::uint8_t>(random());
        }
    }
    return picture;
}

void BM_FindColorBlobs(benchmark::State& state) {
    const Image mask = DifferenceMask();
    std::vector<Rect> blobs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindColorBlobs(mask, kChanged, 0, blobs, 75, 100));
        benchmark::ClobberMemory();
    }
    state.counters["blobs"] = static_cast<double>(blobs.size());
    state.SetItemsProcessed(state.iterations() * kPlayWidth * kPlayHeight);
}
BENCHMARK(BM_FindColorBlobs);

void BM_DiffBitmaps(benchmark::State& state) {
    const Image reference = NoisyPicture(1);
    Image current = reference;
    const Image changes = NoisyPicture(2);
    for (int y = 100; y < 300; ++y) {
        for (int x = 200; x < 400; ++x) {
            current.setPixel(x, y, changes.pixel(x, y));
        }
    }
    for (auto _ : state) {
        Image diff = DiffBitmaps(reference, current, 1, 0, 0);
        benchmark::DoNotOptimize(diff.data());
    }
    state.SetItemsProcessed(state.iterations() * kPlayWidth * kPlayHeight);
}
BENCHMARK(BM_DiffBitmaps);

}  // namespace
}  // namespace tessaly
