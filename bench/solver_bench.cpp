#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "base/random_source.h"
#include "board/board_model.h"
#include "solver/cell_match.h"
#include "solver/move_search.h"

namespace tessaly {
namespace {

// The reader's piece picture: a 25 × 41 crop shrunk to 60 %.
constexpr int kPieceWidth = 15;
constexpr int kPieceHeight = 24;

Image RandomImage(int width, int height, std::minstd_rand& rng) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < Image::kBytesPerPixel * width; ++x) {
            image.row(y)[x] = static_cast<std::uint8_t>(rng() % 200);
        }
    }
    return image;
}

// A plain picture with about 27 % of its pixels in another colour: at every placement of a plain
// piece the mismatches pass even the loosest allowance (16 %) only well into the piece, so each
// placement is rejected late, and none matches.
Image SpeckledImage(int width, int height, std::minstd_rand& rng) {
    Image image(width, height, MakeColor(90, 120, 150));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rng() % 100 < 27) {
                image.setPixel(x, y, MakeColor(250, 10, 10));
            }
        }
    }
    return image;
}

std::vector<int> AllCells(int count) {
    std::vector<int> cells;
    for (int code = 0; code < count; ++code) {
        cells.push_back(code);
    }
    return cells;
}

// A piece with no straight edge fits the most cells: the 24 inner ones of the 50.
mainType InnerPiece(Image picture) {
    mainType piece;
    piece.Image = std::make_shared<const Image>(std::move(picture));
    piece.CenterX = 1500;
    piece.CenterY = 150;
    return piece;
}

enum class MatchCase { kNoMatchNoise, kNoMatchSpeckled, kLastPassLastCell };

void BM_MatchCellsWorstCase(benchmark::State& state) {
    std::minstd_rand rng(11);
    BoardSnapshot board;
    board.OpenCells = AllCells(50);
    mainType piece;
    switch (static_cast<MatchCase>(state.range(0))) {
        case MatchCase::kNoMatchNoise:
            board.StartSnapshot = RandomImage(300, 200, rng);
            piece = InnerPiece(RandomImage(kPieceWidth, kPieceHeight, rng));
            break;
        case MatchCase::kNoMatchSpeckled:
            board.StartSnapshot = SpeckledImage(300, 200, rng);
            piece = InnerPiece(Image(kPieceWidth, kPieceHeight, MakeColor(90, 120, 150)));
            break;
        case MatchCase::kLastPassLastCell: {
            // The middle of cell 38, the last inner cell tried, shifted by 55 per channel: only
            // the sixth pass admits it.
            board.StartSnapshot = RandomImage(300, 200, rng);
            Image picture(kPieceWidth, kPieceHeight);
            for (int y = 0; y < kPieceHeight; ++y) {
                for (int x = 0; x < kPieceWidth; ++x) {
                    const Color c = board.StartSnapshot.pixel(247 + x, 128 + y);
                    picture.setPixel(x, y,
                                     MakeColor(static_cast<std::uint8_t>(RedOf(c) + 55),
                                               static_cast<std::uint8_t>(GreenOf(c) + 55),
                                               static_cast<std::uint8_t>(BlueOf(c) + 55)));
                }
            }
            piece = InnerPiece(std::move(picture));
            break;
        }
    }
    std::size_t matches = 0;
    for (auto _ : state) {
        const CellMatches found = MatchCells(board, piece);
        matches = found.Matches.size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_MatchCellsWorstCase)
    ->ArgName("case")
    ->Arg(static_cast<int>(MatchCase::kNoMatchNoise))
    ->Arg(static_cast<int>(MatchCase::kNoMatchSpeckled))
    ->Arg(static_cast<int>(MatchCase::kLastPassLastCell))
    ->Unit(benchmark::kMillisecond);

// A full Hard board: 100 pieces in tray A, every one considered, with all cells open or only
// the one the scan reaches last.
void BM_FindMoveFullHardBoard(benchmark::State& state) {
    BoardSnapshot board;
    board.Difficulty = kHard;
    board.PuzzleStarted = true;
    board.PiecesGathered = true;
    board.Regions.BoardOrigin = {1124, 215};
    board.Regions.TrayRectA = {1075, 96, 1143, 177};
    board.Regions.BoardRect = {1124, 215, 1618, 543};
    board.Regions.TrayRectC = {1631, 103, 1708, 178};
    board.Regions.SideRectE = {1458, 103, 1577, 184};
    board.OpenCells = state.range(0) == 100 ? AllCells(100) : std::vector<int>{0};
    for (int i = 0; i < 100; ++i) {
        mainType piece;
        piece.CenterX = 1080 + i % 60;
        piece.CenterY = 100 + i % 70;
        board.Pieces.push_back(piece);
    }
    RandomSource random(1);
    for (auto _ : state) {
        const SearchResult result = FindMove(board, {}, random);
        benchmark::DoNotOptimize(result.Move);
    }
}
BENCHMARK(BM_FindMoveFullHardBoard)
    ->ArgName("open")
    ->Arg(100)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly
