// The main window's skin (227 x 328), the hint pointer and the spare marker square. The skin's
// layout follows the window: the board display's felt from (8, 11), the statistics strip under
// it (text slots 2 to 5), the wooden panel with the recesses of the four 90 x 28 buttons at
// (16, 234), (16, 271), (122, 234), (122, 271), and the cream status strip along the bottom
// edge (text slots 0 and 1). The collapsed window shows the skin from row 232 down.
#include <vector>

#include "paint/bitmap_font.h"
#include "paint/canvas.h"
#include "pictures/pictures.h"
#include "pictures/texture.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;
constexpr Color kWood = MakeColor(118, 74, 40);

void DrawFeltBoard(Image& skin) {
    const Rect felt{5, 8, 221, 183};
    FillRoundRect(skin, felt, 6, MakeColor(200, 160, 80));  // brass rim
    FillRoundRect(skin, {6, 9, 220, 182}, 5, MakeColor(20, 52, 28));
    FillFelt(skin, {8, 11, 218, 180}, MakeColor(34, 108, 58), 5, 1);
    const Color print = MakeColor(62, 140, 86);
    DrawText(skin, {13, 15}, "display", print, {.bold = true, .proportional = true});
    DrawTextCentered(skin, {8, 80, 218, 110}, "play on easy", print,
                     {.scale = 2, .proportional = true});
}

void DrawStatsStrip(Image& skin) {
    FillRect(skin, {5, 186, 221, 221}, MakeColor(36, 70, 36));
    FillVerticalGradient(skin, {6, 187, 220, 220}, MakeColor(190, 224, 170),
                         MakeColor(158, 204, 138));
    const TextStyle label{.proportional = true};
    DrawText(skin, {216 - TextWidth("stats", label), 212}, "stats", MakeColor(96, 146, 84), label);
}

void DrawButtonPanel(Image& skin) {
    const Rect panel{3, 224, 223, 302};
    DrawBevel(skin, panel, ShadeColor(kWood, 70), ShadeColor(kWood, -110), 2, false);
    for (const Point button : {Point{16, 234}, Point{16, 271}, Point{122, 234}, Point{122, 271}}) {
        const Rect recess{button.x - 2, button.y - 2, button.x + 91, button.y + 29};
        DrawBevel(skin, recess, ShadeColor(kWood, 70), ShadeColor(kWood, -150), 1, true);
        FillRect(skin, {recess.left + 1, recess.top + 1, recess.right - 1, recess.bottom - 1},
                 MakeColor(46, 28, 14));
    }
}

void DrawStatusStrip(Image& skin) {
    FillRect(skin, {0, 304, kSkinWidth - 1, 304}, MakeColor(92, 60, 30));
    FillRect(skin, {0, 305, kSkinWidth - 1, kSkinHeight - 1}, MakeColor(246, 236, 204));
    FillRect(skin, {0, 305, kSkinWidth - 1, 305}, MakeColor(255, 250, 232));
    FillRect(skin, {160, 308, 160, 324}, MakeColor(214, 198, 160));  // between status and clock
}

Image Skin() {
    Image skin(kSkinWidth, kSkinHeight);
    FillWood(skin, {0, 0, kSkinWidth - 1, kSkinHeight - 1}, kWood, 7);
    DrawFeltBoard(skin);
    DrawStatsStrip(skin);
    DrawButtonPanel(skin);
    DrawStatusStrip(skin);
    return skin;
}

// A red arrow pointing down on white, which the board display keys out as transparent.
Image Pointer() {
    Image image(23, 23, MakeColor(255, 255, 255));
    const Color edge = MakeColor(120, 0, 0);
    const Color red = MakeColor(232, 24, 24);
    FillRect(image, {7, 0, 15, 11}, edge);
    const Point outerHead[] = {{1, 10}, {22, 10}, {12, 22}, {11, 22}};
    FillPolygon(image, outerHead, edge);
    FillRect(image, {8, 1, 14, 11}, red);
    const Point head[] = {{4, 11}, {19, 11}, {12, 20}, {11, 20}};
    FillPolygon(image, head, red);
    FillRect(image, {9, 2, 10, 9}, MakeColor(255, 140, 140));  // shine
    return image;
}

Image RedFramedSquare() {
    Image image(20, 20, MakeColor(255, 255, 255));
    FrameRect(image, {0, 0, 19, 19}, MakeColor(220, 0, 0), 2);
    return image;
}

}  // namespace

void AddSkinPictures(std::vector<NamedPicture>& out) {
    out.push_back({std::to_string(ids::kSkin), Skin()});
    out.push_back({std::to_string(ids::kPointer), Pointer()});
    out.push_back({std::to_string(ids::kRedFramedSquare), RedFramedSquare()});
}

}  // namespace tessaly
