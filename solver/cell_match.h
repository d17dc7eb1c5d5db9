#pragma once

#include <vector>

#include "base/geometry.h"
#include "board/board_model.h"

namespace tessaly {

// Cell centres on the preview's scale, in the order the cells were tried.
struct CellMatches {
    std::vector<Point> Matches;
    // The matches next to a filled cell: the likelier places when a piece matches several.
    std::vector<Point> Touching;
};

// Where an Easy piece fits on the 10 × 5 preview of the start snapshot: the open cells whose
// border place agrees with the piece's straight edges and in which its picture is found, in
// six passes of growing colour tolerance and mismatch share until one finds something.
CellMatches MatchCells(const BoardSnapshot& board, const mainType& piece);

// True when a grid neighbour of the Easy cell exists and is filled (not among the open cells).
bool HasFilledNeighbour(const std::vector<int>& openCells, int code);

}  // namespace tessaly
