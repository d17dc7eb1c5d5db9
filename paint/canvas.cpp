/*
 * Implements the raster kit on an Image: colour mixing, rectangles, rounded rectangles, ellipses,
 * discs, lines, polygons, gradients and blits. Shape fills walk the shape's box, clipped by
 * ForEachPixel, and keep each pixel whose centre passes an integer inside-test in doubled
 * coordinates. Frames paint what is inside the outer shape but not inside the same shape shrunk by
 * the thickness. Lines, polygon spans and gradients are built from FillRect, which hands the work
 * to the Image. No state is kept between calls.
 */
#include "paint/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tessaly {
namespace {

// Adding scale / 2 before the division rounds to nearest; with a = 0, b = 255, weight 128 and
// scale 256 this gives (32640 + 128) / 256 = 128.
std::uint8_t MixChannel(int a, int b, int weight, int scale) {
    return static_cast<std::uint8_t>((a * (scale - weight) + b * weight + scale / 2) / scale);
}

// Calls paint(x, y) for every pixel of the rectangle that lies inside the picture.
template <typename Paint>
void ForEachPixel(const Image& image, const Rect& area, Paint paint) {
    // Rectangles are inclusive, so the right and bottom clamp to the last pixel; an area wholly
    // outside the picture, or inverted, makes an empty loop.
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, image.width() - 1);
    const int bottom = std::min(area.bottom, image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            paint(x, y);
        }
    }
}

// Shapes are tested at pixel centres in doubled coordinates, where pixel x spans 2x .. 2x + 2
// and its centre is 2x + 1, so every test stays in integers.
bool InsideRoundRect(const Rect& area, int radius, int x, int y) {
    if (x < area.left || x > area.right || y < area.top || y > area.bottom) {
        return false;
    }
    // A negative radius becomes 0, which makes the test a plain rectangle test.
    const int r = std::clamp(radius, 0, std::min(area.Width(), area.Height()) / 2);
    if (r == 0) {
        return true;
    }
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    // The corner circles' centres lie r pixels (2r doubled units) in from each edge. Clamping the
    // pixel centre into the box of those centres gives the nearest centre point, and the distance
    // is compared with (2r)^2. With left = top = 0 and r = 2, pixel (0, 0) gives 9 + 9 = 18 > 16
    // and stays outside, while pixel (1, 0) gives 1 + 9 = 10 and is inside.
    const int leftCentre = 2 * area.left + 2 * r;
    const int rightCentre = 2 * (area.right + 1) - 2 * r;
    const int topCentre = 2 * area.top + 2 * r;
    const int bottomCentre = 2 * (area.bottom + 1) - 2 * r;
    const int cx = px < leftCentre ? leftCentre : (px > rightCentre ? rightCentre : px);
    const int cy = py < topCentre ? topCentre : (py > bottomCentre ? bottomCentre : py);
    const int dx = px - cx;
    const int dy = py - cy;
    return dx * dx + dy * dy <= 4 * r * r;
}

bool InsideEllipse(const Rect& bounds, int x, int y) {
    const std::int64_t w = bounds.Width();
    const std::int64_t h = bounds.Height();
    if (w <= 0 || h <= 0) {
        return false;
    }
    // The offsets of the pixel centre from the box centre, in doubled units. The test (dx/w)^2 +
    // (dy/h)^2 <= 1 is multiplied through by w^2 h^2 to stay in integers, and 64-bit values keep
    // those fourth powers from overflowing.
    const std::int64_t dx = 2 * x + 1 - (2 * bounds.left + w);
    const std::int64_t dy = 2 * y + 1 - (2 * bounds.top + h);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

Rect Shrink(const Rect& r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The first pixel whose doubled centre 2x + 1 is at or right of numerator / denominator
// (denominator positive): ceil((n - d) / 2d).
int FirstPixelFrom(std::int64_t numerator, std::int64_t denominator) {
    // Integer division truncates toward zero, so for a positive quotient with a remainder one is
    // added to round up. A negative quotient is already rounded up by truncation. For n / d = 7 /
    // 2 (3.5): (7 - 2) / 4 = 1 rem 1, giving 2. Pixel 2's centre 5 is at or right of 3.5, while
    // pixel 1's centre 3 is not.
    const std::int64_t n = numerator - denominator;
    const std::int64_t d = 2 * denominator;
    const std::int64_t q = n / d;
    return static_cast<int>((n % d != 0 && n > 0) ? q + 1 : q);
}

}  // namespace

Color MixColors(Color a, Color b, int weight, int scale) {
    // A non-positive scale would divide by zero, so the first colour is returned unchanged.
    if (scale <= 0) {
        return a;
    }
    // Clamping keeps every channel between those of a and b.
    weight = std::clamp(weight, 0, scale);
    return MakeColor(MixChannel(RedOf(a), RedOf(b), weight, scale),
                     MixChannel(GreenOf(a), GreenOf(b), weight, scale),
                     MixChannel(BlueOf(a), BlueOf(b), weight, scale));
}

Color ShadeColor(Color c, int amount) {
    // Amounts beyond ±256 are clamped by MixColors to pure white or black.
    return amount >= 0 ? MixColors(c, MakeColor(255, 255, 255), amount)
                       : MixColors(c, MakeColor(0, 0, 0), -amount);
}

void FillRect(Image& image, const Rect& area, Color c) {
    image.FillRect(area, c);
}

void FrameRect(Image& image, const Rect& area, Color c, int thickness) {
    const Rect inner = Shrink(area, thickness);
    ForEachPixel(image, area, [&](int x, int y) {
        // When the thickness inverts the inner rectangle, every pixel passes this test, so the
        // whole area is painted.
        if (x < inner.left || x > inner.right || y < inner.top || y > inner.bottom) {
            image.setPixel(x, y, c);
        }
    });
}

void FillRoundRect(Image& image, const Rect& area, int radius, Color c) {
    ForEachPixel(image, area, [&](int x, int y) {
        if (InsideRoundRect(area, radius, x, y)) {
            image.setPixel(x, y, c);
        }
    });
}

void FrameRoundRect(Image& image, const Rect& area, int radius, Color c, int thickness) {
    const Rect inner = Shrink(area, thickness);
    // Shrinking both the rectangle and the radius by the thickness keeps the inner corner circles
    // on the same centres as the outer ones when radius >= thickness, so the band has the same
    // width around the corners.
    const int innerRadius = std::max(radius - thickness, 0);
    ForEachPixel(image, area, [&](int x, int y) {
        if (InsideRoundRect(area, radius, x, y) && !InsideRoundRect(inner, innerRadius, x, y)) {
            image.setPixel(x, y, c);
        }
    });
}

void FillEllipse(Image& image, const Rect& bounds, Color c) {
    ForEachPixel(image, bounds, [&](int x, int y) {
        if (InsideEllipse(bounds, x, y)) {
            image.setPixel(x, y, c);
        }
    });
}

void FrameEllipse(Image& image, const Rect& bounds, Color c, int thickness) {
    const Rect inner = Shrink(bounds, thickness);
    ForEachPixel(image, bounds, [&](int x, int y) {
        if (InsideEllipse(bounds, x, y) && !InsideEllipse(inner, x, y)) {
            image.setPixel(x, y, c);
        }
    });
}

void FillDisc(Image& image, Point centre, int radius, Color c) {
    const Rect box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    ForEachPixel(image, box, [&](int x, int y) {
        const int dx = x - centre.x;
        const int dy = y - centre.y;
        // For integers, d^2 <= r^2 + r is the same as d < r + 1/2, which rounds the edge. With
        // radius 2, offset (2, 1) gives 5 and is painted; offset (2, 2) gives 8 and is not.
        if (dx * dx + dy * dy <= radius * radius + radius) {
            image.setPixel(x, y, c);
        }
    });
}

void DrawLine(Image& image, Point from, Point to, Color c, int thickness) {
    // Thickness 3 stamps offsets -1..1. An even thickness such as 4 stamps -1..2, its extra pixel
    // to the right and below. Thickness 0 or less acts as 1.
    const int low = -(std::max(thickness, 1) - 1) / 2;
    const int high = std::max(thickness, 1) / 2;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    // Bresenham with dy kept negative. Both steps may fire in one pass, which makes a diagonal
    // step. Each pass moves toward `to`, so the loop reaches it.
    int error = dx + dy;
    Point p = from;
    for (;;) {
        FillRect(image, {p.x + low, p.y + low, p.x + high, p.y + high}, c);
        if (p == to) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

void DrawPolyline(Image& image, std::span<const Point> points, Color c, int thickness) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(image, points[i - 1], points[i], c, thickness);
    }
}

void FillPolygon(Image& image, std::span<const Point> vertices, Color c) {
    if (vertices.size() < 3) {
        return;
    }
    int top = vertices[0].y;
    int bottom = vertices[0].y;
    for (const Point& v : vertices) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    top = std::max(top, 0);
    // Rows run to bottom exclusively: the row at the lowest vertex has its centre below every
    // edge.
    bottom = std::min(bottom, image.height());
    std::vector<int> crossings;
    for (int y = top; y < bottom; ++y) {
        const std::int64_t centre = 2 * y + 1;
        crossings.clear();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Point a = vertices[i];
            const Point b = vertices[(i + 1) % vertices.size()];
            const std::int64_t ay = 2 * a.y;
            const std::int64_t by = 2 * b.y;
            // Doubled vertex y's are even and row centres odd, so a centre never passes exactly
            // through a vertex. Horizontal edges never match.
            if ((ay <= centre && centre < by) || (by <= centre && centre < ay)) {
                // The crossing's doubled x is 2 a.x + (centre - ay) (b.x - a.x) / (b.y - a.y).
                std::int64_t numerator = 2 * a.x * (by - ay) + (centre - ay) * 2 * (b.x - a.x);
                // FirstPixelFrom needs a positive denominator.
                std::int64_t denominator = by - ay;
                if (denominator < 0) {
                    numerator = -numerator;
                    denominator = -denominator;
                }
                crossings.push_back(FirstPixelFrom(numerator, denominator));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // The sorted crossings pair into spans under the even-odd rule. Each span covers the
        // pixels whose centres lie from the entering edge up to, but not at, the leaving edge.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            FillRect(image, {crossings[i], y, crossings[i + 1] - 1, y}, c);
        }
    }
}

void FillVerticalGradient(Image& image, const Rect& area, Color top, Color bottom) {
    const int steps = std::max(area.Height() - 1, 1);
    for (int y = area.top; y <= area.bottom; ++y) {
        // Row y gets weight y - top out of steps. The max with 1 keeps the scale positive for a
        // one-row area.
        FillRect(image, {area.left, y, area.right, y}, MixColors(top, bottom, y - area.top, steps));
    }
}

void FillHorizontalGradient(Image& image, const Rect& area, Color left, Color right) {
    const int steps = std::max(area.Width() - 1, 1);
    for (int x = area.left; x <= area.right; ++x) {
        FillRect(image, {x, area.top, x, area.bottom},
                 MixColors(left, right, x - area.left, steps));
    }
}

void Blit(Image& destination, const Image& source, Point at) {
    const int left = std::max(at.x, 0);
    // Horizontal clipping is worked out once. left - at.x is the first source column copied.
    const int right = std::min(at.x + source.width(), destination.width());
    if (left >= right) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(right - left) * Image::kBytesPerPixel;
    for (int y = std::max(at.y, 0); y < std::min(at.y + source.height(), destination.height());
         ++y) {
        // Whole clipped rows are copied byte for byte, so both images must use the same pixel
        // layout.
        std::memcpy(destination.row(y) + left * Image::kBytesPerPixel,
                    source.row(y - at.y) + (left - at.x) * Image::kBytesPerPixel, bytes);
    }
}

void BlitKeyed(Image& destination, const Image& source, Point at, Color key) {
    // Clipping happens per pixel through ForEachPixel. Each destination position maps back to the
    // source by subtracting `at`.
    const Rect area{at.x, at.y, at.x + source.width() - 1, at.y + source.height() - 1};
    ForEachPixel(destination, area, [&](int x, int y) {
        const Color c = source.pixel(x - at.x, y - at.y);
        if (c != key) {
            destination.setPixel(x, y, c);
        }
    });
}

}  // namespace tessaly
