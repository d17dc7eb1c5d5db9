/*
 * Remembers one piece search result, with the window, area, frame, reference picture and
 * difficulty it was made for, plus an optional difference that can be handed out once. Keep stores
 * or overwrites it. Recall returns it only while every key matches and the capture is unchanged
 * around the play area, and OfThisFrame only within the frame it was kept or recalled in.
 */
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
    // Moving the kept frame to now means the next Recall only asks whether anything changed since
    // this hit.
    kept_->frame = capture.FrameNumber();
    ++hits_;
    return &kept_->found;
}

std::optional<std::pair<PieceSearchMemo::Difference, std::uint64_t>>
PieceSearchMemo::TakeDifference(WindowHandle window, const Rect& area, const Image& reference) {
    // Difficulty is not compared here, unlike in Recall.
    if (!kept_ || !kept_->difference || kept_->window != window || kept_->area != area ||
        kept_->reference != reference) {
        return std::nullopt;
    }
    std::pair<Difference, std::uint64_t> taken{std::move(*kept_->difference), kept_->frame};
    // The difference is moved out, so a second take yields nothing until Keep stores another.
    kept_->difference.reset();
    ++differencesTaken_;
    return taken;
}

void PieceSearchMemo::Keep(const FrameCapture& capture, WindowHandle window, const Rect& area,
                           const Image& reference, int difficulty, Found found,
                           Difference difference, bool sameReference) {
    // With sameReference set, the kept reference is neither compared nor copied again.
    if (kept_ && (sameReference || kept_->reference == reference)) {
        // The reference is the same picture for a whole puzzle: kept once, not every read.
        kept_->window = window;
        kept_->area = area;
        kept_->frame = capture.FrameNumber();
        kept_->difficulty = difficulty;
        kept_->found = std::move(found);
        kept_->difference = std::move(difference);
    } else {
        kept_ = Kept{window,
                     area,
                     capture.FrameNumber(),
                     reference,
                     difficulty,
                     std::move(found),
                     std::move(difference)};
    }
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
    // The area grows by half a piece picture on each side, so a piece centred on the area's edge
    // still lies inside the reach.
    return {playArea.left - kPiecePictureHalfWidth, playArea.top - kPiecePictureHalfHeight,
            playArea.right + kPiecePictureHalfWidth, playArea.bottom + kPiecePictureHalfHeight};
}

}  // namespace tessaly
