/*
 * Renders a DisplayPaintPlan into a canvas kept between paints. Layers are drawn in order: the
 * felt copied from the skin, then the chosen picture, then each pointer, all drawn white-keyed
 * over what lies beneath.
 */
#include "app/board_display_picture.h"

#include <algorithm>
#include <cstring>

#include "app/transparent_picture.h"

namespace tessaly {

namespace {

// The skin from the felt's origin, one plain copy per row; columns and rows past the skin repeat
// its last ones, so a control wider than the skin shows no seam.
void PaintFelt(Image& canvas, const Image& skin) {
    // Without a skin, every canvas byte is set to 0.
    if (skin.empty()) {
        canvas.Fill(0);
        return;
    }
    const Point origin = BoardDisplayModel::kFeltOrigin;
    // Example: with the skin 300 wide and the canvas 400 wide, left is 8 and 292 columns are
    // copied. Columns 292 to 399 repeat skin column 299. A skin narrower than 8 still gives one
    // copied column.
    const int left = std::clamp(origin.x, 0, skin.width() - 1);
    const int copied = std::clamp(skin.width() - left, 0, canvas.width());
    for (int y = 0; y < canvas.height(); ++y) {
        // Canvas rows past the skin's bottom repeat its last row.
        const int sy = std::clamp(origin.y + y, 0, skin.height() - 1);
        const std::uint8_t* src = skin.row(sy) + left * Image::kBytesPerPixel;
        std::uint8_t* dst = canvas.row(y);
        std::memcpy(dst, src, static_cast<std::size_t>(copied) * Image::kBytesPerPixel);
        const std::uint8_t* edge = skin.row(sy) + (skin.width() - 1) * Image::kBytesPerPixel;
        for (int x = copied; x < canvas.width(); ++x) {
            std::memcpy(dst + x * Image::kBytesPerPixel, edge, Image::kBytesPerPixel);
        }
    }
}

}  // namespace

void PaintBoardDisplay(Image& canvas, Size controlSize, const DisplayPaintPlan& plan,
                       const BoardDisplayPictures& pictures) {
    // A reused canvas needs no clearing, because the felt overwrites every pixel.
    if (canvas.size() != controlSize) {
        canvas = Image(controlSize.width, controlSize.height);
    }
    // A control of zero width or height draws nothing.
    if (canvas.empty()) {
        return;
    }
    PaintFelt(canvas, pictures.skin);
    switch (plan.picture) {
        case DisplayPaintPlan::Picture::None:
            break;
        case DisplayPaintPlan::Picture::Slot:
            // A negative slot, or one past the captured images, draws nothing, so the felt shows
            // through.
            if (plan.slot >= 0 &&
                static_cast<std::size_t>(plan.slot) < pictures.slotImages.size()) {
                DrawTransparent(canvas, pictures.slotImages[static_cast<std::size_t>(plan.slot)],
                                plan.at);
            }
            break;
        case DisplayPaintPlan::Picture::PlayArea:
            DrawTransparentStretched(canvas, pictures.playArea, plan.at, plan.size);
            break;
    }
    for (const Point& at : plan.pointers) {
        DrawTransparent(canvas, pictures.pointer, at);
    }
}

}  // namespace tessaly
