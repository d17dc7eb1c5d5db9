#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "practice/art/jigsaw_layout.h"
#include "practice/art/piece_mask.h"

namespace tessaly {

// One jigsaw piece: its cell, plus the tabs it carries, minus the blanks its neighbours' tabs
// fill. Coordinates are board coordinates (the picture's own).
struct JigsawPiece {
    int cell = 0;  // column + 10 × row
    Rect bounds;   // the piece's bounding box on the board, inclusive
    // Where the cell's top-left corner lies inside the bounding box.
    Point cellOffset;
    PieceMask mask;
    // The picture under the mask, bounds-sized, with a darker one-pixel outline along the
    // piece's edge; black outside the mask.
    Image picture;
};

// The darkening of the outline: each channel × 5 / 8.
constexpr int kOutlineNumerator = 5;
constexpr int kOutlineDenominator = 8;

// Cuts a board-sized picture into its pieces, in cell-code order.
std::vector<JigsawPiece> CutJigsaw(const Image& picture, const CutLayout& layout);

// Draws the piece's masked pixels with the top-left corner of its bounding box at `at`.
void DrawPiece(Image& target, const JigsawPiece& piece, Point at);

// The top-left corner at which DrawPiece puts the piece into its own cell of a board whose
// top-left corner is `boardOrigin`.
Point PositionInCell(const JigsawPiece& piece, const BoardGrid& grid, Point boardOrigin);

}  // namespace tessaly
