// GoogleTest before Xlib, whose macros (None, Bool, Status) would break GoogleTest's names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

#include "platform/x11/x11_image_convert.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace tessaly {
namespace {

// A server picture's layout: how many bits a pixel takes, in which byte order, where each
// channel sits.
struct Layout {
    const char* name;
    int bitsPerPixel;
    int byteOrder;
    unsigned long red;
    unsigned long green;
    unsigned long blue;
};

// A channel value of the full range, spread on 0..255 as a screen shows it.
std::uint8_t Spread(unsigned long value, unsigned long mask) {
    const unsigned long maximum = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / maximum);
}

// A picture of the layout whose pixels all differ, built with Xlib's own pixel writer (so the
// test does not share the conversion's reading of the layout), with rows padded beyond need.
class ServerPicture {
  public:
    ServerPicture(const Layout& layout, int width, int height) : expected_(width, height) {
        const int bytesPerPixel = layout.bitsPerPixel / 8;
        image_.width = width;
        image_.height = height;
        image_.format = ZPixmap;
        image_.byte_order = layout.byteOrder;
        image_.bitmap_unit = 32;
        image_.bitmap_bit_order = layout.byteOrder;
        image_.bitmap_pad = 32;
        image_.depth = std::popcount(layout.red | layout.green | layout.blue);
        image_.bits_per_pixel = layout.bitsPerPixel;
        image_.bytes_per_line = ((width * bytesPerPixel + 3) / 4) * 4 + 8;
        image_.red_mask = layout.red;
        image_.green_mask = layout.green;
        image_.blue_mask = layout.blue;
        data_.assign(static_cast<std::size_t>(image_.bytes_per_line) * height, 0xEE);
        image_.data = reinterpret_cast<char*>(data_.data());
        valid_ = XInitImage(&image_) != 0;
        for (int y = 0; y < height && valid_; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long seed = static_cast<unsigned long>(y * 7919 + x * 104729 + 13);
                const unsigned long r = Part(seed, layout.red);
                const unsigned long g = Part(seed >> 3, layout.green);
                const unsigned long b = Part(seed >> 6, layout.blue);
                XPutPixel(&image_, x, y,
                          (r << std::countr_zero(layout.red)) |
                              (g << std::countr_zero(layout.green)) |
                              (b << std::countr_zero(layout.blue)));
                expected_.setPixel(x, y,
                                   MakeColor(Spread(r, layout.red), Spread(g, layout.green),
                                             Spread(b, layout.blue)));
            }
        }
    }

    bool valid() const { return valid_; }
    const XImage& image() const { return image_; }
    const Image& expected() const { return expected_; }

  private:
    static unsigned long Part(unsigned long seed, unsigned long mask) {
        const unsigned long maximum = mask >> std::countr_zero(mask);
        return (seed * 2654435761u >> 7) % (maximum + 1);
    }

    XImage image_{};
    std::vector<std::uint8_t> data_;
    Image expected_;
    bool valid_ = false;
};

const Layout kLayouts[] = {
    {"32-bit BGRX, least significant byte first", 32, LSBFirst, 0xFF0000, 0x00FF00, 0x0000FF},
    {"32-bit, most significant byte first", 32, MSBFirst, 0xFF0000, 0x00FF00, 0x0000FF},
    {"32-bit RGBX", 32, LSBFirst, 0x0000FF, 0x00FF00, 0xFF0000},
    {"24-bit packed", 24, LSBFirst, 0xFF0000, 0x00FF00, 0x0000FF},
    {"16-bit 5-6-5", 16, LSBFirst, 0xF800, 0x07E0, 0x001F},
    {"16-bit 5-5-5, most significant byte first", 16, MSBFirst, 0x7C00, 0x03E0, 0x001F},
    {"30-bit deep colour", 32, LSBFirst, 0x3FF00000, 0x000FFC00, 0x000003FF},
};

TEST(X11ImageConvertTest, EveryPixelLandsAtItsPlaceInEveryLayout) {
    // Widths around the four pixels the fast path packs at once, and a wide one.
    for (const Layout& layout : kLayouts) {
        for (const int width : {1, 3, 4, 5, 7, 8, 9, 851}) {
            SCOPED_TRACE(::testing::Message() << layout.name << ", width " << width);
            const ServerPicture source(layout, width, 3);
            ASSERT_TRUE(source.valid());
            // Placed with a margin on every side, which must keep its colour.
            constexpr Color kMargin = MakeColor(1, 2, 3);
            Image target(width + 3, 5, kMargin);
            CopyXImage(source.image(), target, 2, 1);
            Image expected(width + 3, 5, kMargin);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    expected.setPixel(x + 2, y + 1, source.expected().pixel(x, y));
                }
            }
            EXPECT_EQ(target, expected);
        }
    }
}

}  // namespace
}  // namespace tessaly
