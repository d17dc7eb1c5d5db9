#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"
#include "board/state_string.h"
#include "platform/desktop.h"
#include "res/resource_ids.h"
#include "scrape/capture.h"

namespace tessaly {

// The unit of screen reading: the templates of one thing the game may show, searched one after
// the other in a slot's rectangle of the current frame, with the colour tolerance and mismatch
// allowance that thing was tuned to. Which character of the state string a test writes is the
// reader's business; several tests share a slot, and some are run without writing anything.
struct SlotTest {
    int slot;
    std::array<int, 2> templates;  // 0 = no second template
    int tolerance;
    int percent;
    // Buttons that get clicked narrow their slot around the match, as offsets from its centre,
    // so the click lands on the button rather than somewhere in a wide search area.
    std::optional<Rect> narrowing = std::nullopt;
    // Buttons whose look changes while the slot keeps its place drop their kept picture first.
    bool dropsPicture = false;
};

namespace slot_tests {
namespace ids = resource_ids;

// Dialog buttons.
inline constexpr SlotTest kOk{1, {ids::kOk, ids::kOkLight}, 45, 10, Rect{-22, -16, 22, 18}};
inline constexpr SlotTest kContinue{
    2, {ids::kContinue, ids::kContinueLight}, 55, 20, Rect{-49, -18, 49, 18}};
inline constexpr SlotTest kContinueCaps{
    3, {ids::kContinueCaps, ids::kContinueCapsCut}, 55, 20, Rect{-70, -15, 70, 15}, true};
inline constexpr SlotTest kTealFive{5, {ids::kTealFiveBar, ids::kTealFiveBarLight}, 35, 10};
inline constexpr SlotTest kCup{6, {ids::kCup, 0}, 75, 11};
inline constexpr SlotTest kTealSeven{7, {ids::kTealSevenBar, ids::kTealSevenBarLight}, 35, 10};
inline constexpr SlotTest kNavyBar{8, {ids::kNavyBar, 0}, 35, 10};
inline constexpr SlotTest kTealNine{9, {ids::kTealNineBar, ids::kTealNineBarLight}, 35, 10};
inline constexpr SlotTest kOrangeBar{kOrangeBarSlot, {ids::kOrangeBar, ids::kYellowBar}, 75, 11};
inline constexpr SlotTest kGreyKnob{24, {ids::kGreyKnob, 0}, 55, 20};
inline constexpr SlotTest kThumbnail{15, {ids::kThumbnail, 0}, 75, 11};
// The site's way back into the game has two wordings, each with its own click area; the
// reader tries them in this order.
inline constexpr SlotTest kContinueGame{
    17, {ids::kContinueGame, ids::kContinueGameLight}, 55, 20, Rect{-90, -15, 50, 15}, true};
inline constexpr SlotTest kBackToGame{
    17, {ids::kBackToGame, ids::kBackToGameLight}, 55, 20, Rect{-70, -15, 70, 15}, true};

// The puzzle screen's tools.
inline constexpr SlotTest kScatter{kScatterSlot, {ids::kScatter, ids::kScatterDark}, 75, 11};
inline constexpr SlotTest kLightningOn{11, {ids::kLightningBright, 0}, 65, 12};
inline constexpr SlotTest kLightningOff{12, {ids::kLightningDim, 0}, 75, 10};
inline constexpr SlotTest kGridOn{13, {ids::kGridBright, 0}, 65, 15};
inline constexpr SlotTest kGridOff{14, {ids::kGridDim, ids::kGridDimLight}, 75, 11};

// The difficulty labels share one rectangle.
inline constexpr SlotTest kEasyLabel{25, {ids::kEasyLabel, 0}, 55, 20};
inline constexpr SlotTest kMasterLabel{26, {ids::kMasterLabel, 0}, 55, 20};
inline constexpr SlotTest kNormalLabel{27, {ids::kNormalLabel, 0}, 55, 20};
inline constexpr SlotTest kHardLabel{25, {ids::kHardLabel, 0}, 55, 20};
inline constexpr SlotTest kEliteLabel{25, {ids::kEliteLabel, 0}, 55, 20};
}  // namespace slot_tests

// The one colour test: any pixel of the hint lamp's glow in slot 20.
struct ColorSlotTest {
    int slot;
    Color color;
    int tolerance;
};
inline constexpr ColorSlotTest kHighlight{kHighlightSlot, MakeColor(253, 237, 120), 25};

class TemplateSearchMemo;

// The centre of the first of the test's templates found in the area (window coordinates) of
// the current frame; nothing when none is, or when a template is not in the registry. With a
// memo, searches of areas that did not change are answered from it.
std::optional<Point> RunSlotTest(const FrameCapture& capture, WindowHandle window,
                                 const ResourceRegistry& resources, const SlotTest& test,
                                 const Rect& area, TemplateSearchMemo* memo = nullptr);

// The test's narrowed rectangle around a match centre; the test must narrow.
Rect NarrowedSlot(const SlotTest& test, Point centre);

}  // namespace tessaly
