/*
 * Paints each puzzle picture from a fixed table of painters, each with its own seed, so one index
 * and difficulty always give the same picture. Every picture and every preview goes through
 * KeepClearOfSnapGlow before it is returned.
 */
#include "practice/art/puzzle_picture.h"

#include <array>
#include <cstdlib>

#include "practice/art/board_grid.h"
#include "practice/art/picture_canvas.h"
#include "practice/art/picture_themes.h"

namespace tessaly {
namespace {

struct Theme {
    std::string_view name;
    Image (*paint)(Size, std::uint64_t);
    std::uint64_t seed;
};

constexpr std::array<Theme, kPuzzlePictureCount> kThemes{{
    {"Mosaic", PaintMosaic, 0x5EED0001},
    {"Balloons at sunset", PaintBalloons, 0x5EED0002},
    {"Patchwork quilt", PaintQuilt, 0x5EED0003},
    {"Harbour town", PaintHarbour, 0x5EED0004},
}};

// The double modulo maps any int, negatives included, into the table: with four themes, index -1
// gives ((-1 % 4) + 4) % 4 = 3, and 6 gives 2.
const Theme& ThemeAt(int index) {
    return kThemes[static_cast<std::size_t>(((index % kPuzzlePictureCount) + kPuzzlePictureCount) %
                                            kPuzzlePictureCount)];
}

}  // namespace

std::string_view PuzzlePictureName(int index) {
    return ThemeAt(index).name;
}

Image MakePuzzlePicture(int index, int difficulty) {
    const Theme& theme = ThemeAt(index);
    Image picture = theme.paint(GridFor(difficulty).PictureSize(), theme.seed);
    KeepClearOfSnapGlow(picture);
    return picture;
}

bool LooksLikeSnapGlow(Color c) {
    return std::abs(RedOf(c) - RedOf(kSnapGlowColor)) <= kSnapGlowTolerance &&
           std::abs(GreenOf(c) - GreenOf(kSnapGlowColor)) <= kSnapGlowTolerance &&
           std::abs(BlueOf(c) - BlueOf(kSnapGlowColor)) <= kSnapGlowTolerance;
}

void KeepClearOfSnapGlow(Image& image) {
    // One step below the tolerance band: 255 - 45 - 1 = 209, so a moved pixel lies 46 from the
    // glow in green and no longer looks like it.
    constexpr int kSafeGreen = GreenOf(kSnapGlowColor) - kSnapGlowTolerance - 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.pixel(x, y);
            if (LooksLikeSnapGlow(c)) {
                image.setPixel(x, y, MakeColor(RedOf(c), kSafeGreen, BlueOf(c)));
            }
        }
    }
}

Image MakePreview(const Image& picture) {
    Image preview =
        ResampleByArea(picture, kPreviewScale, kPreviewScale, kPreviewSize, kPreviewFrameColor);
    // Area resampling mixes neighbouring pixels into new colours, so the preview is cleared again
    // on its own.
    KeepClearOfSnapGlow(preview);
    return preview;
}

}  // namespace tessaly
