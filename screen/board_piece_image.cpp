#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen/board_reader.h"

namespace tessaly {
namespace {

// 60 %, as a fraction so the new size is exact: old x 3 / 5, truncated.
constexpr int kScaleNumerator = 3;
constexpr int kScaleDenominator = 5;

// How much of source pixel s lies under the footprint of each target pixel, along one axis.
// Measured in 1/to of a source pixel, target pixel i covers [i * from, (i + 1) * from) and
// source pixel s covers [s * to, (s + 1) * to), so every weight is a whole number and each
// target pixel's weights add up to `from`.
struct Coverage {
    int first = 0;             // the first source pixel touched
    std::vector<int> weights;  // for first, first + 1, ...
};

std::vector<Coverage> Footprints(int from, int to) {
    std::vector<Coverage> footprints(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const long long begin = static_cast<long long>(i) * from;
        const long long end = begin + from;
        Coverage& coverage = footprints[static_cast<std::size_t>(i)];
        coverage.first = static_cast<int>(begin / to);
        for (long long s = coverage.first; s * to < end; ++s) {
            const long long overlap = std::min(end, (s + 1) * to) - std::max(begin, s * to);
            coverage.weights.push_back(static_cast<int>(overlap));
        }
    }
    return footprints;
}

}  // namespace

// Every target pixel is the area-weighted mean of the source pixels its footprint covers (a
// box filter with fractional coverage at the footprint's edges), rounded to the nearest value.
// Sums stay exact integers until the one division, so the result never depends on the order
// of the work.
Image ShrinkPieceImage(const Image& piece) {
    const int width = piece.width() * kScaleNumerator / kScaleDenominator;
    const int height = piece.height() * kScaleNumerator / kScaleDenominator;
    if (width <= 0 || height <= 0) {
        return Image();
    }
    constexpr int kChannels = Image::kBytesPerPixel;
    const std::vector<Coverage> across = Footprints(piece.width(), width);
    const std::vector<Coverage> down = Footprints(piece.height(), height);
    const long long total = static_cast<long long>(piece.width()) * piece.height();

    // Horizontal sums of one source row, weighted but not yet divided.
    std::vector<long long> rowSums(static_cast<std::size_t>(width) * kChannels);
    std::vector<long long> sums(rowSums.size());
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        const Coverage& vertical = down[static_cast<std::size_t>(y)];
        for (std::size_t k = 0; k < vertical.weights.size(); ++k) {
            const std::uint8_t* source = piece.row(vertical.first + static_cast<int>(k));
            std::fill(rowSums.begin(), rowSums.end(), 0);
            for (int x = 0; x < width; ++x) {
                const Coverage& horizontal = across[static_cast<std::size_t>(x)];
                long long* target = rowSums.data() + static_cast<std::size_t>(x) * kChannels;
                for (std::size_t j = 0; j < horizontal.weights.size(); ++j) {
                    const std::uint8_t* p =
                        source + (horizontal.first + static_cast<int>(j)) * kChannels;
                    for (int c = 0; c < kChannels; ++c) {
                        target[c] += static_cast<long long>(horizontal.weights[j]) * p[c];
                    }
                }
            }
            for (std::size_t i = 0; i < sums.size(); ++i) {
                sums[i] += rowSums[i] * vertical.weights[k];
            }
        }
        std::uint8_t* target = out.row(y);
        for (std::size_t i = 0; i < sums.size(); ++i) {
            target[i] = static_cast<std::uint8_t>((sums[i] + total / 2) / total);
        }
    }
    return out;
}

}  // namespace tessaly
