// The puzzle screen's tool icons and the small pictures of the lobby. A tool is dim while it
// waits and lit (drawn on a glowing tile) once clicked; the reader searches the two looks
// separately, so they differ in almost every pixel: the lit tile against the dark tool bar,
// light cyan strokes against teal ones.
#include <utility>
#include <vector>

#include "paint/canvas.h"
#include "pictures/palette.h"
#include "pictures/pictures.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

using namespace palette;

// Copies the non-key pixels of the scratch picture that lie inside the clip rectangle.
void CopyInside(Image& image, const Image& scratch, const Rect& clip, Color key) {
    // Only the image's bounds are checked; the scratch is read at the same point, so it must be at
    // least as large, as DrawArc makes it.
    for (int y = clip.top; y <= clip.bottom; ++y) {
        for (int x = clip.left; x <= clip.right; ++x) {
            if (image.Contains(x, y) && scratch.pixel(x, y) != key) {
                image.setPixel(x, y, scratch.pixel(x, y));
            }
        }
    }
}

// A curved stroke: the part of an elliptic ring that lies inside the clip rectangle.
void DrawArc(Image& image, const Rect& ellipse, const Rect& clip, Color c, int thickness) {
    // Scratch pixels still in this key after drawing count as untouched, so a stroke colour equal
    // to it would not be copied.
    const Color key = MakeColor(255, 0, 255);
    // The scratch has the image's size, so the ellipse and the clip share image coordinates, and
    // the ring outside the clip never reaches the image.
    Image scratch(image.width(), image.height(), key);
    FrameEllipse(scratch, ellipse, c, thickness);
    CopyInside(image, scratch, clip, key);
}

Image LitTile(int width, int height) {
    Image image(width, height, kToolbar);
    // The inner round rectangle, one pixel in with radius 6, leaves a one-pixel rim of
    // kLitTileRim; the pixels outside the outer corners stay kToolbar.
    FillRoundRect(image, {0, 0, width - 1, height - 1}, 7, kLitTileRim);
    FillRoundRect(image, {1, 1, width - 2, height - 2}, 6, kLitTile);
    return image;
}

// A two-by-two jigsaw grid in outline: a frame, a cross, and on the inner edges round tabs
// that bulge from one piece into the next.
void DrawJigsawGrid(Image& image, const Rect& box, Color ink, Color ground) {
    // For the dim box {2, 1, 30, 20}, midX is 16 and midY is 10; the cross lines are two pixels
    // thick, covering columns 16 and 17 and rows 10 and 11.
    const int midX = (box.left + box.right) / 2;
    const int midY = (box.top + box.bottom) / 2;
    FrameRoundRect(image, box, 3, ink, 2);
    FillRect(image, {midX, box.top, midX + 1, box.bottom}, ink);
    FillRect(image, {box.left, midY, box.right, midY + 1}, ink);
    // Tabs on the vertical line bulge right (upper piece) and left (lower piece).
    for (const auto& [y, right] : {std::pair{(box.top + midY + 1) / 2, true},
                                   std::pair{(midY + box.bottom + 1) / 2, false}}) {
        // Each tab sits halfway along its half of the line: y is 6 and 15 for the dim box. The
        // ground colour cuts a four-row gap into the line (rows 5 to 8 at y 6), so it must match
        // the background for the gap to look open.
        FillRect(image, {midX, y - 1, midX + 1, y + 2}, ground);
        const Rect ring{midX - 3, y - 3, midX + 4, y + 4};
        // The 8 x 8 ring around the gap is clipped to the side beyond the line (columns 18 to 20
        // for the upper tab, ring {13, 3, 20, 10}), so only its bulge shows.
        DrawArc(image, ring,
                right ? Rect{midX + 2, ring.top, ring.right, ring.bottom}
                      : Rect{ring.left, ring.top, midX - 1, ring.bottom},
                ink, 2);
    }
    // Tabs on the horizontal line bulge down (left piece) and up (right piece).
    for (const auto& [x, down] : {std::pair{(box.left + midX + 1) / 2, true},
                                  std::pair{(midX + box.right + 1) / 2, false}}) {
        // Same as the vertical line, turned: the tabs fall at x 9 and 23 for the dim box, each
        // with a four-column gap.
        FillRect(image, {x - 1, midY, x + 2, midY + 1}, ground);
        const Rect ring{x - 3, midY - 3, x + 4, midY + 4};
        DrawArc(image, ring,
                down ? Rect{ring.left, midY + 2, ring.right, ring.bottom}
                     : Rect{ring.left, ring.top, ring.right, midY - 1},
                ink, 2);
    }
}

Image GridDim(Color ink) {
    // Only the ink varies, which yields the two dim grids; the gaps use kToolbar because that
    // colour fills the picture.
    Image image(33, 22, kToolbar);
    DrawJigsawGrid(image, {2, 1, 30, 20}, ink, kToolbar);
    return image;
}

Image GridBright() {
    Image image = LitTile(29, 23);
    // The box sits three pixels inside the 29 x 23 tile, clear of its rim, and the gaps take
    // kLitTile, the colour inside the rim.
    DrawJigsawGrid(image, {3, 3, 25, 19}, kBrightCyan, kLitTile);
    return image;
}

void DrawBolt(Image& image, Point at, Color c) {
    // Seven points relative to at, spanning x + 1 to x + 13 and y to y + 20: placed at {9, 1}, the
    // tip reaches row 21, the last row of the 22-row dim picture.
    const Point bolt[] = {{at.x + 8, at.y},      {at.x + 1, at.y + 11}, {at.x + 6, at.y + 11},
                          {at.x + 3, at.y + 20}, {at.x + 13, at.y + 8}, {at.x + 8, at.y + 8},
                          {at.x + 12, at.y}};
    FillPolygon(image, bolt, c);
}

Image LightningDim() {
    Image image(28, 22, kToolbar);
    // The ellipse's centre row is (2 + 27) / 2 = 14.5, so clipping to rows 0 to 13 keeps only its
    // upper arc above the bolt.
    DrawArc(image, {2, 2, 21, 27}, {0, 0, 27, 13}, kWhite, 2);
    DrawBolt(image, {9, 1}, kBoltDim);
    return image;
}

Image LightningBright() {
    Image image = LitTile(29, 23);
    // The bright look moves the arc and the bolt one pixel right and down to sit on the lit tile,
    // and draws both in other colours.
    DrawArc(image, {3, 3, 22, 28}, {0, 0, 28, 13}, kSweepDark, 2);
    DrawBolt(image, {10, 2}, kBoltBright);
    return image;
}

Image Magnifier() {
    Image image(28, 22, kToolbar);
    const Color cyan = MakeColor(0, 190, 220);
    FrameEllipse(image, {5, 2, 18, 15}, cyan, 3);
    DrawLine(image, {16, 14}, {22, 20}, cyan, 3);
    return image;
}

void DrawScatteredPiece(Image& image, const Rect& body, Color c) {
    // The body gets two radius-1 knobs, one past its right edge at mid height and one above its
    // top at mid width: body {2, 3, 8, 8} gets knobs at (9, 5) and (5, 2).
    FillRoundRect(image, body, 1, c);
    FillDisc(image, {body.right + 1, (body.top + body.bottom) / 2}, 1, c);
    FillDisc(image, {(body.left + body.right) / 2, body.top - 1}, 1, c);
}

Image Scatter(Color c) {
    Image image(28, 21, kToolbar);
    DrawScatteredPiece(image, {2, 3, 8, 8}, c);
    DrawScatteredPiece(image, {14, 2, 19, 7}, c);
    DrawScatteredPiece(image, {8, 12, 14, 17}, c);
    DrawScatteredPiece(image, {19, 11, 24, 17}, c);
    DrawScatteredPiece(image, {1, 14, 4, 18}, c);
    return image;
}

Image LightBulb(bool lit) {
    Image image(30, 26, kToolbar);
    const Color glass = lit ? MakeColor(170, 245, 255) : MakeColor(0, 150, 180);
    // The lit bulb is filled and has four two-pixel rays; the dim bulb is only a two-pixel
    // outline. The three bars below, narrowing toward the tip, are shared by both.
    if (lit) {
        FillEllipse(image, {9, 2, 20, 15}, glass);
        DrawLine(image, {3, 8}, {6, 8}, glass, 2);
        DrawLine(image, {23, 8}, {26, 8}, glass, 2);
        DrawLine(image, {5, 2}, {7, 4}, glass, 2);
        DrawLine(image, {24, 2}, {22, 4}, glass, 2);
    } else {
        FrameEllipse(image, {9, 2, 20, 15}, glass, 2);
    }
    FillRect(image, {12, 16, 17, 17}, glass);
    FillRect(image, {12, 19, 17, 20}, glass);
    FillRect(image, {13, 22, 16, 23}, glass);
    return image;
}

Image Thumbnail() {
    Image image(33, 25, MakeColor(40, 40, 40));
    FillRect(image, {1, 1, 31, 23}, MakeColor(242, 242, 236));
    FillVerticalGradient(image, {3, 3, 29, 21}, MakeColor(214, 226, 92), MakeColor(132, 172, 38));
    DrawLine(image, {8, 19}, {24, 5}, MakeColor(62, 40, 24), 3);
    return image;
}

Image Cup() {
    const Color gold = MakeColor(244, 204, 40);
    const Color edge = MakeColor(172, 120, 10);
    Image image(25, 13, MakeColor(150, 200, 240));
    // The handle rings are drawn before the bowl, which covers their inner halves, so only the
    // outer loops show at the sides.
    FrameEllipse(image, {4, 1, 10, 7}, edge, 2);
    FrameEllipse(image, {14, 1, 20, 7}, edge, 2);
    const Point bowl[] = {{7, 0}, {18, 0}, {16, 7}, {9, 7}};
    FillPolygon(image, bowl, gold);
    FillRect(image, {11, 7, 13, 9}, gold);
    FillRect(image, {8, 10, 16, 11}, gold);
    FillRect(image, {8, 12, 16, 12}, edge);
    FillRect(image, {9, 1, 10, 5}, MakeColor(255, 244, 170));  // shine
    return image;
}

Image BackArrow(Color ground) {
    Image image(19, 19, ground);
    FrameRect(image, {0, 0, 18, 18}, ShadeColor(ground, -80));
    const Point head[] = {{2, 9}, {9, 2}, {9, 17}, {2, 10}};
    FillPolygon(image, head, kWhite);
    FillRect(image, {9, 7, 15, 11}, kWhite);
    return image;
}

}  // namespace

void AddToolbarPictures(std::vector<NamedPicture>& out) {
    // DrawAllPictures sorts by numeric id afterwards, so the order of these pushes does not set
    // the final order.
    out.push_back({std::to_string(ids::kThumbnail), Thumbnail()});
    out.push_back({std::to_string(ids::kGridDim), GridDim(kDimTeal)});
    out.push_back({std::to_string(ids::kGridDimLight), GridDim(kDimTealSecond)});
    out.push_back({std::to_string(ids::kGridBright), GridBright()});
    out.push_back({std::to_string(ids::kLightningDim), LightningDim()});
    out.push_back({std::to_string(ids::kMagnifier), Magnifier()});
    out.push_back({std::to_string(ids::kLightningBright), LightningBright()});
    out.push_back({std::to_string(ids::kScatter), Scatter(MakeColor(130, 230, 250))});
    out.push_back({std::to_string(ids::kScatterDark), Scatter(MakeColor(0, 175, 205))});
    out.push_back({std::to_string(ids::kLightBulbDim), LightBulb(false)});
    out.push_back({std::to_string(ids::kLightBulbLit), LightBulb(true)});
    out.push_back({std::to_string(ids::kCup), Cup()});
    out.push_back({std::to_string(ids::kBackArrowOnBlue), BackArrow(MakeColor(30, 90, 200))});
    out.push_back({std::to_string(ids::kBackArrowOnCyan), BackArrow(MakeColor(40, 190, 230))});
}

}  // namespace tessaly
