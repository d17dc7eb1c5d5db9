#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"

namespace tessaly {

// How FindColorPixel walks its range.
enum class ScanMode {
    kExtreme,   // every row of the range; the extreme column wins (see ScanDirection)
    kFirstHit,  // row by row, stopping at the first row holding a match
};

// kExtreme: kLeftOrTop keeps the left-most match (the top-most among equal columns),
// kRightOrBottom the right-most (the top-most among equal columns). kFirstHit: kLeftOrTop walks
// the rows downwards, kRightOrBottom upwards; either takes the left-most match of the row.
enum class ScanDirection { kLeftOrTop, kRightOrBottom };

// Whether the range's end column and row are searched. An inclusive end at or beyond the
// picture's edge searches up to the edge.
enum class RangeEnd { kExclusive, kInclusive };

// The range and rule of one FindColorPixel search, in the picture's pixels. The range is
// clipped to the picture; a start below 0 counts as 0.
struct ColorScan {
    Point start{0, 0};
    Point end{0, 0};
    RangeEnd rangeEnd = RangeEnd::kExclusive;
    ScanMode mode = ScanMode::kFirstHit;
    ScanDirection direction = ScanDirection::kLeftOrTop;
    ColorTolerance tolerance{};
};

// Colour searches. A pixel matches a colour when each of blue, green and red differs by at most
// the tolerance (ChannelsMatch); there is no combined distance.

// The pixels of the picture that match the colour.
int CountColorPixels(const Image& image, Color color, int tolerance);
// The same within an area of the picture (inclusive), cut as CropBitmap cuts it.
int CountColorPixels(const Image& image, Color color, const Rect& area, int tolerance);
// The same within an area (window coordinates, inclusive) of the window's current frame; 0 when
// the area cannot be captured.
int CountColorPixels(const FrameCapture& capture, WindowHandle window, Color color,
                     const Rect& area, int tolerance);

// The pixel of the colour (within the scan's tolerance on every channel) that the scan picks;
// nothing when the range holds none or starts outside the picture.
std::optional<Point> FindColorPixel(const Image& image, Color color, const ColorScan& scan);

// Groups the matching pixels into blobs: each pixel, in reading order, joins the first blob
// (in creation order) whose first pixel is within `distance` on both axes, or starts a new one.
// The bounding rectangles (inclusive) of the blobs of at least `minimumCount` pixels replace
// `blobs`, in creation order; when there are none, false and `blobs` is left as it was.
bool FindColorBlobs(const Image& image, Color color, int tolerance, std::vector<Rect>& blobs,
                    int distance, int minimumCount);

// `out` becomes the picture with every pixel matching the ink set to the ink colour exactly and
// every other pixel to the background; `out` may be the picture itself. Whether any pixel
// matched.
bool IsolateColor(const Image& image, Color ink, Color background, Image& out, int tolerance);

// The reference with every byte that differs from the current picture's by more than the
// tolerance replaced by the two bytes' XOR, and every other byte by 0. The current picture is
// read xOffset columns to the right and yOffset rows up of the reference's pixel, rows counted
// from the bottom; the part without a partner, and any call with a negative offset, keeps the
// reference's bytes.
Image DiffBitmaps(const Image& reference, const Image& current, int tolerance, int xOffset,
                  int yOffset);

}  // namespace tessaly
