#pragma once

#include <windows.h>

#include "ui/win32/gdi_object.h"

namespace tessaly {

// A bitmap drawn with pure white as its transparent colour, at its own size or stretched.
// Owns the bitmap it was given; draws through the raster operations every display driver has
// (no alpha blending), so it looks the same on every Windows.
class CTransBmp {
  public:
    CTransBmp() = default;
    virtual ~CTransBmp() = default;
    CTransBmp(CTransBmp&&) = default;
    CTransBmp& operator=(CTransBmp&&) = default;

    // Takes the bitmap over; the one held before is deleted.
    void Attach(HBITMAP bitmap) { bitmap_.reset(bitmap); }
    void Empty() { bitmap_.reset(); }
    HBITMAP get() const { return bitmap_.get(); }

    SIZE GetSize() const { return BitmapSize(bitmap_.get()); }
    // A one-bit bitmap of the picture's size: 1 where the picture is pure white, 0 elsewhere.
    Bitmap CreateMask(HDC dc) const;
    // The picture at (x, y), the destination left as it was under its white pixels. A null
    // context, or no picture, draws nothing.
    void DrawTransparent(HDC dc, int x, int y) const;
    // The same, stretched to width x height with halftone stretching.
    void DrawTransparentStretched(HDC dc, int x, int y, int width, int height) const;

  private:
    Bitmap bitmap_;
};

}  // namespace tessaly
