#pragma once

#include <optional>
#include <vector>

#include "board/board_model.h"
#include "base/geometry.h"
#include "base/random_source.h"
#include "solver/search_result.h"

namespace tessaly {

// Chooses the next puzzle move from a snapshot of the board and the previous searches' history.
// Pure apart from the random source: it reads nothing but its arguments, so it can run on a
// thread of its own while the reader rewrites the board model. The move has no valid start when
// there is nothing to do.
SearchResult FindMove(const BoardSnapshot& board, const SearchHistory& history,
                      RandomSource& random);

// The centre, on the preview's scale, of the last open cell in scan order (columns right to
// left, rows bottom to top) on the grid of a difficulty above Easy; nothing when no cell of that
// grid is open.
std::optional<Point> LastOpenCell(const std::vector<int>& openCells, int difficulty);

}  // namespace tessaly
