#include "platform/x11/x11_image_convert.h"

#include <X11/Xutil.h>

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tessaly {
namespace {

// The usual 24-bit layout in 32-bit pixels, least significant byte first: blue, green, red,
// unused, so a pixel's first three bytes are already the Image's.
bool IsPlainBgrx(const XImage& image) {
    return image.bits_per_pixel == 32 && image.byte_order == LSBFirst &&
           image.red_mask == 0xFF0000 && image.green_mask == 0x00FF00 &&
           image.blue_mask == 0x0000FF;
}

std::uint32_t LoadWord(const std::uint8_t* from) {
    std::uint32_t word = 0;
    std::memcpy(&word, from, sizeof word);
    return word;
}

void StoreWord(std::uint8_t* to, std::uint32_t word) {
    std::memcpy(to, &word, sizeof word);
}

// One row of BGRX pixels into BGR, portable: on a little-endian host four source words pack
// into three target words, which keeps the loop in registers where a byte at a time costs three
// loads and three stores a pixel.
void CopyBgrxRowWords(const std::uint8_t* from, std::uint8_t* to, int width) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= width; x += 4, from += 16, to += 12) {
            const std::uint32_t p0 = LoadWord(from);
            const std::uint32_t p1 = LoadWord(from + 4);
            const std::uint32_t p2 = LoadWord(from + 8);
            const std::uint32_t p3 = LoadWord(from + 12);
            StoreWord(to, (p0 & 0xFFFFFFu) | (p1 << 24));
            StoreWord(to + 4, ((p1 >> 8) & 0xFFFFu) | (p2 << 16));
            StoreWord(to + 8, ((p2 >> 16) & 0xFFu) | (p3 << 8));
        }
    }
    for (; x < width; ++x, from += 4, to += Image::kBytesPerPixel) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSALY_HAVE_SSSE3_ROW 1
// The same with one byte shuffle for four pixels. Each 16-byte store carries 12 bytes of
// pixels and 4 bytes that the next store overwrites, so the vector loop stops while two pixels
// (6 bytes) are still to come: nothing past the row's last pixel is ever written.
__attribute__((target("ssse3"))) void CopyBgrxRowSsse3(const std::uint8_t* from, std::uint8_t* to,
                                                       int width) {
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4, from += 16, to += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(pixels, pack));
    }
    CopyBgrxRowWords(from, to, width - x);
}
#endif

using RowCopy = void (*)(const std::uint8_t*, std::uint8_t*, int);

RowCopy BgrxRowCopy() {
#ifdef TESSALY_HAVE_SSSE3_ROW
    static const RowCopy chosen =
        __builtin_cpu_supports("ssse3") ? &CopyBgrxRowSsse3 : &CopyBgrxRowWords;
    return chosen;
#else
    return &CopyBgrxRowWords;
#endif
}

// One channel: where its bits sit in a pixel, and what each of its values means on 0..255.
class ChannelReader {
  public:
    explicit ChannelReader(unsigned long mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)) {
        maximum_ = mask == 0 ? 0 : mask >> shift_;
        // Channels of up to 8 bits through a table; wider ones (deep colour) are worked out.
        if (maximum_ <= 0xFF) {
            for (unsigned long value = 1; value <= maximum_; ++value) {
                table_[value] = static_cast<std::uint8_t>(value * 255 / maximum_);
            }
        }
    }

    std::uint8_t operator()(unsigned long pixel) const {
        const unsigned long value = (pixel & mask_) >> shift_;
        if (maximum_ <= 0xFF) {
            return table_[value];
        }
        return static_cast<std::uint8_t>(value * 255 / maximum_);
    }

  private:
    unsigned long mask_;
    int shift_;
    unsigned long maximum_ = 0;
    std::array<std::uint8_t, 256> table_{};
};

// A whole pixel of 8, 16, 24 or 32 bits in the picture's byte order.
unsigned long ReadPixel(const std::uint8_t* from, int bytes, bool mostSignificantFirst) {
    unsigned long pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        pixel = (pixel << 8) | from[mostSignificantFirst ? i : bytes - 1 - i];
    }
    return pixel;
}

bool WholeBytePixels(const XImage& image) {
    return image.bits_per_pixel == 8 || image.bits_per_pixel == 16 || image.bits_per_pixel == 24 ||
           image.bits_per_pixel == 32;
}

}  // namespace

void CopyXImage(const XImage& source, Image& target, int targetX, int targetY) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(source.data);
    if (IsPlainBgrx(source)) {
        const RowCopy copyRow = BgrxRowCopy();
        for (int y = 0; y < source.height; ++y) {
            copyRow(data + static_cast<std::ptrdiff_t>(y) * source.bytes_per_line,
                    target.row(targetY + y) + targetX * Image::kBytesPerPixel, source.width);
        }
        return;
    }
    const ChannelReader red(source.red_mask);
    const ChannelReader green(source.green_mask);
    const ChannelReader blue(source.blue_mask);
    if (WholeBytePixels(source)) {
        const int bytes = source.bits_per_pixel / 8;
        const bool mostSignificantFirst = source.byte_order == MSBFirst;
        for (int y = 0; y < source.height; ++y) {
            const std::uint8_t* from =
                data + static_cast<std::ptrdiff_t>(y) * source.bytes_per_line;
            std::uint8_t* to = target.row(targetY + y) + targetX * Image::kBytesPerPixel;
            for (int x = 0; x < source.width; ++x, from += bytes, to += Image::kBytesPerPixel) {
                const unsigned long pixel = ReadPixel(from, bytes, mostSignificantFirst);
                to[0] = blue(pixel);
                to[1] = green(pixel);
                to[2] = red(pixel);
            }
        }
        return;
    }
    // Pixels that share bytes (4 bits and less) only on servers nobody plays on; Xlib's own
    // reader knows every such layout.
    auto* image = const_cast<XImage*>(&source);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            target.setPixel(targetX + x, targetY + y,
                            MakeColor(red(pixel), green(pixel), blue(pixel)));
        }
    }
}

}  // namespace tessaly
