// Bars: bands cut from the dialogs' buttons (where the reader looks for a button by its colour
// rather than its caption) and a few plain shapes. Every band keeps the button's gloss and
// outline rows, so no band looks like a flat field of one colour.
#include <vector>

#include "base/image_copy.h"
#include "paint/canvas.h"
#include "pictures/game_elements.h"
#include "pictures/pictures.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

Image Cut(const Image& element, const Rect& area) {
    return CopyArea(element, area);
}

Image ListBar() {
    Image image(167, 15);
    FillVerticalGradient(image, {0, 0, 166, 14}, MakeColor(96, 156, 230), MakeColor(36, 86, 176));
    FillRect(image, {0, 0, 166, 0}, MakeColor(170, 205, 245));
    FillRect(image, {0, 14, 166, 14}, MakeColor(20, 50, 120));
    return image;
}

// Border, body and stripe are each more than twice the knob's tolerance apart, so no single
// colour comes near more than a third of its pixels.
Image GreyKnob() {
    Image image(9, 9, MakeColor(20, 20, 22));
    FillRect(image, {1, 1, 7, 7}, MakeColor(138, 138, 142));
    FillRect(image, {0, 3, 8, 5}, MakeColor(255, 255, 255));
    return image;
}

Image LongTealBar() {
    Image image(139, 12, MakeColor(226, 232, 222));
    FillRoundRect(image, {0, 0, 138, 11}, 6, MakeColor(0, 60, 70));
    FillRoundRect(image, {1, 1, 137, 10}, 5, MakeColor(0, 150, 160));
    FillRoundRect(image, {4, 2, 134, 4}, 1, MakeColor(120, 220, 225));
    return image;
}

// A narrow upright bar in a vertical gradient with a darker one-pixel edge.
Image UprightBar(int width, int height, Color top, Color bottom) {
    Image image(width, height, ShadeColor(bottom, -90));
    FillVerticalGradient(image, {1, 1, width - 2, height - 2}, top, bottom);
    return image;
}

// An upright yellow bar whose ends are orange.
Image CappedBar(int width, int height, Color body, Color ends) {
    Image image(width, height, ends);
    FillRect(image, {0, 4, width - 1, height - 5}, body);
    FrameRect(image, {0, 0, width - 1, height - 1}, ShadeColor(ends, -90));
    return image;
}

// Orange and yellow bands across an upright bar.
Image StripedBar(int width, int height, Color first, Color second) {
    Image image(width, height, first);
    for (int y = 3; y < height; y += 6) {
        FillRect(image, {0, y, width - 1, y + 2}, second);
    }
    FrameRect(image, {0, 0, width - 1, height - 1}, ShadeColor(first, -90));
    return image;
}

}  // namespace

void AddBarPictures(std::vector<NamedPicture>& out) {
    const Color orange = MakeColor(245, 130, 15);
    const Color yellow = MakeColor(255, 215, 40);
    out.push_back({std::to_string(ids::kUprightBarOrange), UprightBar(6, 25, orange, yellow)});
    out.push_back({std::to_string(ids::kUprightBarOrangeWide), UprightBar(7, 25, orange, yellow)});
    out.push_back({std::to_string(ids::kUprightBarYellow), UprightBar(6, 25, yellow, orange)});
    out.push_back({std::to_string(ids::kUprightBarYellowWide), UprightBar(7, 25, yellow, orange)});
    Image blueShape(10, 20, MakeColor(226, 232, 240));
    FillRoundRect(blueShape, {0, 0, 9, 19}, 4, MakeColor(30, 80, 190));
    FillRoundRect(blueShape, {2, 2, 5, 9}, 1, MakeColor(110, 160, 240));
    out.push_back({std::to_string(ids::kBlueRoundedShape), blueShape});
    out.push_back({std::to_string(ids::kCappedBarYellow), CappedBar(12, 27, yellow, orange)});
    out.push_back({std::to_string(ids::kCappedBarLightYellow),
                   CappedBar(12, 27, MakeColor(255, 235, 90), orange)});
    Image block(16, 25, MakeColor(110, 130, 160));
    FrameRect(block, {0, 0, 15, 24}, MakeColor(60, 72, 96));
    FillRect(block, {2, 2, 13, 3}, MakeColor(160, 178, 204));
    out.push_back({std::to_string(ids::kGreyBlueBlock), block});
    out.push_back({std::to_string(ids::kLongTealBar), LongTealBar()});
    for (const bool yellowLook : {false, true}) {
        out.push_back({std::to_string(yellowLook ? ids::kYellowBar : ids::kOrangeBar),
                       Cut(DrawOrangeButton(yellowLook), {9, 4, 60, 10})});
    }
    for (const bool light : {false, true}) {
        out.push_back({std::to_string(light ? ids::kTealNineBarLight : ids::kTealNineBar),
                       Cut(DrawTealButton(TealButton::Nine, "Go on", light), {11, 0, 46, 8})});
    }
    out.push_back({std::to_string(ids::kNavyBar),
                   Cut(DrawNavyButton({225, 35}, "Play again"), {50, 1, 169, 8})});
    for (const bool light : {false, true}) {
        out.push_back({std::to_string(light ? ids::kTealSevenBarLight : ids::kTealSevenBar),
                       Cut(DrawTealButton(TealButton::Seven, "New game", light), {5, 1, 94, 7})});
    }
    for (const bool light : {false, true}) {
        out.push_back({std::to_string(light ? ids::kTealFiveBarLight : ids::kTealFiveBar),
                       Cut(DrawTealButton(TealButton::Five, "Go", light), {7, 1, 40, 9})});
    }
    out.push_back({std::to_string(ids::kListBar), ListBar()});
    out.push_back({std::to_string(ids::kGreyKnob), GreyKnob()});
    out.push_back({std::to_string(ids::kStripedBar), StripedBar(7, 25, orange, yellow)});
    out.push_back({std::to_string(ids::kCappedBarNarrow), CappedBar(6, 25, orange, yellow)});
    out.push_back({std::to_string(ids::kStripedBarShort), StripedBar(7, 23, yellow, orange)});
}

}  // namespace tessaly
