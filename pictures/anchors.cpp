// The anchors the reader locates the game by (19 x 19) and the site's home icon (23 x 23).
// They are told apart by colour at tolerances of 7 to 45 per channel, so each keeps its own
// backdrop colour well away from the others'.
#include <vector>

#include "paint/canvas.h"
#include "pictures/pictures.h"
#include "pictures/texture.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

struct BallColors {
    Color square;
    Color squareLight;
    Color squareDark;
    Color shade;  // lower right of the ball
    Color body;
    Color highlight;
};

Image BallOnSquare(const BallColors& c) {
    Image image(19, 19, c.square);
    DrawBevel(image, {0, 0, 18, 18}, c.squareLight, c.squareDark, 1, false);
    FillDisc(image, {9, 9}, 7, c.shade);
    FillDisc(image, {8, 8}, 6, c.body);
    FillDisc(image, {6, 6}, 2, c.highlight);
    return image;
}

Image BrassKnob() {
    Image image(19, 19, MakeColor(72, 50, 34));
    DrawBevel(image, {0, 0, 18, 18}, MakeColor(100, 72, 50), MakeColor(48, 32, 22), 1, false);
    FillDisc(image, {9, 9}, 8, MakeColor(96, 66, 22));
    FillDisc(image, {9, 9}, 7, MakeColor(160, 118, 44));
    FillDisc(image, {8, 8}, 6, MakeColor(214, 172, 78));
    FillDisc(image, {9, 9}, 2, MakeColor(150, 108, 40));
    FillDisc(image, {6, 5}, 1, MakeColor(255, 240, 170));
    return image;
}

Image GreyRoundedCorner() {
    Image image(19, 19, MakeColor(45, 85, 145));
    const Rect panel{5, 5, 40, 40};
    FillRoundRect(image, panel, 11, MakeColor(150, 150, 155));
    FillRoundRect(image, {6, 6, 39, 39}, 10, MakeColor(208, 208, 212));
    FillRoundRect(image, {8, 8, 37, 37}, 8, MakeColor(224, 224, 228));
    return image;
}

Image DarkFrameCorner() {
    // Bands of a carved frame, outermost first, meeting at the top-left corner; the dialog's
    // dark teal inside fills the rest.
    Image image(19, 19, MakeColor(22, 66, 78));
    const Color bands[] = {MakeColor(62, 46, 34), MakeColor(30, 22, 16), MakeColor(82, 62, 44),
                           MakeColor(30, 22, 16), MakeColor(62, 46, 34), MakeColor(12, 10, 8)};
    int at = 0;
    for (const Color band : bands) {
        FillRect(image, {at, at, 18, at + 1}, band);
        FillRect(image, {at, at, at + 1, 18}, band);
        at += 2;
    }
    return image;
}

Image HomeIcon() {
    const Color white = MakeColor(250, 250, 250);
    const Color ground = MakeColor(58, 58, 58);
    Image image(23, 23, ground);
    FillRect(image, {15, 4, 16, 9}, white);  // chimney
    const Point roof[] = {{1, 12}, {11, 2}, {12, 2}, {22, 12}};
    FillPolygon(image, roof, white);
    FillRect(image, {5, 12, 17, 19}, white);
    FillRect(image, {10, 14, 12, 19}, ground);  // door
    return image;
}

}  // namespace

void AddAnchorPictures(std::vector<NamedPicture>& out) {
    out.push_back(
        {std::to_string(ids::kBrightGreenBall),
         BallOnSquare({MakeColor(152, 152, 152), MakeColor(192, 192, 192), MakeColor(104, 104, 104),
                       MakeColor(22, 128, 22), MakeColor(48, 206, 48), MakeColor(200, 255, 200)})});
    out.push_back({std::to_string(ids::kGreyRoundedCorner), GreyRoundedCorner()});
    out.push_back(
        {std::to_string(ids::kDarkerGreenBall),
         BallOnSquare({MakeColor(38, 42, 50), MakeColor(58, 62, 72), MakeColor(22, 24, 30),
                       MakeColor(6, 68, 22), MakeColor(12, 104, 36), MakeColor(84, 170, 104)})});
    out.push_back(
        {std::to_string(ids::kDarkGreenBall),
         BallOnSquare({MakeColor(84, 84, 84), MakeColor(116, 116, 116), MakeColor(56, 56, 56),
                       MakeColor(12, 94, 26), MakeColor(26, 146, 46), MakeColor(124, 212, 134)})});
    out.push_back({std::to_string(ids::kDarkFrameCorner), DarkFrameCorner()});
    out.push_back({std::to_string(ids::kBrassKnob), BrassKnob()});
    out.push_back({std::to_string(ids::kHomeIcon), HomeIcon()});
}

}  // namespace tessaly
