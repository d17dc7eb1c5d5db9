#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "base/image_copy.h"
#include "board/game_layout.h"
#include "scrape/pixel_search.h"
#include "screen/board_glow.h"
#include "screen/board_reader.h"
#include "screen/piece_search_memo.h"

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
        context.window,
        {piece.CenterX - kPiecePictureHalfWidth, piece.CenterY - kPiecePictureHalfHeight,
         piece.CenterX + kPiecePictureHalfWidth, piece.CenterY + kPiecePictureHalfHeight});
    if (picture) {
        piece.Image = std::make_shared<const Image>(ShrinkPieceImage(*picture));
    }
    return piece;
}

using Difference = PieceSearchMemo::Difference;

void MarkRowsWithUnchanged(Difference& d, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        // Mask pixels are pure black or pure white: a zero byte is an unchanged pixel.
        d.rowsWithUnchanged[static_cast<std::size_t>(y)] =
            std::memchr(d.mask.row(y), 0, d.mask.stride()) != nullptr ? 1 : 0;
    }
}

Difference WholeDifference(const Image& reference, const Image& current) {
    Difference d;
    d.difference = DiffBitmaps(reference, current, kChangeTolerance, 0, 0);
    IsolateColor(d.difference, kBlack, kWhite, d.mask, 0);
    d.rowsWithUnchanged.resize(static_cast<std::size_t>(d.mask.height()));
    MarkRowsWithUnchanged(d, 0, d.mask.height() - 1);
    return d;
}

// The rows from top to bottom made again, from those rows of the reference and the play area:
// each row of the pictures depends on those rows alone, pixel for pixel.
void RedoRows(Difference& d, const Image& reference, const Image& current, int top, int bottom) {
    const Rect rows{0, top, current.width() - 1, bottom};
    const Image difference =
        DiffBitmaps(CopyArea(reference, rows), CopyArea(current, rows), kChangeTolerance, 0, 0);
    Image mask;
    IsolateColor(difference, kBlack, kWhite, mask, 0);
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(d.difference.row(y), difference.row(y - top), d.difference.stride());
        std::memcpy(d.mask.row(y), mask.row(y - top), d.mask.stride());
    }
    MarkRowsWithUnchanged(d, top, bottom);
}

// The kept pictures of change brought to the current frame: the rows of the play area that
// changed since `frame` are made again, the others stand.
void UpdateDifference(Difference& d, const BoardReadContext& context, const Rect& playArea,
                      std::uint64_t frame, const Image& reference, const Image& current) {
    int runTop = -1;
    for (int y = 0; y <= current.height(); ++y) {
        const int frameRow = playArea.top + y;
        const bool changed =
            y < current.height() && !context.capture.UnchangedSince(
                                        frame, {playArea.left, frameRow, playArea.right, frameRow});
        if (changed && runTop < 0) {
            runTop = y;
        } else if (!changed && runTop >= 0) {
            RedoRows(d, reference, current, runTop, y - 1);
            runTop = -1;
        }
    }
}

// The search itself, on a reference of the play area's size and its pictures of change.
void SearchPieces(const BoardReadContext& context, const Rect& playArea, const Image& current,
                  const Difference& d, BoardModel& board) {
    FindOpenCells(d.difference, board);

    // Nothing unchanged at all means the play area is covered, not strewn with pieces.
    if (std::ranges::none_of(d.rowsWithUnchanged, [](std::uint8_t any) { return any != 0; })) {
        return;
    }
    std::vector<Rect> blobs;
    FindColorBlobs(d.mask, kWhite, 0, blobs, kBlobReach, kBlobMinimumPixels);
    for (const Rect& blob : blobs) {
        if (blob.right - blob.left > kPieceMinimumExtent &&
            blob.bottom - blob.top > kPieceMinimumExtent) {
            board.Pieces.push_back(MakePiece(context, playArea, current, d.mask, blob));
        }
    }
}

}  // namespace

void FindPieces(const BoardReadContext& context, const Rect& playArea, BoardModel& board,
                DisplayImage& display) {
    PieceSearchMemo* const memo = context.pieceMemo;
    if (memo) {
        if (const PieceSearchMemo::Found* found =
                memo->Recall(context.capture, context.window, playArea, board.ReferenceImage,
                             board.Difficulty)) {
            board.Pieces = found->pieces;
            board.OpenCells = found->openCells;
            display.area = playArea;
            display.picture = found->display;
            return;
        }
    }
    board.Pieces.clear();
    CaptureDisplayImage(context, playArea, display);

    // Served from the frame, the play area is the display picture just taken: not cut twice.
    const Image* current = &display.picture;
    std::optional<Image> live;
    if (!context.capture.ServesFromFrame(context.window)) {
        live = context.capture.CaptureArea(context.window, playArea);
        current = live ? &*live : nullptr;
    }
    if (!current || current->size() != board.ReferenceImage.size()) {
        // Not kept: the open cells stay as they were, which the search does not decide.
        return;
    }
    // The pictures of change of the last search are brought up to date where the play area
    // changed since; made whole otherwise.
    std::optional<std::pair<Difference, std::uint64_t>> kept;
    if (memo) {
        kept = memo->TakeDifference(context.window, playArea, board.ReferenceImage);
    }
    Difference difference;
    if (kept && kept->first.mask.size() == current->size()) {
        difference = std::move(kept->first);
        UpdateDifference(difference, context, playArea, kept->second, board.ReferenceImage,
                         *current);
    } else {
        difference = WholeDifference(board.ReferenceImage, *current);
    }
    SearchPieces(context, playArea, *current, difference, board);
    if (memo) {
        memo->Keep(context.capture, context.window, playArea, board.ReferenceImage,
                   board.Difficulty, {board.Pieces, board.OpenCells, display.picture, {}},
                   std::move(difference), kept.has_value());
    }
}

void FindOpenCells(const Image& difference, BoardModel& board) {
    board.OpenCells.clear();
    const game_layout::GridShape grid = game_layout::GridShapeFor(board.Difficulty);
    for (int column = 0; column < game_layout::kGridColumns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const Rect cell = game_layout::GridCell(board.Difficulty, column, row);
            if (CountColorPixels(difference, kBlack, cell, 0) >= grid.threshold) {
                board.OpenCells.push_back(column + game_layout::kGridColumns * row);
            }
        }
    }
}

}  // namespace tessaly
