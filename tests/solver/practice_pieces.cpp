#include "practice_pieces.h"

#include "practice/art/board_grid.h"
#include "practice/art/jigsaw.h"
#include "practice/art/jigsaw_layout.h"
#include "practice/art/picture_canvas.h"
#include "practice/art/puzzle_picture.h"
#include "scrape/capture.h"

namespace tessaly::solver_test {
namespace {

// The trays' dark brown; nothing in the puzzle pictures depends on it.
constexpr Color kTrayColor = MakeColor(52, 38, 28);
// Room around a piece, so the reader's crop never leaves the tray.
constexpr int kMargin = 24;

// The reader's crop is 25 × 41; it stores width and height × 0.6, truncated, the whole crop
// stretched onto them.
constexpr Size kCropSize{25, 41};
constexpr Size kPictureSize{15, 24};

Image AsTheReaderSeesIt(const JigsawPiece& piece) {
    Image tray(piece.bounds.Width() + 2 * kMargin, piece.bounds.Height() + 2 * kMargin, kTrayColor);
    DrawPiece(tray, piece, {kMargin, kMargin});
    const Point c = RectCenter(kMargin, kMargin, kMargin + piece.bounds.Width() - 1,
                               kMargin + piece.bounds.Height() - 1);
    const Image crop = CropBitmap(tray, {c.x - 12, c.y - 20, c.x + 12, c.y + 20});
    return ResampleByArea(crop, static_cast<double>(kPictureSize.width) / kCropSize.width,
                          static_cast<double>(kPictureSize.height) / kCropSize.height, kPictureSize,
                          kTrayColor);
}

}  // namespace

int PracticePictureCount() {
    return kPuzzlePictureCount;
}

PracticePuzzle CutPracticePuzzle(int index, std::uint32_t seed) {
    const Image picture = MakePuzzlePicture(index, kEasy);
    PracticePuzzle puzzle{std::string(PuzzlePictureName(index)), MakePreview(picture), {}};
    for (const JigsawPiece& piece : CutJigsaw(picture, MakeCutLayout(kEasy, seed))) {
        puzzle.pieces.push_back({piece.cell, AsTheReaderSeesIt(piece)});
    }
    return puzzle;
}

}  // namespace tessaly::solver_test
