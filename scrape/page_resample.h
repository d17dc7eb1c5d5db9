#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// A picture of a page drawn at `scale` screen pixels per page pixel, brought back to page
// pixels: pixel (i, j) of the result is the area average of the source over
// [i x scale, (i + 1) x scale) x [j x scale, (j + 1) x scale), the inverse of a browser's
// coverage-weighted drawing. The result is floor(width / scale) by floor(height / scale); a
// scale that is not positive, or that leaves no whole pixel, gives an empty picture. Scale 1
// gives the picture itself.
Image UnscalePicture(const Image& picture, double scale);

// UnscalePicture done a band of rows at a time, so a large picture at a large scale never
// holds its caller longer than one band: the result is the same picture, byte for byte,
// however the rows are banded. The source picture is passed to each call and must be the same.
class PictureUnscaler {
  public:
    PictureUnscaler(Size source, double scale);

    // Works out the next `rows` rows of the result (at least one, fewer at the end).
    void Continue(const Image& picture, int rows);
    bool Done() const { return next_ >= result_.height(); }
    int RowsDone() const { return next_; }
    // Complete once Done(); rows from RowsDone() down are still blank before.
    const Image& Result() const { return result_; }

  private:
    struct Span {
        int first = 0;
        std::vector<float> weights;
    };
    static std::vector<Span> Spans(int sourceLength, double scale, int length);

    std::vector<Span> columns_;
    std::vector<Span> rows_;
    std::vector<float> narrowed_;  // the source rows of one band, columns already averaged
    Image result_;
    int next_ = 0;
};

// How a browser turns page pixels into screen pixels at a scale other than 1.
enum class PageFiltering {
    // Each screen pixel the coverage-weighted average of the page pixels beneath it: a page
    // rasterised at its scale, or a picture filtered smoothly.
    kArea,
    // Each screen pixel the one page pixel under its centre, edges crisp: how Chromium draws a
    // canvas styled `image-rendering: pixelated` (the practice page), one page pixel becoming
    // one or two screen pixels in turn at 150 %.
    kNearest,
};

// The template as a page drawn at `scale` shows it when its top-left corner falls `phase` (0 to
// 1 in each direction) into a screen pixel, filtered as `filtering` says. The outermost pixels
// are covered only partly; what the rest of them shows is not the template's, so comparisons
// leave them out (MeanDifference's inset). Empty for a scale that is not positive or an empty
// template.
Image DrawTemplateAt(const Image& templ, double scale, double phaseX, double phaseY,
                     PageFiltering filtering = PageFiltering::kArea);

// How far the template is from the image with its top-left corner at `topLeft`: the mean of
// the absolute differences of every channel of every template pixel at least `inset` pixels
// inside its edge, 0 when they are equal, 255 at most. Nothing when the template does not lie
// wholly inside the image or nothing of it is left inside the inset.
std::optional<double> MeanDifference(const Image& image, const Image& templ, Point topLeft,
                                     int inset = 0);

// The placement within `reach` pixels of `near` (both ways, clipped to the image) with the
// smallest MeanDifference (with its inset), the first in scan order among equals.
struct Placement {
    Point topLeft;
    double difference = 0.0;
};
std::optional<Placement> ClosestPlacementNear(const Image& image, const Image& templ, Point near,
                                              int reach, int inset = 0);

}  // namespace tessaly
