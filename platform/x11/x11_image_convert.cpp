#include "platform/x11/x11_image_convert.h"

#include <X11/Xutil.h>

#include <bit>

namespace tessaly {
namespace {

// The usual 24-bit layout in 32-bit pixels, least significant byte first: blue, green, red,
// unused, so a pixel's first three bytes are already the Image's.
bool IsPlainBgrx(const XImage& image) {
    return image.bits_per_pixel == 32 && image.byte_order == LSBFirst &&
           image.red_mask == 0xFF0000 && image.green_mask == 0x00FF00 &&
           image.blue_mask == 0x0000FF;
}

// One channel's bits of a pixel, spread over 0..255.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

}  // namespace

void CopyXImage(const XImage& source, Image& target, int targetX, int targetY) {
    if (IsPlainBgrx(source)) {
        for (int y = 0; y < source.height; ++y) {
            const auto* from =
                reinterpret_cast<const std::uint8_t*>(source.data) + y * source.bytes_per_line;
            std::uint8_t* to = target.row(targetY + y) + targetX * Image::kBytesPerPixel;
            for (int x = 0; x < source.width; ++x, from += 4, to += Image::kBytesPerPixel) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
            }
        }
        return;
    }
    // Any other layout through Xlib's own pixel reader; slow, but only odd servers need it.
    auto* image = const_cast<XImage*>(&source);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            target.setPixel(
                targetX + x, targetY + y,
                MakeColor(Channel(pixel, source.red_mask), Channel(pixel, source.green_mask),
                          Channel(pixel, source.blue_mask)));
        }
    }
}

}  // namespace tessaly
