/*
 * Keeps the state string and the solver's hint as up to five highlight points in display
 * coordinates, and turns them into one paint plan per paint. SetMoves replaces the highlights from
 * the first action and invalidates the view. Paint picks at most one picture from the state. It
 * then adds a pointer for each highlight on visible blink phases, clears highlights once their
 * paints are used up, and flips the blink.
 */
#include "app/board_display_model.h"

#include <algorithm>
#include <optional>

#include "board/state_string.h"

namespace tessaly {

namespace {

// Marks an empty highlight. SetMoves also treats a move end equal to it as absent.
constexpr Point kNoHighlight{-1, -1};

// Slots 0 to 19 each show their picture when present; 19 to 22 show theirs only while the hint
// points at them.
constexpr int kLastPictureSlot = 19;
// Slot 19 is in both ranges. When present it is taken by the first pass, so the hint check decides
// only slots 20 to 22.
constexpr int kLastHintedPictureSlot = 22;

// The miniature's scale: areas larger than the display are shrunk to fit, smaller ones are
// never enlarged. An area with no extent has no miniature and so nothing to point at.
struct MiniatureScale {
    double x;
    double y;
    Size size;
};

std::optional<MiniatureScale> ScaleOf(const Rect& playArea) {
    const int w = playArea.Width();
    const int h = playArea.Height();
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    const Size size{std::min(w, BoardDisplayModel::kPlayAreaMaxSize.width),
                    std::min(h, BoardDisplayModel::kPlayAreaMaxSize.height)};
    return MiniatureScale{static_cast<double>(size.width) / w, static_cast<double>(size.height) / h,
                          size};
}

}  // namespace

BoardDisplayModel::BoardDisplayModel(DisplayView& view) : view_(view) {
    highlights_.fill(kNoHighlight);
    // Differs from the all-empty highlights, so the first SetMoves, even with no actions, counts
    // as a new hint.
    lastHighlights_.fill(Point{0, 0});
}

// Paint compares hints with these points. So a hint on slot 0 equals slot 19's point, and a hint
// on any slot from 1 to 18 equals slot 22's.
Point BoardDisplayModel::SlotPoint(int slot) {
    switch (slot) {
        case 0:
        case 19:
            return {60, 60};
        case 20:
            return {60, 61};
        case 21:
            return {60, 62};
        default:
            return {60, 80};
    }
}

void BoardDisplayModel::SetState(std::string_view state) {
    state_ = state;
    view_.InvalidateDisplay();
}

void BoardDisplayModel::SetMoves(std::span<const int> actions, const MoveRecord& move,
                                 const Rect& playArea) {
    // A new answer gets its full count of blink paints.
    paintCount_ = 0;
    highlights_.fill(kNoHighlight);
    if (!actions.empty()) {
        const int first = actions.front();
        // Example: play area left 100 and top 50 at scale 0.5 x 1.0, with From at (300, 70), gives
        // (200 * 0.5 + 1, 20 * 1.0 + 6) = (101, 26). Fractions are truncated. Only highlights 0
        // and 1 are used.
        if (first == kMoveAction) {
            if (const std::optional<MiniatureScale> scale = ScaleOf(playArea)) {
                const Point ends[] = {move.From(), move.To()};
                for (int k = 0; k < 2; ++k) {
                    if (ends[k] == kNoHighlight) {
                        continue;
                    }
                    highlights_[k] = {static_cast<int>((ends[k].x - playArea.left) * scale->x +
                                                       kPlayAreaOrigin.x),
                                      static_cast<int>((ends[k].y - playArea.top) * scale->y +
                                                       kPlayAreaOrigin.y)};
                }
            }
        } else if (first >= 0 && first < kMoveAction) {
            highlights_[0] = SlotPoint(first);
        }
    }
    // A new hint starts visible; the same hint confirmed again keeps its blink phase.
    if (highlights_ != lastHighlights_) {
        blinkPhase_ = false;
    }
    lastHighlights_ = highlights_;
    view_.InvalidateDisplay();
}

DisplayPaintPlan BoardDisplayModel::Paint(bool alwaysHint, const Rect& playArea) {
    DisplayPaintPlan plan;
    // For an empty state, neither the blink nor the paint count advances.
    if (state_.empty()) {
        return plan;
    }

    // The lowest present slot from 0 to 19 wins, whatever the hint.
    for (int i = 0; i <= kLastPictureSlot; ++i) {
        if (SlotPresent(state_, static_cast<std::size_t>(i))) {
            plan.picture = DisplayPaintPlan::Picture::Slot;
            plan.slot = i;
            break;
        }
    }
    if (plan.picture == DisplayPaintPlan::Picture::None) {
        for (int i = kLastPictureSlot; i <= kLastHintedPictureSlot; ++i) {
            if (SlotPresent(state_, static_cast<std::size_t>(i)) &&
                highlights_[0] == SlotPoint(i)) {
                plan.picture = DisplayPaintPlan::Picture::Slot;
                plan.slot = i;
                break;
            }
        }
    }
    if (plan.picture == DisplayPaintPlan::Picture::Slot) {
        plan.at = SlotPoint(plan.slot);
    } else if (const std::optional<MiniatureScale> scale = ScaleOf(playArea)) {
        plan.picture = DisplayPaintPlan::Picture::PlayArea;
        plan.at = kPlayAreaOrigin;
        plan.size = scale->size;
    }

    for (Point& highlight : highlights_) {
        if (!highlight.IsValid()) {
            continue;
        }
        // With always-hint on, trace from a new hint: pointers are drawn on paints 1, 3, 5 and 7.
        // On paint 7 the count is 6, which exceeds kBlinkPaints, so the highlight is cleared. With
        // always-hint off, a hint is drawn once and cleared on that same paint.
        if (!blinkPhase_ || !alwaysHint) {
            plan.pointers.push_back({highlight.x - kPointerOffset, highlight.y - kPointerOffset});
        }
        if (paintCount_ > kBlinkPaints || !alwaysHint) {
            highlight = kNoHighlight;
        }
    }
    ++paintCount_;
    // Flips on every non-empty paint, even with no highlights.
    blinkPhase_ = !blinkPhase_;
    return plan;
}

}  // namespace tessaly
