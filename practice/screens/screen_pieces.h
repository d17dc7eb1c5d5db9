#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "practice/art/board_grid.h"
#include "practice/art/jigsaw.h"

namespace tessaly {

// One puzzle as the screens show it: the picture at board size, its preview and its pieces.
struct PuzzleSet {
    Image picture;
    Image preview;
    BoardGrid grid;
    std::vector<JigsawPiece> pieces;  // in cell-code order
};

// The same set for the same picture and difficulty on every call; built once and kept.
const PuzzleSet& PuzzleSetFor(int picture, int difficulty);

// The top-left corner of the grid on the page of a puzzle family whose origin is given.
Point GridTopLeft(Point origin);
// The centre of a piece's bounding box when it lies in its own cell.
Point HomeCentre(const PuzzleSet& set, int cell, Point origin);
// Draws the piece with the centre of its bounding box at the point.
void DrawPieceCentredAt(Image& page, const JigsawPiece& piece, Point centre);

}  // namespace tessaly
