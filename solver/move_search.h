#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/random_source.h"
#include "board/board_model.h"
#include "solver/search_result.h"

namespace tessaly {

// Chooses the next puzzle move from a snapshot of the board and the previous searches' history.
//
// Fallback mode starts at the fourth tray exchange in a row that finds the same number of open
// cells, not the third: the first exchange of a run has no count to compare with and only
// records it, and the repeats counted after it must reach three. "At the third" is true of the
// repeats, not of the exchanges; the counting of repeats is what is kept.
SearchResult FindMove(const BoardSnapshot& board, const SearchHistory& history,
                      RandomSource& random);

// The centre, on the preview's scale, of the last open cell in scan order (columns right to
// left, rows bottom to top) on the grid of a difficulty above Easy; nothing when no cell of that
// grid is open.
std::optional<Point> LastOpenCell(const std::vector<int>& openCells, int difficulty);

}  // namespace tessaly
