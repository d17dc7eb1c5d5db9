#include "scrape/pixel_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "scrape/color_range.h"

namespace tessaly {
namespace {

constexpr int kBpp = Image::kBytesPerPixel;

// The left-most matching column of row y within [xBegin, xEnd), or -1.
int FirstMatchInRow(const Image& image, int y, int xBegin, int xEnd, Color color, int tolerance) {
    const std::uint8_t* p = image.row(y) + xBegin * kBpp;
    for (int x = xBegin; x < xEnd; ++x, p += kBpp) {
        if (ChannelsMatch(p, color, tolerance)) {
            return x;
        }
    }
    return -1;
}

// The right-most matching column of row y within [xBegin, xEnd), or -1.
int LastMatchInRow(const Image& image, int y, int xBegin, int xEnd, Color color, int tolerance) {
    const std::uint8_t* p = image.row(y) + (xEnd - 1) * kBpp;
    for (int x = xEnd - 1; x >= xBegin; --x, p -= kBpp) {
        if (ChannelsMatch(p, color, tolerance)) {
            return x;
        }
    }
    return -1;
}

// Per byte: 0 where the two differ by at most the tolerance, else their XOR. Fixed-size blocks
// through local copies let the compiler vectorise without proving the buffers apart.
void DiffBytes(std::uint8_t* out, const std::uint8_t* current, std::size_t count, int tolerance) {
    // A negative tolerance accepts no difference, just as 0 does: equal bytes XOR to 0 anyway.
    const auto t = static_cast<std::uint8_t>(std::clamp(tolerance, 0, 255));
    const auto diff = [t](std::uint8_t r, std::uint8_t c) {
        const auto d = static_cast<std::uint8_t>(std::max(r, c) - std::min(r, c));
        return d <= t ? std::uint8_t{0} : static_cast<std::uint8_t>(r ^ c);
    };
    constexpr std::size_t kBlock = 32;
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        std::uint8_t r[kBlock];
        std::uint8_t c[kBlock];
        std::memcpy(r, out + i, kBlock);
        std::memcpy(c, current + i, kBlock);
        for (std::size_t j = 0; j < kBlock; ++j) {
            r[j] = diff(r[j], c[j]);
        }
        std::memcpy(out + i, r, kBlock);
    }
    for (; i < count; ++i) {
        out[i] = diff(out[i], current[i]);
    }
}

}  // namespace

int CountColorPixels(const Image& image, Color color, int tolerance) {
    const ColorRange range(color, tolerance);
    std::vector<std::uint8_t> matches(static_cast<std::size_t>(image.width()));
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        count += range.MarkRow(image.row(y), image.width(), matches.data());
    }
    return count;
}

int CountColorPixels(const Image& image, Color color, const Rect& area, int tolerance) {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return 0;
    }
    // Counted in place rather than on a cut copy: the board's cells are counted on every tick.
    // The cut's pixels past the picture's edge are black, so they count as black does.
    const ColorRange range(color, tolerance);
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, image.width() - 1);
    const int top = std::max(area.top, 0);
    const int bottom = std::min(area.bottom, image.height() - 1);
    long long inside = 0;
    long long count = 0;
    if (left <= right && top <= bottom) {
        const int width = right - left + 1;
        std::vector<std::uint8_t> matches(static_cast<std::size_t>(width));
        for (int y = top; y <= bottom; ++y) {
            count += range.MarkRow(image.row(y) + left * kBpp, width, matches.data());
        }
        inside = static_cast<long long>(width) * (bottom - top + 1);
    }
    const long long outside = static_cast<long long>(area.Width()) * area.Height() - inside;
    if (outside > 0) {
        const std::uint8_t black[kBpp] = {0, 0, 0};
        std::uint8_t blackMatches = 0;
        if (range.MarkRow(black, 1, &blackMatches) != 0) {
            count += outside;
        }
    }
    return static_cast<int>(count);
}

int CountColorPixels(const FrameCapture& capture, WindowHandle window, Color color,
                     const Rect& area, int tolerance) {
    const std::optional<Image> crop = capture.CaptureArea(window, area);
    return crop ? CountColorPixels(*crop, color, tolerance) : 0;
}

std::optional<Point> FindColorPixel(const Image& image, Color color, const ColorScan& scan) {
    int xEnd = scan.end.x;
    int yEnd = scan.end.y;
    if (scan.rangeEnd == RangeEnd::kInclusive) {
        xEnd = xEnd < image.width() ? xEnd + 1 : xEnd;
        yEnd = yEnd < image.height() ? yEnd + 1 : yEnd;
    }
    xEnd = std::min(xEnd, image.width());
    yEnd = std::min(yEnd, image.height());
    if (scan.start.x >= image.width() || scan.start.y >= image.height()) {
        return std::nullopt;
    }
    // Callers never pass negative starts; clipping them keeps every read inside the picture.
    const int xStart = std::max(scan.start.x, 0);
    const int yStart = std::max(scan.start.y, 0);
    const int t = scan.tolerance.value;
    const bool leftOrTop = scan.direction == ScanDirection::kLeftOrTop;

    std::optional<Point> found;
    if (scan.mode == ScanMode::kExtreme && leftOrTop) {
        // Each row only needs searching left of the best column so far, which keeps the
        // top-most pixel among equal columns.
        for (int y = yStart; y < yEnd; ++y) {
            const int limit = found ? found->x : xEnd;
            const int x = FirstMatchInRow(image, y, xStart, limit, color, t);
            if (x >= 0) {
                found = Point{x, y};
            }
        }
    } else if (scan.mode == ScanMode::kExtreme) {
        for (int y = yStart; y < yEnd; ++y) {
            const int limit = found ? found->x + 1 : xStart;
            const int x = LastMatchInRow(image, y, limit, xEnd, color, t);
            if (x >= 0) {
                found = Point{x, y};
            }
        }
    } else if (leftOrTop) {
        for (int y = yStart; y < yEnd; ++y) {
            const int x = FirstMatchInRow(image, y, xStart, xEnd, color, t);
            if (x >= 0) {
                return Point{x, y};
            }
        }
    } else {
        for (int y = yEnd - 1; y >= yStart; --y) {
            const int x = FirstMatchInRow(image, y, xStart, xEnd, color, t);
            if (x >= 0) {
                return Point{x, y};
            }
        }
    }
    return found;
}

bool IsolateColor(const Image& image, Color ink, Color background, Image& out, int tolerance) {
    // Every pixel of the result is written below, so a separate result takes only the size.
    if (&out != &image && out.size() != image.size()) {
        out = Image(image.width(), image.height());
    }
    const std::uint8_t inkBgr[kBpp] = {BlueOf(ink), GreenOf(ink), RedOf(ink)};
    const std::uint8_t backgroundBgr[kBpp] = {BlueOf(background), GreenOf(background),
                                              RedOf(background)};
    const ColorRange range(ink, tolerance);
    std::vector<std::uint8_t> matches(static_cast<std::size_t>(out.width()));
    bool anyInk = false;
    for (int y = 0; y < out.height(); ++y) {
        std::uint8_t* p = out.row(y);
        anyInk = range.MarkRow(image.row(y), out.width(), matches.data()) > 0 || anyInk;
        for (int x = 0; x < out.width(); ++x, p += kBpp) {
            std::memcpy(p, matches[x] != 0 ? inkBgr : backgroundBgr, kBpp);
        }
    }
    return anyInk;
}

Image DiffBitmaps(const Image& reference, const Image& current, int tolerance, int xOffset,
                  int yOffset) {
    Image out = reference;
    // Pairing reads current column x + xOffset and, counted from the bottom, row y + yOffset;
    // a negative offset would read before the first column or below the bottom row, so such a
    // call compares nothing.
    if (xOffset < 0 || yOffset < 0) {
        return out;
    }
    const int width = std::min(reference.width(), current.width() - xOffset);
    const int height = std::min(reference.height(), current.height() - yOffset);
    // An offset at or past the current picture's edge leaves nothing to pair; a negative
    // width must never reach the byte count below.
    if (width <= 0 || height <= 0) {
        return out;
    }
    for (int fromBottom = 0; fromBottom < height; ++fromBottom) {
        std::uint8_t* o = out.row(reference.height() - 1 - fromBottom);
        const std::uint8_t* c =
            current.row(current.height() - 1 - fromBottom - yOffset) + xOffset * kBpp;
        DiffBytes(o, c, static_cast<std::size_t>(width) * kBpp, tolerance);
    }
    return out;
}

}  // namespace tessaly
