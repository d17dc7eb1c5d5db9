#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace tessaly {

// A colour in the system's 0x00BBGGRR notation: red in the low byte.
using Color = std::uint32_t;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Color>(red) | (static_cast<Color>(green) << 8) |
           (static_cast<Color>(blue) << 16);
}
constexpr std::uint8_t RedOf(Color c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GreenOf(Color c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(Color c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

// An owned 24-bit picture: rows top to bottom, each pixel three bytes blue, green, red, rows
// packed without padding. It is a plain value: copying copies the pixels, and an operation that
// makes a picture returns one. A default-constructed Image is empty (the "null bitmap").
class Image {
  public:
    static constexpr int kBytesPerPixel = 3;

    Image() = default;
    // A picture of the given size filled with one colour; a non-positive size gives an empty one.
    Image(int width, int height, Color fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::size_t stride() const { return static_cast<std::size_t>(width_) * kBytesPerPixel; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked: callers keep x and y inside the picture.
    Color pixel(int x, int y) const {
        const std::uint8_t* p = row(y) + x * kBytesPerPixel;
        return MakeColor(p[2], p[1], p[0]);
    }
    void setPixel(int x, int y, Color c) {
        std::uint8_t* p = row(y) + x * kBytesPerPixel;
        p[0] = BlueOf(c);
        p[1] = GreenOf(c);
        p[2] = RedOf(c);
    }

    const std::uint8_t* row(int y) const { return pixels_.data() + y * stride(); }
    std::uint8_t* row(int y) { return pixels_.data() + y * stride(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

    void Fill(Color c);
    void FillRect(const Rect& area, Color c);  // clipped to the picture

    friend bool operator==(const Image&, const Image&) = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tessaly
