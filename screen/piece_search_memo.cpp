#include "screen/piece_search_memo.h"

#include "scrape/capture.h"

namespace tessaly {

PieceSearchMemo::Found* PieceSearchMemo::Recall(const FrameCapture& capture, WindowHandle window,
                                                const Rect& area, const Image& reference,
                                                int difficulty) {
    // The cheap questions first; the reference, the size of the play area, is compared last.
    if (!kept_ || kept_->window != window || kept_->area != area ||
        kept_->difficulty != difficulty ||
        !capture.UnchangedSince(kept_->frame, PieceSearchReach(area)) ||
        kept_->reference != reference) {
        return nullptr;
    }
    kept_->frame = capture.FrameNumber();
    ++hits_;
    return &kept_->found;
}

PieceSearchMemo::Found& PieceSearchMemo::Keep(const FrameCapture& capture, WindowHandle window,
                                              const Rect& area, const Image& reference,
                                              int difficulty, Found found) {
    if (kept_ && kept_->reference == reference) {
        // The reference is the same picture for a whole puzzle: kept once, not every read.
        kept_->window = window;
        kept_->area = area;
        kept_->frame = capture.FrameNumber();
        kept_->difficulty = difficulty;
        kept_->found = std::move(found);
    } else {
        kept_ = Kept{window, area, capture.FrameNumber(), reference, difficulty, std::move(found)};
    }
    return kept_->found;
}

PieceSearchMemo::Found* PieceSearchMemo::OfThisFrame(const FrameCapture& capture,
                                                     WindowHandle window, const Rect& area) {
    if (!kept_ || kept_->window != window || kept_->area != area ||
        kept_->frame != capture.FrameNumber()) {
        return nullptr;
    }
    return &kept_->found;
}

Rect PieceSearchReach(const Rect& playArea) {
    return {playArea.left - kPiecePictureHalfWidth, playArea.top - kPiecePictureHalfHeight,
            playArea.right + kPiecePictureHalfWidth, playArea.bottom + kPiecePictureHalfHeight};
}

}  // namespace tessaly
