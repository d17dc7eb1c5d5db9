#pragma once

#include <cstdint>

namespace tessaly {

// A pixel position; (-1, -1) means "none" or "not found".
struct Point {
    int x = -1;
    int y = -1;

    bool IsValid() const { return x > -1 && y > -1; }
    friend bool operator==(const Point&, const Point&) = default;
};

// An inclusive rectangle: it covers columns left..right and rows top..bottom. The only
// exclusive rectangles in the program are window rectangles as the system reports them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The size of a window rectangle as the system reports it (Desktop::GetWindowRect): its right
// and bottom are exclusive, one past the last column and row, unlike every other Rect. Ask this
// rather than computing a width by hand.
inline Size WindowRectSize(const Rect& windowRect) {
    return {windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
}

// Integer division truncates toward zero, so the centre of an even-sized rectangle lies right
// of and below the middle.
Point RectCenter(int left, int top, int right, int bottom);
inline Point RectCenter(const Rect& r) {
    return RectCenter(r.left, r.top, r.right, r.bottom);
}

bool PointsEqual(int x1, int y1, int x2, int y2);

bool PointInRect(int left, int top, int right, int bottom, int x, int y);
inline bool PointInRect(const Rect& r, Point p) {
    return PointInRect(r.left, r.top, r.right, r.bottom, p.x, p.y);
}

// The sum of squares is formed in 32-bit integers before the root, as every caller's
// thresholds were chosen against that arithmetic.
float PointDistance(int x1, int y1, int x2, int y2);

Rect RectAroundPoint(int halfSize, int x, int y);
Rect OffsetRectX(const Rect& r, int dx);
Rect OffsetRectY(const Rect& r, int dy);
Rect RectToOrigin(int left, int top, int right, int bottom);

}  // namespace tessaly
