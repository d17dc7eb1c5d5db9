#pragma once

#include <span>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// A small raster kit for drawing the program's pictures and the practice game's screens.
// Every operation is pixel-exact and uses integer arithmetic only, so a drawing comes out the
// same byte for byte on every compiler and platform; nothing is anti-aliased. Every operation
// clips to the picture. Rectangles are inclusive, as everywhere in the program.

// Mixes a and b channel by channel: weight 0 gives a, weight `scale` gives b (rounded).
Color MixColors(Color a, Color b, int weight, int scale = 256);
// Moves every channel towards white (positive amount) or black (negative amount) by
// |amount| / 256 of the distance.
Color ShadeColor(Color c, int amount);

void FillRect(Image& image, const Rect& area, Color c);
// A border of the given thickness just inside the rectangle.
void FrameRect(Image& image, const Rect& area, Color c, int thickness = 1);

// A rectangle whose corners are quarter circles of the given radius (clamped to half the
// shorter side).
void FillRoundRect(Image& image, const Rect& area, int radius, Color c);
void FrameRoundRect(Image& image, const Rect& area, int radius, Color c, int thickness = 1);

// The ellipse inscribed in the rectangle: a pixel belongs to it when its centre lies inside.
void FillEllipse(Image& image, const Rect& bounds, Color c);
// A ring of the given thickness just inside the ellipse's edge.
void FrameEllipse(Image& image, const Rect& bounds, Color c, int thickness = 1);
void FillDisc(Image& image, Point centre, int radius, Color c);

// A straight line through the pixel centres of both ends (Bresenham). A thickness above 1
// stamps a square of that side centred on every pixel of the line.
void DrawLine(Image& image, Point from, Point to, Color c, int thickness = 1);
void DrawPolyline(Image& image, std::span<const Point> points, Color c, int thickness = 1);

// Fills the polygon through the given vertices (even-odd rule, closed automatically): a pixel
// is filled when its centre lies inside.
void FillPolygon(Image& image, std::span<const Point> vertices, Color c);

// Gradients from the first colour on the first row (column) to the second on the last.
void FillVerticalGradient(Image& image, const Rect& area, Color top, Color bottom);
void FillHorizontalGradient(Image& image, const Rect& area, Color left, Color right);

// Copies the whole source with its top-left corner at `at`, clipped to the destination.
void Blit(Image& destination, const Image& source, Point at);
// As Blit, but source pixels of the key colour leave the destination unchanged.
void BlitKeyed(Image& destination, const Image& source, Point at, Color key);

}  // namespace tessaly
