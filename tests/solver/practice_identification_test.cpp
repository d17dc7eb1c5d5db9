// The Easy identification on the practice game's own pictures and cuts: each piece as the reader
// sees it, compared with the preview cell by cell. A picture too plain for the comparison shows
// up here rather than as a game the solver cannot finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "practice_pieces.h"
#include "solver/cell_match.h"
#include "solver/move_search.h"
#include "solver_board.h"

namespace tessaly {
namespace {

using namespace solver_test;

constexpr std::uint32_t kSeeds[] = {0, 1};

mainType PieceOf(const PracticePiece& piece) {
    const int column = piece.cell % 10;
    const int row = piece.cell / 10;
    return PieceAt(
        kInSideE, Share(piece.picture),
        {.left = column == 0, .right = column == 9, .top = row == 0, .bottom = row == 4});
}

Point CellCentre(int cell) {
    return {30 * (cell % 10) + 15, 40 * (cell / 10) + 20};
}

struct Tally {
    int pieces = 0;
    int unique = 0;    // one match, its own cell
    int touching = 0;  // several matches, the first touching one its own cell
    int wrong = 0;     // placed into another cell
    int parked = 0;    // no place found

    void Add(const Tally& t) {
        pieces += t.pieces;
        unique += t.unique;
        touching += t.touching;
        wrong += t.wrong;
        parked += t.parked;
    }
    double Share(int n) const { return pieces == 0 ? 0.0 : 100.0 * n / pieces; }
};

std::ostream& operator<<(std::ostream& out, const Tally& t) {
    return out << t.pieces << " pieces: unique " << t.Share(t.unique) << " %, touching "
               << t.Share(t.touching) << " %, wrong " << t.Share(t.wrong) << " %, parked "
               << t.Share(t.parked) << " %";
}

// Every cell open: only a unique match can place a piece.
Tally IdentifyOnAnEmptyBoard(const PracticePuzzle& puzzle) {
    BoardSnapshot board;
    board.StartSnapshot = puzzle.preview;
    board.OpenCells = CellRange(50);
    Tally tally;
    for (const PracticePiece& piece : puzzle.pieces) {
        const CellMatches found = MatchCells(board, PieceOf(piece));
        ++tally.pieces;
        if (found.Matches.size() == 1) {
            (found.Matches.front() == CellCentre(piece.cell) ? tally.unique : tally.wrong) += 1;
        } else if (found.Matches.empty()) {
            ++tally.parked;
        }
    }
    return tally;
}

// The pieces in a shuffled order, as the search would move each one from area E: every piece
// placed into its own cell fills it for the later ones.
Tally PlaceInShuffledOrder(const PracticePuzzle& puzzle, std::uint32_t seed) {
    std::vector<const PracticePiece*> order;
    for (const PracticePiece& piece : puzzle.pieces) {
        order.push_back(&piece);
    }
    std::minstd_rand rng(seed + 1);
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        std::swap(order[i], order[rng() % (i + 1)]);
    }
    BoardSnapshot board;
    board.Regions = ScreenRegions();
    board.PuzzleStarted = true;
    board.PiecesGathered = true;
    board.StartSnapshot = puzzle.preview;
    board.OpenCells = CellRange(50);
    const Point origin = board.Regions.BoardOrigin;
    Tally tally;
    for (const PracticePiece* piece : order) {
        board.Pieces = {PieceOf(*piece)};
        RandomSource random(seed);
        const SearchResult result = FindMove(board, {}, random);
        const Point own = CellCentre(piece->cell);
        const bool tentative = result.TentativeTarget.IsValid();
        const double scale = tentative ? 0.61 : 0.605;
        const Point ownOnBoard{origin.x + static_cast<int>(own.x / scale),
                               origin.y + static_cast<int>(own.y / scale)};
        ++tally.pieces;
        if (result.Move.To() == kTrayCCentre) {
            ++tally.parked;
        } else if (result.Move.To() == ownOnBoard) {
            (tentative ? tally.touching : tally.unique) += 1;
            board.OpenCells.erase(
                std::find(board.OpenCells.begin(), board.OpenCells.end(), piece->cell));
        } else {
            ++tally.wrong;
        }
    }
    return tally;
}

TEST(PracticeIdentificationTest, MostPiecesAreIdentifiedAsTheirOwnCell) {
    Tally emptyBoard;
    Tally filling;
    for (int index = 0; index < PracticePictureCount(); ++index) {
        Tally pictureEmpty;
        Tally pictureFilling;
        std::string name;
        for (const std::uint32_t seed : kSeeds) {
            const PracticePuzzle puzzle = CutPracticePuzzle(index, seed);
            name = puzzle.name;
            pictureEmpty.Add(IdentifyOnAnEmptyBoard(puzzle));
            pictureFilling.Add(PlaceInShuffledOrder(puzzle, seed));
        }
        std::cout << name << ", every cell open: " << pictureEmpty << "\n"
                  << name << ", filling up:      " << pictureFilling << "\n";
        // Every picture on its own, so one too plain to tell its cells apart is named here.
        EXPECT_GE(pictureEmpty.Share(pictureEmpty.unique), 95.0) << name;
        emptyBoard.Add(pictureEmpty);
        filling.Add(pictureFilling);
    }
    std::cout << "all, every cell open: " << emptyBoard << "\n"
              << "all, filling up:      " << filling << "\n";
    EXPECT_GE(emptyBoard.Share(emptyBoard.unique), 98.0);
    EXPECT_GE(filling.Share(filling.unique + filling.touching), 98.0);
    EXPECT_LE(filling.Share(filling.wrong), 2.0);
}

}  // namespace
}  // namespace tessaly
