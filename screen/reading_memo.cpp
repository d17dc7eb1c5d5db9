/*
 * Decides whether a screen read can be answered from the last one. Begin notes the counters and
 * whether the frame and the starting state equal what the last read left. Finish stores the answer
 * and the counts. On a new frame it keeps only the frame; on a repeated frame it copies the state.
 * A read that started from the kept state and left it unchanged is marked a fixed point, which
 * Repeats then allows and Repeat replays.
 */
#include "screen/reading_memo.h"

#include <algorithm>

namespace tessaly {
namespace {

// Two nulls, or one shared object, match by pointer. Otherwise both must be non-null and equal
// pixel by pixel, so a null and a picture differ.
bool SamePicture(const std::shared_ptr<const Image>& a, const std::shared_ptr<const Image>& b) {
    if (a == b) {
        return true;
    }
    return a && b && *a == *b;
}

// Pictures are compared by content, so a read that makes fresh copies of the same picture still
// matches.
bool SamePiece(const mainType& a, const mainType& b) {
    return SamePicture(a.Image, b.Image) && a.CenterX == b.CenterX && a.CenterY == b.CenterY &&
           a.Tag == b.Tag && a.GreenCount == b.GreenCount && a.LeftFlat == b.LeftFlat &&
           a.RightFlat == b.RightFlat && a.BottomFlat == b.BottomFlat && a.TopFlat == b.TopFlat;
}

bool SameRegions(const BoardRegions& a, const BoardRegions& b) {
    return a.BoardOrigin == b.BoardOrigin && a.TrayRectA == b.TrayRectA &&
           a.BoardRect == b.BoardRect && a.TrayRectC == b.TrayRectC && a.SideRectD == b.SideRectD &&
           a.SideRectE == b.SideRectE;
}

bool SameView(const ReaderStateView& state, const ReaderFields& fields, const BoardModel& board,
              const SlotImageArray& slotImages, const DisplayImage& display) {
    return state.fields == fields && SameBoardReading(state.board, board) &&
           state.display.area == display.area && state.display.picture == display.picture &&
           state.slotImages == slotImages;
}

}  // namespace

// The drop and reset counters are left out. The four-iterator std::equal treats lists of different
// lengths as unequal.
bool SameBoardReading(const BoardModel& a, const BoardModel& b) {
    // The cheap fields first: most differences show there.
    return a.PuzzleStarted == b.PuzzleStarted && a.PiecesGathered == b.PiecesGathered &&
           a.GreenChanged == b.GreenChanged && a.GreenBaseline == b.GreenBaseline &&
           a.Difficulty == b.Difficulty && a.TraySwapped == b.TraySwapped &&
           a.CurrentMove == b.CurrentMove && a.FallbackMode == b.FallbackMode &&
           SameRegions(a.Regions, b.Regions) && a.OpenCells == b.OpenCells &&
           a.PickupPoints == b.PickupPoints && a.PickupDone == b.PickupDone &&
           a.ListPoints == b.ListPoints &&
           std::equal(a.Pieces.begin(), a.Pieces.end(), b.Pieces.begin(), b.Pieces.end(),
                      SamePiece) &&
           a.StartSnapshot == b.StartSnapshot && a.ReferenceImage == b.ReferenceImage &&
           a.ReferenceImage2 == b.ReferenceImage2;
}

ReadingMemo::Start ReadingMemo::Begin(const Image& frame, const ReaderStateView& state) const {
    Start start;
    start.pieceDrops = state.board.PieceDrops;
    start.boardResets = state.board.BoardResets;
    // With no remembered frame, only the counters are set. sameFrame stays false, so Repeats
    // refuses.
    if (!valid_) {
        return start;
    }
    start.sameFrame = frame == frame_;
    // On a new frame the read cannot be a fixed point, so the state need not be compared.
    start.fromRememberedState =
        start.sameFrame && stateKept_ && SameView(state, fields_, board_, slotImages_, display_);
    return start;
}

const std::string& ReadingMemo::Repeat(BoardModel& board) const {
    // This replays the counts, for example 5 drops plus 1 counted by the remembered read gives 6,
    // as reading again would.
    board.PieceDrops += pieceDropsCounted_;
    board.BoardResets += boardResetsCounted_;
    return answer_;
}

void ReadingMemo::Finish(const Start& start, const Image& frame, const ReaderStateView& state,
                         const std::string& answer) {
    answer_ = answer;
    // These unsigned differences are the counts added during this read, because reading only
    // counts up.
    pieceDropsCounted_ = state.board.PieceDrops - start.pieceDrops;
    boardResetsCounted_ = state.board.BoardResets - start.boardResets;
    if (!valid_ || !start.sameFrame) {
        // While the screen moves only the frame is kept: the state is copied once a frame
        // comes twice, so a moving screen pays one copy of the frame per tick and no more.
        frame_ = frame;
        stateKept_ = false;
        fixedPoint_ = false;
        valid_ = true;
        return;
    }
    // The read is a fixed point when it began from the kept state and left that same state. Only
    // when it is not is the new state copied, since in the fixed-point case it already equals what
    // is kept.
    fixedPoint_ =
        start.fromRememberedState && SameView(state, fields_, board_, slotImages_, display_);
    if (!fixedPoint_) {
        fields_ = state.fields;
        board_ = state.board;
        slotImages_ = state.slotImages;
        display_ = state.display;
        stateKept_ = true;
    }
}

void ReadingMemo::Forget() {
    // frame_ is left in place, but with valid_ false it is ignored until Finish stores a new one.
    valid_ = false;
    stateKept_ = false;
    fixedPoint_ = false;
}

}  // namespace tessaly
