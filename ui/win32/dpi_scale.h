#pragma once

#include <windows.h>

#include "app/front_end.h"
#include "base/geometry.h"

namespace tessaly {

// The main window's two kinds of coordinates. The program lays the window out in the skin's
// pixels, as at 96 pixels per inch; the window itself is drawn in device pixels at its
// monitor's DPI, so that on a screen at 125, 150 or 200 % it is the same size to the eye as
// on one at 100 %, scaled as a whole. Everything the program says about the window passes
// through one of these on its way to or from the system, and nowhere else.
//
// Edges are scaled, not sizes: two program rectangles that touch still touch on the screen,
// and a device value scaled back gives the program value it came from (to the pixel, at any
// DPI from 96 up).
class DpiScale {
  public:
    static constexpr int kStandardDpi = 96;

    // A DPI below the standard one, or none, is taken as the standard one: the window is never
    // drawn smaller than its skin.
    explicit DpiScale(int dpi = kStandardDpi) : dpi_(dpi < kStandardDpi ? kStandardDpi : dpi) {}
    // The DPI the system draws this window at (its monitor's, for a per-monitor aware program).
    static DpiScale ForWindow(HWND window);

    int Dpi() const { return dpi_; }
    // A whole multiple of the standard DPI: pictures are scaled by repeating pixels.
    bool IsWhole() const { return dpi_ % kStandardDpi == 0; }

    int ToDevice(int value) const { return MulDiv(value, dpi_, kStandardDpi); }
    int ToProgram(int value) const { return MulDiv(value, kStandardDpi, dpi_); }
    Size ToDevice(Size size) const { return {ToDevice(size.width), ToDevice(size.height)}; }
    Size ToProgram(Size size) const { return {ToProgram(size.width), ToProgram(size.height)}; }
    // The program pixel whose scaled square holds this device pixel: the one that a rectangle
    // scaled by its edges draws it for (rounding alone would give the next one at some edges).
    int PixelToProgram(int device) const;
    Point ToProgram(Point point) const {
        return {PixelToProgram(point.x), PixelToProgram(point.y)};
    }
    Bounds ToDevice(const Bounds& bounds) const;
    Bounds ToProgram(const Bounds& bounds) const;

    friend bool operator==(const DpiScale&, const DpiScale&) = default;

  private:
    int dpi_;
};

// Copies `from` of the source context onto `to` of the target, stretched where the sizes
// differ: pixels repeated at a whole scale (the skin's edges stay sharp), averaged at a
// fractional one (no uneven columns).
void DrawScaled(HDC target, const RECT& to, HDC source, const RECT& from, const DpiScale& scale);

}  // namespace tessaly
