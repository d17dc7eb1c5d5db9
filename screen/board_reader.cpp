#include "screen/board_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "board/game_layout.h"
#include "scrape/pixel_search.h"
#include "screen/board_glow.h"

namespace tessaly {
namespace {

// The table is photographed twice while the pick-up points are cleared: after the third and
// after the last. The later picture is the cleaner one, except in the right-most columns, where
// the box at the last point may already hold pieces; there the earlier picture stays,
// so pieces waiting in the box still show as changes.
constexpr std::size_t kFirstReferencePoint = 2;
constexpr int kFirstReferenceColumns = 150;

// A jump of more than this many glow pixels while no piece sits at the side means a piece
// snapped into place.
constexpr int kGreenJump = 75;

bool PickupDoneAt(const BoardModel& board, std::size_t index) {
    return index < board.PickupDone.size() && board.PickupDone[index];
}

bool LastPickupDone(const BoardModel& board) {
    return !board.PickupDone.empty() && board.PickupDone.back();
}

Image CropOrEmpty(const BoardReadContext& context, const Rect& area) {
    std::optional<Image> crop = context.capture.CaptureArea(context.window, area);
    return crop ? std::move(*crop) : Image();
}

int CountGlow(const BoardReadContext& context, const Rect& area) {
    return CountColorPixels(context.capture, context.window, kSnapGlow, area, kSnapGlowTolerance);
}

// The glow over the play area, counted once for a frame whose play area stands.
int PlayAreaGlow(const BoardReadContext& context, const Rect& playArea) {
    PieceSearchMemo* const memo = context.pieceMemo;
    PieceSearchMemo::Found* found =
        memo ? memo->OfThisFrame(context.capture, context.window, playArea) : nullptr;
    if (!found) {
        return CountGlow(context, playArea);
    }
    if (!found->glow) {
        found->glow = CountGlow(context, playArea);
    }
    return *found->glow;
}

// After the pieces are known: whether they all wait in tray C, and whether the glow changed
// while none of them sits at the side.
void UpdateBoardFlags(const BoardReadContext& context, const Rect& playArea, BoardModel& board) {
    int outsideTray = 0;
    bool anyAtSide = false;
    for (const mainType& piece : board.Pieces) {
        const Point centre{piece.CenterX, piece.CenterY};
        if (!PointInRect(board.Regions.TrayRectC, centre)) {
            ++outsideTray;
        }
        anyAtSide = anyAtSide || PointInRect(board.Regions.SideRectE, centre);
    }
    if (anyAtSide) {
        board.GreenChanged = false;
        board.GreenBaseline = PlayAreaGlow(context, playArea);
    }
    if (outsideTray == 0) {
        board.PiecesGathered = true;
    }
    if (!anyAtSide &&
        std::abs(PlayAreaGlow(context, playArea) - board.GreenBaseline) > kGreenJump) {
        board.GreenChanged = true;
    }
}

void DropPieceList(BoardModel& board) {
    if (!board.Pieces.empty()) {
        board.CurrentMove.Reset();
    }
    board.Pieces.clear();
}

}  // namespace

void ReadBoard(const BoardReadContext& context, BoardModel& board, DisplayImage& display) {
    const Rect playArea = game_layout::PlayArea(context.origin);
    const bool pickingUp = !board.PickupPoints.empty();
    if (board.ReferenceImage.empty() && pickingUp && PickupDoneAt(board, kFirstReferencePoint)) {
        board.ReferenceImage = CropOrEmpty(context, playArea);
    } else if (board.ReferenceImage2.empty() && pickingUp && LastPickupDone(board)) {
        board.ReferenceImage2 = CropOrEmpty(context, playArea);
        MergeReferenceImages(board);
    } else if (!board.ReferenceImage.empty() && !board.ReferenceImage2.empty()) {
        FindPieces(context, playArea, board, display);
        UpdateBoardFlags(context, playArea, board);
    }
    // Until the trays are settled the display follows the play area on every read.
    if (board.ReferenceImage2.empty() && pickingUp && !LastPickupDone(board)) {
        CaptureDisplayImage(context, playArea, display);
    }
}

void BuildPickupPoints(Point origin, BoardModel& board) {
    board.PickupPoints.clear();
    board.PickupDone.clear();
    for (const Point& point : game_layout::PickupPoints(origin)) {
        board.PickupPoints.push_back(point);
    }
    board.PickupDone.resize(board.PickupPoints.size(), false);
}

void ResetBoard(BoardModel& board) {
    board.ReferenceImage = Image();
    board.ReferenceImage2 = Image();
    board.PickupPoints.clear();
    board.PickupDone.clear();
    board.TraySwapped = false;
    board.PuzzleStarted = false;
    board.PiecesGathered = false;
    board.FallbackMode = false;
    DropPieceList(board);
    ++board.PieceDrops;
    ++board.BoardResets;
}

void DropPieces(BoardModel& board) {
    board.FallbackMode = false;
    DropPieceList(board);
    ++board.PieceDrops;
}

void CaptureDisplayImage(const BoardReadContext& context, const Rect& area, DisplayImage& display) {
    display.area = area;
    display.picture = CropOrEmpty(context, area);
}

void MergeReferenceImages(BoardModel& board) {
    Image& first = board.ReferenceImage;
    const Image& second = board.ReferenceImage2;
    const int width = std::min(first.width() - kFirstReferenceColumns, second.width());
    const int height = std::min(first.height(), second.height());
    if (width <= 0 || height <= 0) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * Image::kBytesPerPixel;
    for (int y = 0; y < height; ++y) {
        std::memcpy(first.row(y), second.row(y), bytes);
    }
}

}  // namespace tessaly
