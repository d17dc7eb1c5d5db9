// The reader rebuilds the board model on every read, also while a search runs, and the reader's
// own template searches run meanwhile with tolerances of their own. Each search must see one
// version of the board throughout and publish its move as a whole. Run under ThreadSanitizer
// this also shows that nothing is shared without synchronisation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "scrape/color_match.h"
#include "scrape/template_search.h"
#include "search_threads.h"
#include "solver/engine.h"
#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

constexpr int kSnapshots = 4;
// Pieces without a place on the board, before the one that has: they make every search slow
// enough to overlap many rebuilds, and the last considered piece decides the move.
constexpr int kSlowPieces = 3;
constexpr int kSearches = 16;
// Rebuilds while each search is held at its start, so every search overlaps some whatever the
// machine's load; more follow while it runs.
constexpr int kHeldRebuilds = 2;

// Version v of the board: its own start snapshot, an identifiable piece matching one inner
// cell of that snapshot, a board origin of its own, rebuilt lists and fresh pictures.
class VersionedBoard {
  public:
    VersionedBoard() {
        for (int i = 0; i < kSnapshots; ++i) {
            snapshots_[static_cast<std::size_t>(i)] =
                NoiseSnapshot(static_cast<std::uint32_t>(i + 1));
        }
    }

    static int Cell(int version) { return 1 + version % 8 + 10 * (1 + version / 8 % 3); }
    static Point PieceCentre(int version) {
        return {1460 + version % 100, 110 + version / 100 % 70};
    }
    static Point Origin(int version) { return {1124 + version % 7, 215}; }

    static MoveRecord ExpectedMove(int version) {
        const int cell = Cell(version);
        const Point onPreview{30 * (cell % 10) + 15, 40 * (cell / 10) + 20};
        const Point to{Origin(version).x + static_cast<int>(onPreview.x / 0.605),
                       Origin(version).y + static_cast<int>(onPreview.y / 0.605)};
        return {PieceCentre(version).x, PieceCentre(version).y, to.x, to.y};
    }

    void Rebuild(BoardModel& board, int version) const {
        const Image& snapshot = snapshots_[static_cast<std::size_t>(version % kSnapshots)];
        board.StartSnapshot = snapshot;
        board.Regions = ScreenRegions();
        board.Regions.BoardOrigin = Origin(version);
        board.Pieces.clear();
        for (int i = 0; i < kSlowPieces; ++i) {
            board.Pieces.push_back(
                PieceAt({1470 + i, 160}, Share(Image(kPieceWidth, kPieceHeight, 0x101010))));
        }
        board.Pieces.push_back(
            PieceAt(PieceCentre(version), Share(CellMiddle(snapshot, Cell(version)))));
        board.OpenCells = CellRange(50);
        board.OpenCells.erase(board.OpenCells.begin() + version % 5);
        board.PickupPoints.assign(17, Point{version, version});
        board.PickupDone.assign(17, version % 2 == 0);
    }

  private:
    std::array<Image, kSnapshots> snapshots_;
};

// A template search of the reader's: found at tolerance 25, not at 10.
class ReaderSearch {
  public:
    ReaderSearch() : area_(NoiseSnapshot(99)), templ_(CellMiddle(area_, 34)) {
        for (int y = 0; y < templ_.height(); ++y) {
            for (int x = 0; x < Image::kBytesPerPixel * templ_.width(); ++x) {
                templ_.row(y)[x] = static_cast<std::uint8_t>(templ_.row(y)[x] + 20);
            }
        }
    }

    bool Check() const {
        Point found;
        const bool strict = MatchTemplateLoose(area_, templ_, found, 0, ColorTolerance{10});
        const bool loose = MatchTemplateLoose(area_, templ_, found, 0, ColorTolerance{25});
        return !strict && loose && found == Point{4 * 30 + 7 + 7, 3 * 40 + 8 + 12};
    }

  private:
    Image area_;
    Image templ_;
};

TEST(EngineConcurrencyTest, SearchesSeeOneVersionOfABoardRebuiltWhileTheyRun) {
    BoardModel board;
    board.PuzzleStarted = true;
    board.PiecesGathered = true;
    RandomSource random(3);
    SearchThreads threads;
    Engine engine(board, random, threads.Starter());
    const VersionedBoard versions;
    const ReaderSearch readerSearch;
    const std::string state(31, '.');

    int version = 0;
    int checked = 0;
    int searched = 0;  // the version the running search started from; 0 = none
    const auto rebuild = [&] {
        versions.Rebuild(board, ++version);
        ASSERT_TRUE(readerSearch.Check()) << "the reader's search lost its own tolerance";
    };
    while (checked < kSearches) {
        if (searched > 0 && !engine.PollSearch()) {
            EXPECT_EQ(board.CurrentMove, VersionedBoard::ExpectedMove(searched))
                << "search of version " << searched;
            ++checked;
            searched = 0;
        }
        rebuild();
        if (engine.SearchBusy()) {
            continue;
        }
        threads.Hold();
        const int before = engine.SearchesStarted();
        engine.Decide(state);
        ASSERT_EQ(engine.SearchesStarted(), before + 1) << "every version is a change";
        searched = version;
        // Not a timing matter: a held search has surely not finished.
        for (int i = 0; i < kHeldRebuilds; ++i) {
            rebuild();
        }
        threads.Release();
    }
}

}  // namespace
}  // namespace tessaly
