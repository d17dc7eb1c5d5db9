#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/image.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// How a template element looks on the page: the whole element as the game draws it (a button,
// a label, an icon) and where inside it lies the part the reader searches for. For an element
// that is its own template the whole picture is the template and the cut is at (0, 0).
struct ElementArt {
    int templateId = 0;
    Image picture;
    Point cut{0, 0};  // the template's top-left corner inside the picture
    Size templateSize;
};

// The art of a template element kind in the given look; nothing for a kind the game draws
// without a template (panels, pieces, numbers).
std::optional<ElementArt> ArtFor(const Element& element);

// The template's centre when the whole element's top-left corner is at `topLeft`: what the
// reader finds when it finds the element.
Point TemplateCentre(const ElementArt& art, Point topLeft);
// The rectangle the whole element covers when its template's centre is at `centre`.
Rect ElementBox(const ElementArt& art, Point centre);

// The picture cards of the picture choice, a framed miniature of the puzzle.
inline constexpr Size kPictureCardSize{33, 25};
// The bulb the hint lamp is drawn with, dim or lit.
int HintLampBulbId(ElementKind kind);
// The rectangle of that size whose centre, rounded up and left, is the point.
Rect BoxAround(Point centre, Size size);

// The page rectangle an element's drawing covers, for the elements that stand at a point: the
// template elements, the hint lamp and the picture cards; nothing for the others.
std::optional<Rect> DrawnArea(const Element& element);

}  // namespace tessaly
