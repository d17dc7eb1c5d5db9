#include "contact_sheet.h"

#include <algorithm>

#include "paint/bitmap_font.h"
#include "paint/canvas.h"

namespace tessaly {
namespace {

constexpr Color kGround = MakeColor(128, 128, 128);
constexpr Color kLabel = MakeColor(0, 0, 0);
constexpr int kGap = 12;
constexpr TextStyle kNameStyle{.scale = 2};

struct Placement {
    Point at;  // top-left corner of the name
    const NamedPicture* picture;
};

Size Cell(const NamedPicture& p, int scale) {
    const int nameHeight = TextHeight(kNameStyle) + 2;
    return {std::max(p.image.width() * scale, TextWidth(p.name, kNameStyle)),
            nameHeight + p.image.height() * scale};
}

void DrawEnlarged(Image& sheet, const Image& image, Point at, int scale) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            FillRect(sheet,
                     {at.x + x * scale, at.y + y * scale, at.x + x * scale + scale - 1,
                      at.y + y * scale + scale - 1},
                     image.pixel(x, y));
        }
    }
}

}  // namespace

Image MakeContactSheet(const std::vector<NamedPicture>& pictures, int scale, int maxWidth) {
    scale = std::max(scale, 1);
    std::vector<Placement> placements;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    int sheetWidth = 0;
    for (const NamedPicture& p : pictures) {
        const Size cell = Cell(p, scale);
        if (x > kGap && x + cell.width + kGap > maxWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placements.push_back({{x, y}, &p});
        x += cell.width + kGap;
        rowHeight = std::max(rowHeight, cell.height);
        sheetWidth = std::max(sheetWidth, x);
    }
    Image sheet(std::max(sheetWidth, 1), y + rowHeight + kGap, kGround);
    for (const Placement& placement : placements) {
        DrawText(sheet, placement.at, placement.picture->name, kLabel, kNameStyle);
        DrawEnlarged(sheet, placement.picture->image,
                     {placement.at.x, placement.at.y + TextHeight(kNameStyle) + 2}, scale);
    }
    return sheet;
}

}  // namespace tessaly
