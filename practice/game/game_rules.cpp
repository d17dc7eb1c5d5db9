/*
 * Holds the puzzle's fixed rules as pure functions of difficulty, cell and seed. They cover which
 * cells each heap holds, chest tokens, the picture choice, hand-out order, cell positions on the
 * page, the heap drop area, keeping pieces on the table, the break point and scoring. No function
 * keeps state, so the same arguments always give the same answer.
 */
#include "practice/game/game_rules.h"

#include <algorithm>
#include <utility>

#include "practice/art/board_grid.h"
#include "practice/art/prng.h"
#include "practice/art/puzzle_picture.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

Rect Grow(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The place of a cell in the hand-out order: 0 for the bottom-right cell.
int HandOutRank(int cell, int rows) {
    const int column = BoardGrid::ColumnOf(cell);
    const int row = BoardGrid::RowOf(cell);
    // Columns run from the right and rows from the bottom within each column. With 3 rows the
    // bottom-right cell is 0, the cell above it is 1, and the bottom of the next column to the
    // left is 3.
    return (BoardGrid::kColumns - 1 - column) * rows + (rows - 1 - row);
}

}  // namespace

int CellCountFor(int difficulty) {
    return GridFor(difficulty).CellCount();
}

std::vector<int> HeapCells(int heap, int difficulty, std::uint32_t seed) {
    std::vector<int> cells;
    // Heap h gets every kHeapCount-th cell starting at h: h, h + kHeapCount, and so on.
    for (int cell = heap; cell < CellCountFor(difficulty); cell += kHeapCount) {
        cells.push_back(cell);
    }
    if (difficulty == kEasy) {
        // Only Easy shuffles, with a Fisher–Yates pass seeded from both the game seed and the
        // heap, so each heap of a game gets its own order.
        Prng random(static_cast<std::uint64_t>(seed) * kHeapCount + static_cast<unsigned>(heap));
        for (std::size_t i = cells.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.Below(static_cast<int>(i)));
            std::swap(cells[i - 1], cells[j]);
        }
    }
    return cells;
}

int ChestTokens(int chest, std::uint32_t seed) {
    // 2 + hash % 11 lies in 2..12, so a chest holds 10 to 60 tokens in steps of 5.
    return 5 * static_cast<int>(2 + HashPoint(seed, chest, 7) % 11);
}

int PictureForSeed(std::uint32_t seed) {
    return static_cast<int>(seed % kPuzzlePictureCount);
}

void SortBox(std::vector<int>& box, int difficulty) {
    if (difficulty == kEasy) {
        return;
    }
    // Easy keeps the box in the order it was given.
    const int rows = GridFor(difficulty).rows;
    // The last element is the top: the lowest rank goes there.
    std::stable_sort(box.begin(), box.end(),
                     [rows](int a, int b) { return HandOutRank(a, rows) > HandOutRank(b, rows); });
}

Rect CellOnPage(int difficulty, int cell) {
    return GridCellAt(kPuzzleOrigin, difficulty, BoardGrid::ColumnOf(cell), BoardGrid::RowOf(cell));
}

bool SnapsInto(int difficulty, int cell, Point centre) {
    return PointInRect(CellOnPage(difficulty, cell), centre);
}

bool InHeapDropArea(Point page) {
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);
    return PointInRect(Grow(rects.sideD, 4), page) || PointInRect(Grow(rects.trayC, 4), page);
}

Point KeepOnTable(Point centre, Size piece) {
    // The centre lies width / 2 from the left edge, as the piece is drawn.
    const Rect play = PlayAreaAt(kPuzzleOrigin);
    // Keeps the whole piece inside the play area. For width 15 the edges lie at centre - 7 and
    // centre + 7 (15 - 1 - 7), so the centre is clamped to [left + 7, right - 7].
    return {std::clamp(centre.x, play.left + piece.width / 2,
                       play.right - (piece.width - 1 - piece.width / 2)),
            std::clamp(centre.y, play.top + piece.height / 2,
                       play.bottom - (piece.height - 1 - piece.height / 2))};
}

int BreakAfter(int difficulty) {
    return CellCountFor(difficulty) / 2;
}

int ScoreFor(int difficulty, int placedByPlayer, bool timed, int playedMs) {
    // 50 points per piece the player placed, times difficulty + 1.
    int score = 50 * (difficulty + 1) * placedByPlayer;
    if (timed) {
        // Par is 6 seconds per cell, and each whole second under par adds 5 points, never fewer
        // than none. For 40 cells the par is 240 s, so finishing in 200 s adds 200.
        const int parSeconds = 6 * CellCountFor(difficulty);
        score += 5 * std::max(0, parSeconds - playedMs / 1000);
    }
    return score;
}

int TokensFor(int difficulty, int chestTokens) {
    // Chest tokens plus a bonus of 25 per difficulty step, so difficulty 0 adds 25.
    return chestTokens + 25 * (difficulty + 1);
}

}  // namespace tessaly
