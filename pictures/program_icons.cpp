// The program's icons: 128, a jigsaw piece on a teal tile, at 16, 32 and 48 pixels; 133, a red
// play triangle, and 134, an open folder, for the options dialog's picture buttons (16 pixels).
#include <algorithm>
#include <string>
#include <vector>

#include "paint/canvas.h"
#include "pictures/pictures.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

// Positions as hundredths of the icon's side, so every size is drawn from one design.
int At(int size, int hundredths) {
    return size * hundredths / 100;
}

// The classic piece: a square body with round tabs on top and on the right and a round blank
// cut into the left side; `grow` widens every part for the outline drawn underneath.
void DrawPiece(Image& image, int size, int grow, Color c, Color hole) {
    const int g = grow;
    const int tab = std::max(At(size, 11), 1);
    FillRect(image, {At(size, 20) - g, At(size, 32) - g, At(size, 70) + g, At(size, 82) + g}, c);
    FillDisc(image, {At(size, 45), At(size, 22)}, tab + g, c);
    FillDisc(image, {At(size, 80), At(size, 57)}, tab + g, c);
    FillDisc(image, {At(size, 20), At(size, 57)}, std::max(tab - 1 - g, 1), hole);
}

Image PuzzleIcon(int size) {
    const Color tile = MakeColor(18, 88, 104);
    Image image(size, size, tile);
    // The frame and the outline thicken with the side, so the large theme icons keep the small
    // ones' look; up to 48 pixels they are 2 and 1 (1 and none at 16).
    const int frame = size >= 32 ? std::max(2, size / 24) : 1;
    const int outlineWidth = std::max(1, size / 48);
    FrameRect(image, {0, 0, size - 1, size - 1}, MakeColor(8, 44, 54), frame);
    const Color outline = MakeColor(80, 40, 0);
    if (size >= 32) {
        DrawPiece(image, size, outlineWidth, outline, tile);
    }
    DrawPiece(image, size, 0, MakeColor(246, 166, 40), size >= 32 ? outline : tile);
    if (size >= 32) {
        // The blank's rim shows only inside the body; left of the body's edge is tile.
        const Point hole{At(size, 20), At(size, 57)};
        const int radius = At(size, 11) - 1;
        FillDisc(image, hole, radius - outlineWidth, tile);
        FillRect(image, {frame, hole.y - radius, hole.x - frame, hole.y + radius}, tile);
    }
    return image;
}

constexpr Color kButtonFace = MakeColor(240, 240, 240);

Image PlayIcon() {
    Image image(16, 16, kButtonFace);
    const Point outer[] = {{3, 1}, {14, 8}, {3, 15}};
    FillPolygon(image, outer, MakeColor(130, 0, 0));
    const Point inner[] = {{4, 3}, {12, 8}, {4, 13}};
    FillPolygon(image, inner, MakeColor(230, 30, 30));
    return image;
}

Image FolderIcon() {
    Image image(16, 16, kButtonFace);
    const Color edge = MakeColor(140, 96, 10);
    FillRect(image, {1, 3, 6, 5}, edge);  // tab
    FillRect(image, {1, 4, 13, 13}, edge);
    FillRect(image, {2, 5, 12, 12}, MakeColor(214, 164, 40));
    const Point flap[] = {{4, 7}, {16, 7}, {13, 14}, {1, 14}};
    FillPolygon(image, flap, edge);
    const Point flapInside[] = {{5, 8}, {15, 8}, {12, 13}, {2, 13}};
    FillPolygon(image, flapInside, MakeColor(252, 214, 90));
    return image;
}

std::string IconName(int id, int size) {
    return "icon_" + std::to_string(id) + "_" + std::to_string(size);
}

}  // namespace

Image DrawProgramIcon(int size) {
    return PuzzleIcon(size);
}

void AddProgramIconPictures(std::vector<NamedPicture>& out) {
    for (const int size : {16, 32, 48}) {
        out.push_back({IconName(resource_ids::kPuzzleIcon, size), PuzzleIcon(size)});
    }
    out.push_back({IconName(resource_ids::kPlayIcon, 16), PlayIcon()});
    out.push_back({IconName(resource_ids::kFolderIcon, 16), FolderIcon()});
}

}  // namespace tessaly
