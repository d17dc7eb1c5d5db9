// The whole elements the screens draw around templates: each holds its template pixel for
// pixel, so the reader finds the template on the element.
#include "practice/screens/screen_art.h"

#include <gtest/gtest.h>

#include "base/image_copy.h"
#include "res/program_resources.h"

namespace tessaly {
namespace {

// Each whole element is built in every look it has and its art fetched. The area of the picture at
// the art's cut, the size of the template, must equal the template pixel for pixel.
TEST(ScreenArtTest, WholeElementsHoldTheirTemplateExactly) {
    using K = ElementKind;
    const K wholeElements[] = {K::kOkButton,     K::kContinueButton, K::kTealFive,
                               K::kTealSeven,    K::kTealNine,       K::kNavyBar,
                               K::kOrangeBar,    K::kContinueCaps,   K::kBackToGame,
                               K::kContinueGame, K::kDifficultyLabel};
    for (const K kind : wholeElements) {
        // The difficulty label has five looks, chosen by value 0 to 4 with variant 0; every other
        // element has two, chosen by variant 0 or 1 with value 0. Look 3 of the label is
        // {kind=kDifficultyLabel, variant=0, value=3}.
        for (int look = 0; look < (kind == K::kDifficultyLabel ? 5 : 2); ++look) {
            Element e{.kind = kind};
            e.variant = kind == K::kDifficultyLabel ? 0 : look;
            e.value = kind == K::kDifficultyLabel ? look : 0;
            const std::optional<ElementArt> art = ArtFor(e);
            ASSERT_TRUE(art);
            const Image& templ = ProgramResources().Find(art->templateId);
            ASSERT_FALSE(templ.empty()) << art->templateId;
            // The picture's pixel area must be strictly larger than the template's, so a picture
            // that is only the template fails.
            EXPECT_GT(art->picture.width() * art->picture.height(), templ.width() * templ.height())
                << "template " << art->templateId << " not found in its element";
            // CopyArea takes an inclusive rectangle, so right is x + width - 1. A cut at (4, 2)
            // with a 30x10 template gives {4, 2, 33, 11}.
            EXPECT_EQ(
                CopyArea(art->picture, {art->cut.x, art->cut.y, art->cut.x + templ.width() - 1,
                                        art->cut.y + templ.height() - 1}),
                templ)
                << art->templateId;
        }
    }
}

// TemplateCentre from a box's top-left and ElementBox from that centre must give back the top-left
// (300, 200) and a box as wide as the picture. A piece has no art at all.
TEST(ScreenArtTest, PlacementRoundTripsThroughTheTemplateCentre) {
    Element ok{.kind = ElementKind::kOkButton};
    const ElementArt art = *ArtFor(ok);
    const Point centre = TemplateCentre(art, {300, 200});
    const Rect box = ElementBox(art, centre);
    EXPECT_EQ((Point{box.left, box.top}), (Point{300, 200}));
    EXPECT_EQ(box.right - box.left + 1, art.picture.width());
    EXPECT_FALSE(ArtFor({.kind = ElementKind::kPiece}));
}

}  // namespace
}  // namespace tessaly
