/*
 * Turns a screen family's page origin into the boxes and points where the practice screens draw
 * their elements, and places template elements so that their art sits in those boxes. The box
 * functions pick entries from one SlotRectsAt call and add the replacement rectangles where a
 * layout needs them. The Element helpers look up the element's art through ArtFor; when art
 * exists, `at` becomes TemplateCentre of that art at the computed top-left corner.
 */
#include "practice/screens/screen_layout.h"

#include <optional>

#include "practice/screens/screen_art.h"

namespace tessaly {
namespace {

// Offsets are added to the origin on both corners, so At({100, 520}, -100, -520, 72, 80) gives (0,
// 0, 172, 600), the toolbar box.
Rect At(Point o, int left, int top, int right, int bottom) {
    return {o.x + left, o.y + top, o.x + right, o.y + bottom};
}

}  // namespace

Point BallCentre(Point origin) {
    return {origin.x + 28, origin.y - 18};
}
Point BrassKnobCentre(Point origin) {
    return {origin.x - 499, origin.y + 27};
}

Element CentredIn(Element element, const Rect& box) {
    const std::optional<ElementArt> art = ArtFor(element);
    // With no art for this kind, the element simply stands at the box's centre.
    if (!art) {
        element.at = RectCenter(box);
        return element;
    }
    // Integer halving of the spare room puts an odd leftover pixel on the right or bottom: a
    // 20-wide picture in a box 25 wide starts 2 pixels in.
    const Point topLeft{box.left + (box.Width() - art->picture.width()) / 2,
                        box.top + (box.Height() - art->picture.height()) / 2};
    element.at = TemplateCentre(*art, topLeft);
    return element;
}

Element WithTopLeft(Element element, Point topLeft) {
    // Without art the element keeps whatever `at` it came with.
    if (const std::optional<ElementArt> art = ArtFor(element)) {
        element.at = TemplateCentre(*art, topLeft);
    }
    return element;
}

Element CentredAt(Element element, Point centre) {
    element.at = centre;
    return element;
}

PuzzleBoxes PuzzleBoxesAt(Point origin) {
    const SlotRects slots = SlotRectsAt(origin);
    const Rect raised = RaisedTealFiveSlotAt(origin);
    // Most boxes are the slot itself, read by index; the raised teal-5, low scatter and preview
    // boxes come from their own rectangle functions.
    return {
        .okButton = slots[1],
        .continueButton = slots[2],
        .tealFiveTopLeft = {slots[5].left, slots[5].top},
        .tealFiveRaisedTopLeft = {raised.left, raised.top},
        // The teal-5 button fills its slot, which overlaps the top of the teal-7 slot; the
        // teal-7 button then starts right below it, its searched band still inside its slot.
        .tealSevenTopLeft = {slots[7].left, slots[5].bottom + 1},
        .tealSevenBesideRaised = {slots[7].left, slots[7].top},
        .tealNine = slots[9],
        .scatter = slots[10],
        .scatterLow = LowScatterSlotAt(origin),
        .lightning = slots[11],
        .grid = slots[13],
        .hintLamp = slots[20],
        .orangeBar = slots[21],
        .label = slots[25],
        .navyBar = slots[8],
        .preview = StartSnapshotAt(origin),
        .toolbar = At(origin, -100, -520, 72, 80),
    };
}

ListBoxes ListBoxesAt(Point origin) {
    const SlotRects slots = SlotRectsAt(origin);
    return {.greyKnob = slots[24],
            .thumbnail = slots[15],
            .cup = slots[6],
            .listArea = ListAreaAt(origin)};
}

Rect IntroButtonBox(Point origin) {
    return IntroTealSevenSlotAt(origin);
}

SiteBoxes SiteBoxesAt(Point homeIcon) {
    // The home icon's centre serves as the origin, so the same slot table yields the site pages'
    // boxes.
    const SlotRects slots = SlotRectsAt(homeIcon);
    return {.continueCaps = slots[3], .backToGame = slots[17]};
}

}  // namespace tessaly
