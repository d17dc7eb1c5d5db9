#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "base/geometry.h"
#include "res/resource_ids.h"

namespace tessaly {

// The faces a button of the main window can show.
enum class ButtonFace { AutoPlay, Stop, ShowHint, PlayHint, Collapse, Expand };

// The four pictures of a face, by resource id.
FaceImages ImagesOf(ButtonFace face);

// How the skin's text is drawn: one line per slot, left- and top-aligned, clipped to the slot,
// transparent background. The height is 10 points at a fixed 96 pixels per inch; the screen's
// own density is not used.
struct SkinTextStyle {
    static constexpr std::string_view kFace = "Arial";
    static constexpr int kPixelHeight = 13;
    static constexpr int kWeight = 400;  // normal; 700 would be bold
};

// The skinned main window's own state: the six text slots anchored to the bottom of the client
// area, the expanded or collapsed look, and the rules for the faces and enabled states of the
// buttons. The front end paints the skin from SkinSourceRow() and each slot's text in its area.
class SkinLayout {
  public:
    static constexpr std::size_t kSlotCount = 6;
    static constexpr int kSkinId = resource_ids::kSkin;
    static constexpr Size kSkinSize{227, 328};
    static constexpr int kCollapseDistance = 232;

    enum Slot : std::size_t {
        kStatusSlot = 0,
        kClockSlot = 1,
        kGamesSlot = 2,
        kScreenInfoSlot = 3,
        kHiScoreSlot = 4,
        kTokensSlot = 5,
    };

    explicit SkinLayout(SkinView& view);
    virtual ~SkinLayout() = default;
    SkinLayout(const SkinLayout&) = delete;
    SkinLayout& operator=(const SkinLayout&) = delete;

    // Dialog initialization: expanded, slot areas from the client size, and each button's
    // first face.
    void Initialize(Size clientSize);
    // A size change of the client area. A height of 0 (minimized) keeps the previous slot
    // areas and the previous size.
    void Resize(Size clientSize);
    // The client size the slot areas were last computed for.
    Size ClientSize() const { return clientSize_; }

    // False, and nothing else, for an index above 5. Otherwise stores the text and, with
    // `redraw`, repaints the slot's area.
    bool SetSlotText(std::size_t index, std::string_view text, bool redraw);

    // While automatic play runs the first button offers Stop and both hint buttons are off;
    // otherwise it offers AutoPlay, Play Hint is on and Show Hint is on while expanded.
    virtual void SetAutoPlayFace(bool playing);
    // The collapse button names the next action: Collapse while expanded, Expand while not.
    virtual void SetCollapseFace(bool expanded);

    bool Expanded() const { return expanded_; }
    void SetExpanded(bool expanded) { expanded_ = expanded; }
    void SetCollapseOffset(int offset) { collapseOffset_ = offset; }
    // The skin row that the client area's top row shows.
    int SkinSourceRow() const { return expanded_ ? 0 : collapseOffset_; }

    const std::string& SlotText(std::size_t index) const { return texts_.at(index); }
    // The slot's drawing area in client pixels; all zero until the first size is known.
    const Bounds& SlotArea(std::size_t index) const { return areas_.at(index); }

  private:
    SkinView& view_;
    std::array<std::string, kSlotCount> texts_;
    std::array<Bounds, kSlotCount> areas_{};
    Size clientSize_{};
    bool expanded_ = true;
    int collapseOffset_ = kCollapseDistance;
};

}  // namespace tessaly
