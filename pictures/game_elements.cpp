#include "pictures/game_elements.h"

#include "paint/canvas.h"
#include "pictures/palette.h"

namespace tessaly {
namespace {

using namespace palette;

Rect Whole(Size size) {
    return {0, 0, size.width - 1, size.height - 1};
}

// A rounded plate with a dark outline, a light gloss band along the top and the caption.
Image Plate(Size size, int radius, Color body, Color outline, Color gloss, Color corner) {
    Image image(size.width, size.height, corner);
    FillRoundRect(image, Whole(size), radius, outline);
    FillRoundRect(image, {1, 1, size.width - 2, size.height - 2}, radius - 1, body);
    FillRoundRect(image, {3, 2, size.width - 4, 4}, 2, gloss);
    return image;
}

}  // namespace

TextStyle WordStyle() {
    return {.glyphWidth = 6, .glyphHeight = 11, .bold = true, .spacing = 1, .proportional = true};
}
TextStyle BigWordStyle() {
    return {.scale = 2, .bold = true, .spacing = 2, .proportional = true};
}
TextStyle SiteCapsStyle() {
    return {.glyphWidth = 7, .glyphHeight = 14, .bold = true, .spacing = 1};
}
TextStyle SiteSmallStyle() {
    return {.glyphWidth = 6, .glyphHeight = 11, .bold = true, .spacing = 1};
}
TextStyle PlayStyle() {
    return {.glyphWidth = 8, .glyphHeight = 14, .bold = true, .spacing = 1};
}

Point CaptionOrigin(const Rect& box, std::string_view text, const TextStyle& style) {
    return {box.left + (box.Width() - TextWidth(text, style)) / 2,
            box.top + (box.Height() - TextAscent(style)) / 2};
}

void DrawCaption(Image& image, const Rect& box, std::string_view text, const TextStyle& style,
                 Color ink, Color shadow) {
    const Point at = CaptionOrigin(box, text, style);
    DrawText(image, {at.x + 1, at.y + 1}, text, shadow, style);
    DrawText(image, at, text, ink, style);
}

void DrawOutlinedCaption(Image& image, const Rect& box, std::string_view text,
                         const TextStyle& style, Color ink, Color edge) {
    const Point at = CaptionOrigin(box, text, style);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            DrawText(image, {at.x + dx, at.y + dy}, text, edge, style);
        }
    }
    DrawText(image, at, text, ink, style);
}

Color DifficultyPlateColor(std::string_view word) {
    if (word == "Normal") {
        return kLabelNormal;
    }
    if (word == "Hard") {
        return kLabelHard;
    }
    if (word == "Elite") {
        return kLabelElite;
    }
    if (word == "Master") {
        return kLabelMaster;
    }
    return kLabelEasy;
}

Image DrawDifficultyLabel(std::string_view word) {
    return DrawDifficultyLabel(word, DifficultyPlateColor(word));
}

Image DrawDifficultyLabel(std::string_view word, Color plate) {
    Image image = Plate(kDifficultyLabelSize, 7, plate, ShadeColor(plate, -110),
                        ShadeColor(plate, 60), MakeColor(16, 34, 44));
    DrawOutlinedCaption(image, Whole(kDifficultyLabelSize), word, WordStyle(), kWhite, kTextEdge);
    return image;
}

Image DrawOkButton(bool light) {
    const Color body = light ? kButtonTealLight : kButtonTeal;
    Image image = Plate(kOkButtonSize, 9, body, MakeColor(0, 70, 80), ShadeColor(body, 90),
                        MakeColor(230, 236, 226));
    DrawOutlinedCaption(image, Whole(kOkButtonSize), "Ok", BigWordStyle(), kWhite, kTextEdge);
    return image;
}

Image DrawContinueButton(bool light) {
    const Color body = light ? kButtonTealLight : kButtonTeal;
    Image image = Plate(kContinueButtonSize, 9, body, MakeColor(0, 70, 80), ShadeColor(body, 90),
                        MakeColor(230, 236, 226));
    DrawOutlinedCaption(image, Whole(kContinueButtonSize), "Continue", WordStyle(), kWhite,
                        kTextEdge);
    return image;
}

Size TealButtonSize(TealButton kind) {
    switch (kind) {
        case TealButton::Five:
            return {49, 40};
        case TealButton::Seven:
            return {100, 38};
        case TealButton::Nine:
            break;
    }
    return {47, 38};
}

Image DrawTealButton(TealButton kind, std::string_view caption, bool light) {
    const Size size = TealButtonSize(kind);
    Color body = light ? MakeColor(60, 200, 205) : MakeColor(0, 150, 160);
    if (kind == TealButton::Five) {
        body = light ? MakeColor(60, 215, 160) : MakeColor(0, 160, 110);
    } else if (kind == TealButton::Seven) {
        body = light ? MakeColor(60, 195, 220) : MakeColor(0, 135, 165);
    }
    Image image =
        Plate(size, 8, body, MakeColor(0, 60, 70), ShadeColor(body, 130), MakeColor(226, 232, 222));
    FillRect(image, {4, size.height - 5, size.width - 5, size.height - 3}, ShadeColor(body, -70));
    DrawCaption(image, {0, 5, size.width - 1, size.height - 6}, caption, WordStyle(), kWhite,
                kTextShadow);
    return image;
}

Image DrawOrangeButton(bool yellow) {
    const Color body = yellow ? MakeColor(255, 215, 40) : MakeColor(245, 130, 15);
    const Color gloss = yellow ? MakeColor(255, 250, 220) : MakeColor(255, 235, 185);
    Image image =
        Plate(kOrangeButtonSize, 8, body, MakeColor(110, 50, 0), gloss, MakeColor(10, 20, 40));
    FillRoundRect(image, {3, 2, kOrangeButtonSize.width - 4, 5}, 2, gloss);
    DrawCaption(image, {0, 6, kOrangeButtonSize.width - 1, kOrangeButtonSize.height - 1}, "Shake",
                WordStyle(), MakeColor(90, 40, 0), ShadeColor(body, 60));
    return image;
}

Image DrawNavyButton(Size size, std::string_view caption) {
    Image image = Plate(size, 8, MakeColor(20, 35, 90), MakeColor(5, 10, 30),
                        MakeColor(70, 100, 170), MakeColor(240, 240, 240));
    FillRoundRect(image, {3, 5, size.width - 4, 6}, 1, MakeColor(45, 70, 135));
    DrawCaption(image, {0, 4, size.width - 1, size.height - 1}, caption, WordStyle(), kWhite,
                kBlack);
    return image;
}

Image DrawSiteContinueButton() {
    Image image =
        Plate(kSiteContinueSize, 6, kSiteBlue, kSiteBlueDark, ShadeColor(kSiteBlue, 70), kSitePage);
    DrawOutlinedCaption(image, Whole(kSiteContinueSize), "CONTINUE", SiteCapsStyle(), kWhite,
                        kSiteTextEdge);
    return image;
}

Image DrawSiteWideButton(std::string_view caption) {
    // Going back is green, going on blue, as on the site's other pages.
    const bool back = caption.starts_with("BACK");
    const Color body = back ? kSiteGreen : kSiteBlue;
    const Color dark = back ? kSiteGreenDark : kSiteBlueDark;
    Image image = Plate(kSiteWideSize, 6, body, dark, ShadeColor(body, 70), kSitePage);
    DrawOutlinedCaption(image, Whole(kSiteWideSize), caption, SiteSmallStyle(), kWhite,
                        kSiteTextEdge);
    return image;
}

Image DrawPlayButton(bool hover) {
    const Color body = hover ? MakeColor(60, 130, 235) : MakeColor(30, 90, 210);
    Image image = Plate(kPlayButtonSize, 8, body, kSiteBlueDark, ShadeColor(body, 80),
                        MakeColor(45, 85, 145));
    DrawCaption(image, Whole(kPlayButtonSize), "PLAY", PlayStyle(), kWhite, kSiteBlueDark);
    return image;
}

}  // namespace tessaly
