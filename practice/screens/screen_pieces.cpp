/*
 * Builds each puzzle set once and keeps it, and maps a piece's cell to the centre of its bounding
 * box on the page. PuzzleSetFor makes the picture, its preview, the grid and the cut pieces on the
 * first request for a (picture, difficulty) pair and hands out references to that stored set
 * afterwards. HomeCentre and DrawPieceCentredAt halve the mask size the same way, so the two calls
 * agree.
 */
#include "practice/screens/screen_pieces.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "practice/art/jigsaw_layout.h"
#include "practice/art/puzzle_picture.h"
#include "practice/screens/screen_geometry.h"

namespace tessaly {

const PuzzleSet& PuzzleSetFor(int picture, int difficulty) {
    static std::mutex guard;
    static std::map<std::pair<int, int>, std::unique_ptr<PuzzleSet>> sets;
    const std::lock_guard<std::mutex> lock(guard);
    // operator[] inserts a null pointer for a new key, so the check below tells a first request
    // from a repeated one; the unique_ptr keeps the set's address fixed for returned references.
    std::unique_ptr<PuzzleSet>& set = sets[{picture, difficulty}];
    if (!set) {
        set = std::make_unique<PuzzleSet>();
        set->picture = MakePuzzlePicture(picture, difficulty);
        set->preview = MakePreview(set->picture);
        set->grid = GridFor(difficulty);
        // Each pair gets its own cut: picture 2 on difficulty 1 gives seed 2*16 + 1 + 1 = 34, and
        // pairs stay distinct while difficulty is 0..15.
        const auto seed = static_cast<std::uint64_t>(picture * 16 + difficulty + 1);
        set->pieces = CutJigsaw(set->picture, MakeCutLayout(difficulty, seed));
    }
    return *set;
}

Point GridTopLeft(Point origin) {
    // The Easy grid's first cell gives the corner used for every difficulty.
    const Rect cell = GridCellAt(origin, kEasy, 0, 0);
    return {cell.left, cell.top};
}

Point HomeCentre(const PuzzleSet& set, int cell, Point origin) {
    const JigsawPiece& piece = set.pieces[static_cast<std::size_t>(cell)];
    const Point topLeft = PositionInCell(piece, set.grid, GridTopLeft(origin));
    // The bounding box is inclusive, its right edge at left + width - 1.
    return RectCenter(topLeft.x, topLeft.y, topLeft.x + piece.mask.width() - 1,
                      topLeft.y + piece.mask.height() - 1);
}

void DrawPieceCentredAt(Image& page, const JigsawPiece& piece, Point centre) {
    const int width = piece.mask.width();
    const int height = piece.mask.height();
    // The inverse of RectCenter, so a piece drawn at HomeCentre lands exactly in its cell.
    DrawPiece(page, piece, {centre.x - width / 2, centre.y - height / 2});
}

}  // namespace tessaly
