#pragma once

#include "base/image.h"
#include "base/resource_registry.h"
#include "board/board_model.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "screen/piece_search_memo.h"

namespace tessaly {

// The picture the board display shows, with the window rectangle it was taken from.
struct DisplayImage {
    Image picture;
    Rect area;
};

// Everything board reading needs from the reader of one tick: the frame, the window it shows,
// the game origin of this tick and the pictures built into the program.
struct BoardReadContext {
    const FrameCapture& capture;
    WindowHandle window;
    Point origin;
    const ResourceRegistry& resources;
    // Where the reader keeps the last piece search for a frame that did not change there;
    // nothing for a reader that searches every frame afresh.
    PieceSearchMemo* pieceMemo = nullptr;
};

// The board step of a puzzle-screen read: reference pictures, pieces, open cells, the
// gathered and green flags, and the display picture.
void ReadBoard(const BoardReadContext& context, BoardModel& board, DisplayImage& display);

void FindPieces(const BoardReadContext& context, const Rect& playArea, BoardModel& board,
                DisplayImage& display);
void FindOpenCells(const Image& difference, BoardModel& board);
void BuildPickupPoints(Point origin, BoardModel& board);
// The list screen: entries found by the exact blue-bar search, else by colour blobs.
bool FindListPoints(const BoardReadContext& context, BoardModel& board, DisplayImage& display);
bool FindListBlobs(const BoardReadContext& context, BoardModel& board, DisplayImage& display);

// Back to the state before a puzzle: references, pick-up points, flags, the solver's fallback
// mode and, when pieces were known, the move.
void ResetBoard(BoardModel& board);
// The part of the reset a break dialog gets: the board survives, the pieces and move do not.
void DropPieces(BoardModel& board);

void CaptureDisplayImage(const BoardReadContext& context, const Rect& area, DisplayImage& display);
// All but the right-most 150 columns of the first reference come from the second.
void MergeReferenceImages(BoardModel& board);
// A copy scaled to 60 % in each direction by area averaging.
Image ShrinkPieceImage(const Image& piece);

}  // namespace tessaly
