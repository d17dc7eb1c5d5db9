#include "solver/cell_match.h"

#include <algorithm>

#include "board/game_layout.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"
#include "scrape/template_search.h"

namespace tessaly {
namespace {

// Pieces are identified on the Easy board only, against its cells on the preview.
constexpr int kColumns = game_layout::kGridColumns;
constexpr int kRows = game_layout::GridShapeFor(kEasy).rows;
constexpr int kCellCount = kColumns * kRows;

// Pass p allows a colour difference of 30 + 5p per channel and 11 + p percent of mismatching
// pixels: exact-looking matches win before looser ones are admitted.
constexpr int kPasses = 6;
constexpr int kFirstTolerance = 30;
constexpr int kToleranceStep = 5;
constexpr int kFirstPercent = 11;

bool IsOpen(const std::vector<int>& openCells, int code) {
    return std::find(openCells.begin(), openCells.end(), code) != openCells.end();
}

// A piece with a straight edge belongs on that edge of the board, and only there.
bool FitsBorder(const mainType& piece, int column, int row) {
    return piece.LeftFlat == (column == 0) && piece.RightFlat == (column == kColumns - 1) &&
           piece.TopFlat == (row == 0) && piece.BottomFlat == (row == kRows - 1);
}

struct CandidateCell {
    int code = 0;
    Point centre;
    Image picture;
};

// The cells worth comparing, each cropped once: the crop is the same in every pass.
std::vector<CandidateCell> CandidateCells(const BoardSnapshot& board, const mainType& piece) {
    std::vector<CandidateCell> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const int code = column + kColumns * row;
            if (!FitsBorder(piece, column, row) || !IsOpen(board.OpenCells, code)) {
                continue;
            }
            const Rect area = game_layout::PreviewCell(kEasy, column, row);
            cells.push_back({code, RectCenter(area), CropBitmap(board.StartSnapshot, area)});
        }
    }
    return cells;
}

}  // namespace

CellMatches MatchCells(const BoardSnapshot& board, const mainType& piece) {
    CellMatches result;
    if (!piece.Image) {
        return result;
    }
    const std::vector<CandidateCell> cells = CandidateCells(board, piece);
    for (int pass = 0; pass < kPasses && result.Matches.empty(); ++pass) {
        const ColorTolerance tolerance{kFirstTolerance + kToleranceStep * pass};
        const int percent = kFirstPercent + pass;
        for (const CandidateCell& cell : cells) {
            Point found;
            if (!MatchTemplateLoose(cell.picture, *piece.Image, found, percent, tolerance)) {
                continue;
            }
            if (HasFilledNeighbour(board.OpenCells, cell.code)) {
                result.Touching.push_back(cell.centre);
            }
            result.Matches.push_back(cell.centre);
        }
    }
    return result;
}

bool HasFilledNeighbour(const std::vector<int>& openCells, int code) {
    const int row = code / kColumns;
    const auto filled = [&](int neighbour) { return !IsOpen(openCells, neighbour); };
    const int left = code - 1;
    const int right = code + 1;
    const int up = code - kColumns;
    const int down = code + kColumns;
    return (left >= 0 && left / kColumns == row && filled(left)) ||
           (right < kCellCount && right / kColumns == row && filled(right)) ||
           (up >= 0 && filled(up)) || (down < kCellCount && filled(down));
}

}  // namespace tessaly
