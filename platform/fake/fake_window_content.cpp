/*
 * Paints a picture's overlap onto the window's top-left over a filled background.
 */
#include "platform/fake/fake_window_content.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

void PictureContent::Paint(Image& window) const {
    window.Fill(background_);
    // Larger pictures are cropped; smaller ones leave background around them.
    const int width = std::min(window.width(), picture_.width());
    const int height = std::min(window.height(), picture_.height());
    for (int y = 0; y < height; ++y) {
        std::memcpy(window.row(y), picture_.row(y),
                    static_cast<std::size_t>(width) * Image::kBytesPerPixel);
    }
}

}  // namespace tessaly
