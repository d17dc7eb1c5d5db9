#include "solver/move_search.h"

#include <algorithm>
#include <cstddef>

#include "board/game_layout.h"
#include "solver/cell_match.h"

namespace tessaly {
namespace {

constexpr Point kNoPoint{-1, -1};

// The preview is the board scaled by 0.605. A tentative placement goes through 0.61 instead,
// which lands it a pixel or two up and left of the cell's centre, still well inside the cell.
constexpr double kPreviewScale = 0.605;
constexpr double kTentativeScale = 0.61;

// Repeats before the fallback elements are tried: exchanges after the first of a run that see
// the same number of open cells as the one before. The third repeat is the fourth exchange.
constexpr int kFallbackRepeats = 3;

Point OnBoard(const BoardRegions& regions, Point onPreview, double scale) {
    // The conversion truncates toward zero.
    return {regions.BoardOrigin.x + static_cast<int>(onPreview.x / scale),
            regions.BoardOrigin.y + static_cast<int>(onPreview.y / scale)};
}

Point CentreOf(const mainType& piece) {
    return {piece.CenterX, piece.CenterY};
}

bool LiesIn(const mainType& piece, const Rect& region) {
    return PointInRect(region, CentreOf(piece));
}

int CountIn(const std::vector<mainType>& pieces, const Rect& region) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                          [&](const mainType& p) { return LiesIn(p, region); }));
}

// The move under construction: the start is R, the end the move's To.
struct Move {
    Point from = kNoPoint;
    Point to = kNoPoint;
};

// The first pick-up point not yet dragged from; nothing once all are done. A missing flag
// counts as not done.
std::optional<std::size_t> FirstPendingPickup(const BoardSnapshot& board) {
    for (std::size_t k = 0; k < board.PickupPoints.size(); ++k) {
        if (k >= board.PickupDone.size() || !board.PickupDone[k]) {
            return k;
        }
    }
    return std::nullopt;
}

// What stands at the first pick-up points goes onto the board; the heaps gather at the top-right
// corner of side area D.
Point PickupDestination(const BoardRegions& regions, std::size_t k) {
    if (k < game_layout::kBoardPickupCount) {
        return RectCenter(regions.BoardRect);
    }
    return {regions.SideRectD.right - 2, regions.SideRectD.top + 3};
}

TrayExchange ExchangeTrays(const BoardSnapshot& board, const SearchHistory& history) {
    TrayExchange exchange;
    exchange.TraySwapped = !board.TraySwapped;
    const int openCount = static_cast<int>(board.OpenCells.size());
    exchange.RepeatCount = 0;
    if (openCount == history.LastOpenCount) {
        exchange.RepeatCount = history.RepeatCount + 1;
        exchange.FallbackMode = exchange.RepeatCount >= kFallbackRepeats;
    }
    exchange.LastOpenCount = openCount;
    return exchange;
}

bool IsConsidered(const BoardSnapshot& board, const mainType& piece) {
    if (!board.PuzzleStarted) {
        return false;
    }
    if (board.Difficulty == kEasy) {
        return LiesIn(piece, board.Regions.SideRectE);
    }
    return board.Difficulty > kEasy && LiesIn(piece, board.Regions.TrayRectA);
}

// Where a considered piece goes: its one matching cell, else a touching cell among several
// (tentatively), else on the harder boards the last open cell, else parked in tray C.
Point Placement(const BoardSnapshot& board, const mainType& piece, Point& tentativeTarget) {
    const BoardRegions& regions = board.Regions;
    CellMatches cells;
    if (board.Difficulty == kEasy) {
        cells = MatchCells(board, piece);
    }
    if (cells.Matches.size() == 1) {
        return OnBoard(regions, cells.Matches.front(), kPreviewScale);
    }
    if (cells.Matches.size() > 1 && !cells.Touching.empty()) {
        tentativeTarget = OnBoard(regions, cells.Touching.front(), kTentativeScale);
        return tentativeTarget;
    }
    if (board.Difficulty > kEasy) {
        if (const std::optional<Point> cell = LastOpenCell(board.OpenCells, board.Difficulty)) {
            return OnBoard(regions, *cell, kPreviewScale);
        }
    }
    return RectCenter(regions.TrayRectC);
}

MoveRecord ToRecord(const Move& move) {
    return {move.from.x, move.from.y, move.to.x, move.to.y};
}

}  // namespace

SearchResult FindMove(const BoardSnapshot& board, const SearchHistory& history,
                      RandomSource& random) {
    const BoardRegions& regions = board.Regions;
    SearchResult result;
    Move move;

    // Take back an uncertain placement the game did not light up.
    result.TentativeTarget = kNoPoint;
    if (history.TentativeTarget != kNoPoint) {
        if (PointInRect(regions.BoardRect, history.TentativeTarget) && !board.GreenChanged) {
            move = {history.TentativeTarget, RectCenter(regions.TrayRectC)};
        }
    }

    // Gather the scattered start pieces first.
    if (!board.PiecesGathered && move.from == kNoPoint) {
        if (const std::optional<std::size_t> k = FirstPendingPickup(board)) {
            move = {board.PickupPoints[*k], PickupDestination(regions, *k)};
        }
        result.Move = ToRecord(move);
        return result;
    }

    // With tray A empty the parked pieces of tray C become the ones to place.
    if (CountIn(board.Pieces, regions.TrayRectA) == 0 &&
        CountIn(board.Pieces, regions.TrayRectC) > 0) {
        result.Exchange = ExchangeTrays(board, history);
        result.Move = ToRecord(move);
        return result;
    }
    if (move.from != kNoPoint) {
        result.Move = ToRecord(move);
        return result;
    }

    // Place pieces; the last considered piece in list order decides the move.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < board.Pieces.size(); ++i) {
        const mainType& piece = board.Pieces[i];
        if (LiesIn(piece, regions.TrayRectA)) {
            candidates.push_back(i);
        }
        if (!IsConsidered(board, piece)) {
            continue;
        }
        Point tentative = kNoPoint;
        const Point end = Placement(board, piece, tentative);
        if (tentative != kNoPoint) {
            result.TentativeTarget = tentative;
        }
        move = {CentreOf(piece), end};
    }

    // Nothing placed: bring a random piece of tray A to the identification place.
    if (move.from == kNoPoint && !candidates.empty()) {
        const std::size_t pick = static_cast<std::size_t>(random.Next()) % candidates.size();
        move = {CentreOf(board.Pieces[candidates[pick]]), RectCenter(regions.SideRectE)};
    }
    result.Move = ToRecord(move);
    return result;
}

std::optional<Point> LastOpenCell(const std::vector<int>& openCells, int difficulty) {
    const int rows = game_layout::GridShapeFor(difficulty).rows;
    for (int column = game_layout::kGridColumns - 1; column >= 0; --column) {
        for (int row = rows - 1; row >= 0; --row) {
            const int code = column + game_layout::kGridColumns * row;
            if (std::find(openCells.begin(), openCells.end(), code) != openCells.end()) {
                return RectCenter(game_layout::PreviewCell(difficulty, column, row));
            }
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
