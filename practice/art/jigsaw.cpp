/*
 * Cuts a board-sized picture into jigsaw pieces by the per-pixel ownership map from PieceOwnerMap,
 * and places and draws the pieces. CutJigsaw grows each piece's bounds from its cell rectangle
 * over every pixel the piece owns. It then fills a bounds-sized mask and picture, darkening the
 * pixels on the piece's edge. DrawPiece and PositionInCell use the piece's cellOffset to put it
 * back over its own cell.
 */
#include "practice/art/jigsaw.h"

#include <algorithm>

#include "practice/art/picture_canvas.h"

namespace tessaly {

std::vector<JigsawPiece> CutJigsaw(const Image& picture, const CutLayout& layout) {
    const BoardGrid& grid = layout.grid;
    const Size size = grid.PictureSize();
    const std::vector<int> owners = PieceOwnerMap(layout);
    // Positions outside the picture read as -1, so pixels on the picture's border always count as
    // edge.
    const auto ownerAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size.width || y >= size.height) {
            return -1;
        }
        return owners[static_cast<std::size_t>(y * size.width + x)];
    };

    std::vector<JigsawPiece> pieces(static_cast<std::size_t>(grid.CellCount()));
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const Rect home = grid.CellRect(cell);
        pieces[static_cast<std::size_t>(cell)].cell = cell;
        pieces[static_cast<std::size_t>(cell)].bounds = home;
    }
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            Rect& b = pieces[static_cast<std::size_t>(ownerAt(x, y))].bounds;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                 std::max(b.bottom, y)};
        }
    }
    for (JigsawPiece& piece : pieces) {
        const Rect& b = piece.bounds;
        const Rect home = grid.CellRect(piece.cell);
        // A tab reaching 5 pixels left of the cell makes b.left = home.left - 5, so cellOffset.x
        // is 5.
        piece.cellOffset = {home.left - b.left, home.top - b.top};
        piece.mask = PieceMask(b.Width(), b.Height());
        piece.picture = Image(b.Width(), b.Height());
        for (int y = b.top; y <= b.bottom; ++y) {
            for (int x = b.left; x <= b.right; ++x) {
                if (ownerAt(x, y) != piece.cell) {
                    continue;
                }
                // Four-neighbour test: a pixel touching another piece or the picture's border is
                // on the edge.
                const bool edge =
                    ownerAt(x - 1, y) != piece.cell || ownerAt(x + 1, y) != piece.cell ||
                    ownerAt(x, y - 1) != piece.cell || ownerAt(x, y + 1) != piece.cell;
                // Pixels beyond a picture smaller than the board read as 0.
                const Color c = picture.Contains(x, y) ? picture.pixel(x, y) : 0;
                piece.mask.Set(x - b.left, y - b.top);
                piece.picture.setPixel(
                    x - b.left, y - b.top,
                    edge ? ScaleColor(c, kOutlineNumerator, kOutlineDenominator) : c);
            }
        }
    }
    return pieces;
}

void DrawPiece(Image& target, const JigsawPiece& piece, Point at) {
    for (int y = 0; y < piece.mask.height(); ++y) {
        for (int x = 0; x < piece.mask.width(); ++x) {
            // Only mask pixels that land inside the target are written; everything else in the
            // target stays.
            if (piece.mask.Contains(x, y) && target.Contains(at.x + x, at.y + y)) {
                target.setPixel(at.x + x, at.y + y, piece.picture.pixel(x, y));
            }
        }
    }
}

Point PositionInCell(const JigsawPiece& piece, const BoardGrid& grid, Point boardOrigin) {
    const Rect home = grid.CellRect(piece.cell);
    // With the board at (10, 20), cell 0 at (0, 0) and cellOffset (5, 0), the piece goes at (5,
    // 20).
    return {boardOrigin.x + home.left - piece.cellOffset.x,
            boardOrigin.y + home.top - piece.cellOffset.y};
}

}  // namespace tessaly
