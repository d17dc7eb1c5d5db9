#pragma once

#include <vector>

#include "base/geometry.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"
#include "base/image.h"

namespace tessaly {

// FindColorPixel scan modes and directions.
constexpr int kScanExtreme = 0;   // every pixel of the range; keeps the extreme x
constexpr int kScanFirstHit = 1;  // stops at the first match
constexpr int kScanLeftOrTop = 0;
constexpr int kScanRightOrBottom = 1;

int CountColorPixels(const Image& image, Color color, int tolerance);
int CountColorPixels(const Image& image, Color color, const Rect& area, int tolerance);
int CountColorPixels(const FrameCapture& capture, WindowHandle window, Color color,
                     const Rect& area, int tolerance);

bool FindColorPixel(const Image& image, Color color, Point& found, int xStart, int yStart,
                    int xEnd, int yEnd, int mode, int direction, bool endInclusive,
                    ColorTolerance tolerance);

bool FindColorBlobs(const Image& image, Color color, int tolerance, std::vector<Rect>& blobs,
                    int distance, int minimumCount);

bool IsolateColor(const Image& image, Color ink, Color background, Image& out, int tolerance);

Image DiffBitmaps(const Image& reference, const Image& current, int tolerance, int xOffset,
                  int yOffset);

}  // namespace tessaly
