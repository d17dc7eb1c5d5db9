/*
 * Maps page elements to template resource ids and builds each element's art: the whole picture the
 * game draws for it, plus where the searched-for template sits inside that picture. ArtFor takes
 * the id from TemplateIdOf and the template from the program resources. It then draws the whole
 * element with WholeElement and finds the template in it with LocateCut, which tests each position
 * with SameAt. TemplateCentre and ElementBox convert between the whole element's top-left corner
 * and the template's centre, and DrawnArea uses them to give an element's covered rectangle.
 */
#include "practice/screens/screen_art.h"

#include <string>

#include "pictures/game_elements.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

// Indexed by the element's difficulty value 0 to 4, in the same order as kLabelWords; any value
// outside that range falls back to index 0.
constexpr int kLabelTemplates[] = {ids::kEasyLabel, ids::kNormalLabel, ids::kHardLabel,
                                   ids::kEliteLabel, ids::kMasterLabel};  // by difficulty
constexpr const char* kLabelWords[] = {"Easy", "Normal", "Hard", "Elite", "Master"};

// Returns 0 for a kind drawn without a template, which ArtFor takes as no art. For the shaded
// kinds, variant 0 gives the base id and any other variant gives the next id up, so each light
// resource must directly follow its dark one.
int TemplateIdOf(const Element& e) {
    const int shade = e.variant == 0 ? 0 : 1;
    switch (e.kind) {
        case ElementKind::kBrightBall:
            return ids::kBrightGreenBall;
        case ElementKind::kDarkBall:
            return ids::kDarkGreenBall;
        case ElementKind::kDarkerBall:
            return ids::kDarkerGreenBall;
        case ElementKind::kGreyCorner:
            return ids::kGreyRoundedCorner;
        case ElementKind::kBrassKnob:
            return ids::kBrassKnob;
        case ElementKind::kFrameCorner:
            return ids::kDarkFrameCorner;
        case ElementKind::kHomeIcon:
            return ids::kHomeIcon;
        case ElementKind::kOkButton:
            return ids::kOk + shade;
        case ElementKind::kContinueButton:
            return ids::kContinue + shade;
        case ElementKind::kTealFive:
            return ids::kTealFiveBar + shade;
        case ElementKind::kTealSeven:
            return ids::kTealSevenBar + shade;
        case ElementKind::kTealNine:
            return ids::kTealNineBar + shade;
        case ElementKind::kNavyBar:
            return ids::kNavyBar;
        case ElementKind::kOrangeBar:
            return ids::kOrangeBar + shade;
        case ElementKind::kContinueCaps:
            return ids::kContinueCaps;
        case ElementKind::kBackToGame:
            return ids::kBackToGame;
        case ElementKind::kContinueGame:
            return ids::kContinueGame;
        case ElementKind::kScatterIcon:
            return ids::kScatter + shade;
        case ElementKind::kGridIconDim:
            return ids::kGridDim + shade;
        case ElementKind::kGridIconLit:
            return ids::kGridBright;
        case ElementKind::kLightningDim:
            return ids::kLightningDim;
        case ElementKind::kLightningLit:
            return ids::kLightningBright;
        case ElementKind::kThumbnail:
            return ids::kThumbnail;
        case ElementKind::kCup:
            return ids::kCup;
        case ElementKind::kGreyKnob:
            return ids::kGreyKnob;
        case ElementKind::kListBar:
            return ids::kListBar;
        case ElementKind::kDifficultyLabel:
            return kLabelTemplates[e.value >= 0 && e.value < 5 ? e.value : 0];
        default:
            return 0;
    }
}

// The element's own text wins; only an empty text falls back to the kind's default caption.
std::string CaptionOr(const Element& e, const char* fallback) {
    return e.text.empty() ? std::string(fallback) : e.text;
}

// The whole element the game draws around a template, or an empty picture when the template
// is the whole element.
Image WholeElement(const Element& e) {
    // Nonzero variant means light, the same test as shade in TemplateIdOf, so the whole element
    // and its template come from one look.
    const bool light = e.variant != 0;
    switch (e.kind) {
        case ElementKind::kOkButton:
            return DrawOkButton(light);
        case ElementKind::kContinueButton:
            return DrawContinueButton(light);
        case ElementKind::kTealFive:
            return DrawTealButton(TealButton::Five, CaptionOr(e, "Go"), light);
        case ElementKind::kTealSeven:
            return DrawTealButton(TealButton::Seven, CaptionOr(e, "New game"), light);
        case ElementKind::kTealNine:
            return DrawTealButton(TealButton::Nine, CaptionOr(e, "Go on"), light);
        case ElementKind::kNavyBar:
            return DrawNavyButton({225, 35}, CaptionOr(e, "Play again"));
        case ElementKind::kOrangeBar:
            return DrawOrangeButton(light);
        case ElementKind::kContinueCaps:
            return DrawSiteContinueButton();
        case ElementKind::kBackToGame:
            return DrawSiteWideButton("BACK TO GAME");
        case ElementKind::kContinueGame:
            return DrawSiteWideButton("CONTINUE GAME");
        case ElementKind::kDifficultyLabel:
            return DrawDifficultyLabel(kLabelWords[e.value >= 0 && e.value < 5 ? e.value : 0]);
        default:
            return {};
    }
}

// Exact pixel equality over the whole template; the caller keeps the template inside the picture
// at this position.
bool SameAt(const Image& picture, const Image& templ, int left, int top) {
    for (int y = 0; y < templ.height(); ++y) {
        for (int x = 0; x < templ.width(); ++x) {
            if (picture.pixel(left + x, top + y) != templ.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Where the template lies, pixel for pixel, inside the whole element.
std::optional<Point> LocateCut(const Image& picture, const Image& templ) {
    // Scans rows top to bottom and each row left to right, so the first match found is the
    // top-most, then left-most. A template larger than the picture skips the loops and gives
    // nullopt.
    for (int top = 0; top + templ.height() <= picture.height(); ++top) {
        for (int left = 0; left + templ.width() <= picture.width(); ++left) {
            if (SameAt(picture, templ, left, top)) {
                return Point{left, top};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

int HintLampBulbId(ElementKind kind) {
    return kind == ElementKind::kHintLampLit ? ids::kLightBulbLit : ids::kLightBulbDim;
}

Rect BoxAround(Point centre, Size size) {
    // Integer halving: a 33 x 25 box at centre (100, 50) starts at (84, 38) and ends at (116, 62),
    // both corners inclusive.
    const int left = centre.x - size.width / 2;
    const int top = centre.y - size.height / 2;
    return {left, top, left + size.width - 1, top + size.height - 1};
}

std::optional<ElementArt> ArtFor(const Element& element) {
    const int id = TemplateIdOf(element);
    if (id == 0) {
        return std::nullopt;
    }
    const Image& templ = ProgramResources().Find(id);
    // Starts as the bare template with its cut at the origin; this stays unless a whole element is
    // drawn and holds the template.
    ElementArt art{.templateId = id, .picture = templ, .cut = {0, 0}, .templateSize = templ.size()};
    Image whole = WholeElement(element);
    if (const std::optional<Point> cut = whole.empty() ? std::nullopt : LocateCut(whole, templ)) {
        // A whole element that did not contain its template exactly would hide the template
        // from the reader; the bare template is drawn then, and the art test reports it.
        art.picture = std::move(whole);
        art.cut = *cut;
    }
    return art;
}

// Example: a 20 x 10 template cut at (5, 3) with the element's top-left at (100, 200) gives the
// centre (115, 208).
Point TemplateCentre(const ElementArt& art, Point topLeft) {
    return {topLeft.x + art.cut.x + art.templateSize.width / 2,
            topLeft.y + art.cut.y + art.templateSize.height / 2};
}

// The inverse of TemplateCentre: centre (115, 208) with that art gives left 100, top 200. The
// inclusive right and bottom follow the whole picture's size, not the template's.
Rect ElementBox(const ElementArt& art, Point centre) {
    const int left = centre.x - art.templateSize.width / 2 - art.cut.x;
    const int top = centre.y - art.templateSize.height / 2 - art.cut.y;
    return {left, top, left + art.picture.width() - 1, top + art.picture.height() - 1};
}

// Hint lamps and picture cards have no art of their own, so they are boxed around their point by
// the bulb's size or the card size. Every other kind goes through ArtFor and gets nothing when it
// has no template.
std::optional<Rect> DrawnArea(const Element& element) {
    switch (element.kind) {
        case ElementKind::kHintLampDim:
        case ElementKind::kHintLampLit: {
            const Image& bulb = ProgramResources().Find(HintLampBulbId(element.kind));
            return BoxAround(element.at, bulb.size());
        }
        case ElementKind::kPictureCard:
            return BoxAround(element.at, kPictureCardSize);
        default:
            break;
    }
    if (const std::optional<ElementArt> art = ArtFor(element)) {
        return ElementBox(*art, element.at);
    }
    return std::nullopt;
}

}  // namespace tessaly
