#include "base/geometry.h"

#include <cmath>

namespace tessaly {

Point RectCenter(int left, int top, int right, int bottom) {
    return {left + (right - left + 1) / 2, top + (bottom - top + 1) / 2};
}

bool PointsEqual(int x1, int y1, int x2, int y2) {
    return x1 == x2 && y1 == y2;
}

bool PointInRect(int left, int top, int right, int bottom, int x, int y) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

float PointDistance(int x1, int y1, int x2, int y2) {
    // Wrap-around on overflow is the documented behaviour, so square in unsigned arithmetic.
    const auto dx = static_cast<std::uint32_t>(x2 - x1);
    const auto dy = static_cast<std::uint32_t>(y2 - y1);
    const auto sum = static_cast<std::int32_t>(dx * dx + dy * dy);
    return std::sqrt(static_cast<float>(sum));
}

Rect RectAroundPoint(int halfSize, int x, int y) {
    return {x - halfSize, y - halfSize, x + halfSize, y + halfSize};
}

Rect OffsetRectX(const Rect& r, int dx) {
    return {r.left + dx, r.top, r.right + dx, r.bottom};
}

Rect OffsetRectY(const Rect& r, int dy) {
    return {r.left, r.top + dy, r.right, r.bottom + dy};
}

Rect RectToOrigin(int left, int top, int right, int bottom) {
    return OffsetRectY(OffsetRectX({left, top, right, bottom}, -left), -top);
}

}  // namespace tessaly
