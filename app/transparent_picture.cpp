#include "app/transparent_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tessaly {

namespace {

bool IsWhite(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// The part of a `size` rectangle at `at` that lies inside the target, as offsets into it.
struct Clip {
    int x0, y0, x1, y1;  // within the drawn rectangle, x1 and y1 exclusive
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip ClipTo(const Image& target, Point at, Size size) {
    return {std::max(0, -at.x), std::max(0, -at.y), std::min(size.width, target.width() - at.x),
            std::min(size.height, target.height() - at.y)};
}

// The picture's rows or columns that target row or column i of n stands for: [first, last).
struct Span {
    int first;
    int last;
};

Span SourceSpan(int i, int n, int source) {
    const auto first = static_cast<int>(static_cast<std::int64_t>(i) * source / n);
    auto last = static_cast<int>(static_cast<std::int64_t>(i + 1) * source / n);
    // Enlarging: several target pixels share one source pixel.
    return {first, std::max(last, first + 1)};
}

}  // namespace

void DrawTransparent(Image& target, const Image& picture, Point at) {
    if (picture.empty() || target.empty()) {
        return;
    }
    const Clip clip = ClipTo(target, at, picture.size());
    if (clip.Empty()) {
        return;
    }
    for (int y = clip.y0; y < clip.y1; ++y) {
        const std::uint8_t* src = picture.row(y) + clip.x0 * Image::kBytesPerPixel;
        std::uint8_t* dst = target.row(at.y + y) + (at.x + clip.x0) * Image::kBytesPerPixel;
        for (int x = clip.x0; x < clip.x1; ++x) {
            if (!IsWhite(src)) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            }
            src += Image::kBytesPerPixel;
            dst += Image::kBytesPerPixel;
        }
    }
}

void DrawTransparentStretched(Image& target, const Image& picture, Point at, Size size) {
    if (picture.empty() || target.empty() || size.width <= 0 || size.height <= 0) {
        return;
    }
    if (size == picture.size()) {
        DrawTransparent(target, picture, at);
        return;
    }
    const Clip clip = ClipTo(target, at, size);
    if (clip.Empty()) {
        return;
    }
    std::vector<Span> columns;
    columns.reserve(static_cast<std::size_t>(clip.x1 - clip.x0));
    for (int x = clip.x0; x < clip.x1; ++x) {
        columns.push_back(SourceSpan(x, size.width, picture.width()));
    }
    for (int y = clip.y0; y < clip.y1; ++y) {
        const Span rows = SourceSpan(y, size.height, picture.height());
        std::uint8_t* dst = target.row(at.y + y) + (at.x + clip.x0) * Image::kBytesPerPixel;
        for (const Span& cols : columns) {
            std::uint32_t sum[3] = {0, 0, 0};
            int white = 0;
            int count = 0;
            for (int sy = rows.first; sy < rows.last; ++sy) {
                const std::uint8_t* src = picture.row(sy) + cols.first * Image::kBytesPerPixel;
                for (int sx = cols.first; sx < cols.last; ++sx, src += Image::kBytesPerPixel) {
                    if (IsWhite(src)) {
                        ++white;
                    } else {
                        sum[0] += src[0];
                        sum[1] += src[1];
                        sum[2] += src[2];
                    }
                    ++count;
                }
            }
            // The colour is the average of the block's drawn pixels, so a white background
            // does not pale the edge of what is drawn.
            if (2 * white < count) {
                const auto drawn = static_cast<std::uint32_t>(count - white);
                for (int c = 0; c < 3; ++c) {
                    dst[c] = static_cast<std::uint8_t>((sum[c] + drawn / 2) / drawn);
                }
            }
            dst += Image::kBytesPerPixel;
        }
    }
}

}  // namespace tessaly
