#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/image.h"

namespace tessaly {

// The colour match of ChannelsMatch, for whole rows. Each channel's accepted values form one
// byte range, so a row is tested a block of pixels at a time: one pass over the block's bytes,
// which the compiler turns into vector code, rules out blocks where no byte is in range, as
// most blocks of a two-colour picture are.
class ColorRange {
  public:
    ColorRange(Color color, int tolerance) : matchesNothing_(tolerance < 0) {
        const int channels[kBpp] = {BlueOf(color), GreenOf(color), RedOf(color)};
        const int t = std::clamp(tolerance, 0, 255);
        for (int i = 0; i < kBlockBytes; ++i) {
            const int channel = channels[i % kBpp];
            const int low = std::max(channel - t, 0);
            low_[i] = static_cast<std::uint8_t>(low);
            span_[i] = static_cast<std::uint8_t>(std::min(channel + t, 255) - low);
        }
    }

    // flags[x] = 1 when pixel x of the row matches, else 0; returns the number of matches.
    int MarkRow(const std::uint8_t* row, int width, std::uint8_t* flags) const {
        if (matchesNothing_) {
            std::memset(flags, 0, static_cast<std::size_t>(std::max(width, 0)));
            return 0;
        }
        int count = 0;
        int x = 0;
        for (; x + kBlockPixels <= width; x += kBlockPixels) {
            std::uint8_t bytes[kBlockBytes];
            std::memcpy(bytes, row + x * kBpp, sizeof bytes);
            unsigned anyInRange = 0;
            for (int i = 0; i < kBlockBytes; ++i) {
                anyInRange |= InRange(bytes[i], i);
            }
            if (anyInRange == 0) {
                std::memset(flags + x, 0, kBlockPixels);
                continue;
            }
            for (int i = 0; i < kBlockPixels; ++i) {
                flags[x + i] = Matches(bytes + i * kBpp);
                count += flags[x + i];
            }
        }
        for (; x < width; ++x) {
            flags[x] = Matches(row + x * kBpp);
            count += flags[x];
        }
        return count;
    }

  private:
    static constexpr int kBpp = Image::kBytesPerPixel;
    static constexpr int kBlockPixels = 16;
    static constexpr int kBlockBytes = kBlockPixels * kBpp;

    std::uint8_t InRange(std::uint8_t byte, int i) const {
        return static_cast<std::uint8_t>(byte - low_[i]) <= span_[i] ? 1 : 0;
    }
    std::uint8_t Matches(const std::uint8_t* p) const {
        return static_cast<std::uint8_t>(InRange(p[0], 0) & InRange(p[1], 1) & InRange(p[2], 2));
    }

    bool matchesNothing_;
    std::uint8_t low_[kBlockBytes] = {};
    std::uint8_t span_[kBlockBytes] = {};
};

}  // namespace tessaly
