#include <optional>
#include <vector>

#include "scrape/pixel_search.h"
#include "screen/board_glow.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

// A pixel that moved by more than this since the reference belongs to something that came.
constexpr int kChangeTolerance = 1;

// Blobs of changed pixels: pixels within this reach of a blob's first pixel join it, and a blob
// needs this many pixels and more than the minimum extent each way to be a piece rather than
// a cursor, a glint or a flake of the glow.
constexpr int kBlobReach = 75;
constexpr int kBlobMinimumPixels = 100;
constexpr int kPieceMinimumExtent = 24;

// A bounding-box side with at least this many changed pixels is a straight border edge; a tab
// or a blank leaves far fewer on it. Pieces are taller than wide, hence two figures.
constexpr int kFlatColumnPixels = 58;
constexpr int kFlatRowPixels = 44;

// The piece's picture: 25 x 41 around its centre before shrinking.
constexpr int kPictureHalfWidth = 12;
constexpr int kPictureHalfHeight = 20;

// The board grid inside the play area.
constexpr int kGridColumns = 10;
constexpr int kGridLeft = 47;
constexpr int kGridColumnWidth = 49;
constexpr int kGridTop = 109;

struct GridShape {
    int rows;
    int pitch;
    int threshold;  // unchanged pixels for a cell to be open
};

GridShape GridShapeFor(int difficulty) {
    switch (difficulty) {
        case kNormal:
        case kElite:
            return {8, 42, 1750};
        case kHard:
        case kMaster:
            return {10, 33, 1400};
        default:
            return {5, 65, 1550};
    }
}

int CountWhite(const Image& mask, const Rect& line) {
    return CountColorPixels(mask, kWhite, line, 0);
}

mainType MakePiece(const BoardReadContext& context, const Rect& playArea, const Image& current,
                   const Image& mask, const Rect& blob) {
    mainType piece;
    const Point centre = RectCenter(blob);
    piece.CenterX = centre.x + playArea.left;
    piece.CenterY = centre.y + playArea.top;
    piece.GreenCount = CountColorPixels(current, kSnapGlow, blob, kSnapGlowTolerance);
    piece.LeftFlat =
        CountWhite(mask, {blob.left, blob.top, blob.left, blob.bottom}) >= kFlatColumnPixels;
    piece.RightFlat =
        CountWhite(mask, {blob.right, blob.top, blob.right, blob.bottom}) >= kFlatColumnPixels;
    piece.TopFlat = CountWhite(mask, {blob.left, blob.top, blob.right, blob.top}) >= kFlatRowPixels;
    piece.BottomFlat =
        CountWhite(mask, {blob.left, blob.bottom, blob.right, blob.bottom}) >= kFlatRowPixels;
    const std::optional<Image> picture = context.capture.CaptureArea(
        context.window, {piece.CenterX - kPictureHalfWidth, piece.CenterY - kPictureHalfHeight,
                         piece.CenterX + kPictureHalfWidth, piece.CenterY + kPictureHalfHeight});
    if (picture) {
        piece.Image = std::make_shared<const Image>(ShrinkPieceImage(*picture));
    }
    return piece;
}

}  // namespace

void FindPieces(const BoardReadContext& context, const Rect& playArea, BoardModel& board,
                DisplayImage& display) {
    board.Pieces.clear();
    CaptureDisplayImage(context, playArea, display);

    const std::optional<Image> current = context.capture.CaptureArea(context.window, playArea);
    if (!current || current->size() != board.ReferenceImage.size()) {
        return;
    }
    // Unchanged pixels come out black.
    const Image difference = DiffBitmaps(board.ReferenceImage, *current, kChangeTolerance, 0, 0);
    FindOpenCells(difference, board);

    // Unchanged black, changed white. Nothing unchanged at all means the play area is covered,
    // not strewn with pieces.
    Image mask;
    if (!IsolateColor(difference, kBlack, kWhite, mask, 0)) {
        return;
    }
    std::vector<Rect> blobs;
    FindColorBlobs(mask, kWhite, 0, blobs, kBlobReach, kBlobMinimumPixels);
    for (const Rect& blob : blobs) {
        if (blob.right - blob.left > kPieceMinimumExtent &&
            blob.bottom - blob.top > kPieceMinimumExtent) {
            board.Pieces.push_back(MakePiece(context, playArea, *current, mask, blob));
        }
    }
}

void FindOpenCells(const Image& difference, BoardModel& board) {
    board.OpenCells.clear();
    const GridShape grid = GridShapeFor(board.Difficulty);
    for (int column = 0; column < kGridColumns; ++column) {
        const int left = kGridLeft + column * kGridColumnWidth;
        for (int row = 0; row < grid.rows; ++row) {
            const int top = kGridTop + row * grid.pitch;
            const Rect cell{left, top, left + kGridColumnWidth - 1, top + grid.pitch - 1};
            if (CountColorPixels(difference, kBlack, cell, 0) >= grid.threshold) {
                board.OpenCells.push_back(column + kGridColumns * row);
            }
        }
    }
}

}  // namespace tessaly
