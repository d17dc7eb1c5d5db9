#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end.h"
#include "base/geometry.h"
#include "board/board_model.h"
#include "res/resource_ids.h"

namespace tessaly {

// What one paint of the board display draws, in display coordinates, in this order: the felt
// (the skin from kFeltOrigin, as large as the control), at most one picture, then the pointers.
struct DisplayPaintPlan {
    enum class Picture {
        None,      // felt only
        Slot,      // the captured picture of slot `slot`, at its own size, top-left at `at`
        PlayArea,  // the miniature of the play area, stretched to `size`, top-left at `at`
    };

    Picture picture = Picture::None;
    int slot = -1;
    Point at{0, 0};
    Size size{};
    // Top-left corners of the pointer picture, one per highlight drawn.
    std::vector<Point> pointers;

    friend bool operator==(const DisplayPaintPlan&, const DisplayPaintPlan&) = default;
};

// The board display: what the program sees (a miniature of the play area or the picture of a
// game element) with the solver's next action pointed at. The front end paints what Paint
// returns, transparently (white keyed), double-buffered; this model owns the hint and its
// blinking.
//
// Every paint of a non-empty state advances the blink, whatever caused the paint.
class BoardDisplayModel {
  public:
    static constexpr int kHighlightCount = 5;
    static constexpr int kSkinId = resource_ids::kSkin;
    static constexpr int kPointerId = resource_ids::kPointer;
    // Where the display control lies in the main window, so where its felt starts in the skin.
    static constexpr Point kFeltOrigin{8, 11};
    static constexpr Point kPlayAreaOrigin{1, 6};
    static constexpr Size kPlayAreaMaxSize{210, 160};
    // The pointer picture is 23 x 23; this centres it on the highlight.
    static constexpr int kPointerOffset = 12;
    // With always-hint on, a hint is cleared on the first paint after this many.
    static constexpr int kBlinkPaints = 5;

    using Highlights = std::array<Point, kHighlightCount>;

    explicit BoardDisplayModel(DisplayView& view);
    virtual ~BoardDisplayModel() = default;
    BoardDisplayModel(const BoardDisplayModel&) = delete;
    BoardDisplayModel& operator=(const BoardDisplayModel&) = delete;

    void SetState(std::string_view state);
    // Marks the first action of the solver's answer: an element's slot, or for the move code
    // the two points of `move` scaled from `playArea` (window coordinates, inclusive) onto the
    // miniature.
    void SetMoves(std::span<const int> actions, const MoveRecord& move, const Rect& playArea);
    // One paint: what to draw. `playArea` is the rectangle the current miniature was taken from.
    DisplayPaintPlan Paint(bool alwaysHint, const Rect& playArea);

    const std::string& State() const { return state_; }
    const Highlights& CurrentHighlights() const { return highlights_; }
    const Highlights& LastHighlights() const { return lastHighlights_; }
    bool BlinkPhase() const { return blinkPhase_; }
    std::int32_t PaintCount() const { return paintCount_; }

    // Where slot `slot`'s picture is drawn and where a hint on it points.
    static Point SlotPoint(int slot);

  private:
    DisplayView& view_;
    std::string state_;
    Highlights highlights_;
    Highlights lastHighlights_;
    bool blinkPhase_ = false;
    std::int32_t paintCount_ = 0;
};

}  // namespace tessaly
