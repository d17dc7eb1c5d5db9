#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// The shape of a piece over its bounding box: which pixels belong to it.
class PieceMask {
  public:
    PieceMask() = default;
    PieceMask(int width, int height)
        : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // False outside the box.
    bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[Index(x, y)] != 0;
    }
    void Set(int x, int y) { bits_[Index(x, y)] = 1; }
    int Count() const {
        int count = 0;
        for (const std::uint8_t bit : bits_) {
            count += bit;
        }
        return count;
    }

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

}  // namespace tessaly
