#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"

namespace tessaly {

struct AnchorRule;

// Chromium draws a page at the display's device scale factor times the page zoom. These are
// the factors people's browsers use: the display scales Windows, GNOME and KDE offer, and
// Chromium's zoom presets up to 200 % (the steps of Control+plus and Control+minus).
std::span<const double> DisplayScales();
std::span<const double> ZoomPresets();

// The effective scales (screen pixels per game pixel) a page may be drawn at: every product of
// a display scale and a zoom preset, ascending. Products within 1.5 % of one another count
// once, since a 19-pixel anchor cannot tell them apart (1.1 x 90 % is 1, 1.25 x 90 % is 1.1,
// within 2.3 %, apart); a display scale or a preset stands for its group.
const std::vector<double>& CandidateScales();

// Where and at what scale the game was seen: the anchor that matched, its centre in the
// searched picture's coordinates and the mean channel difference of the best placement.
struct ScaledAnchor {
    double scale = 1.0;
    const AnchorRule* rule = nullptr;
    Point centre;
    double difference = 0.0;
};

// Measures the page's effective scale from a picture of a search area: at every candidate scale
// the window can show (a page more than twice the window's size, or drawn below half size, is
// not tried) the area is brought back to game pixels and every anchor searched on the scan step
// is searched there at its own size. The placement with the smallest mean difference decides;
// nothing when no anchor comes near enough at any scale. At scale 1 the anchors keep their own
// tolerances; at the others the search allows for the blending at their edges, which depends on
// where the page lies on the screen's pixel grid, and the difference decides.
//
// The registry is borrowed and must outlive the meter.
class PageScaleMeter {
  public:
    explicit PageScaleMeter(const ResourceRegistry& resources) : resources_(resources) {}

    std::optional<ScaledAnchor> Measure(const Image& area, int scanStep, Size window) const;

  private:
    const ResourceRegistry& resources_;
};

// Whether the picture shows the anchor as it was cut, pixel for pixel (within a small mean
// difference), with its centre at or next to `centre`: what a page at native size shows and a
// page drawn at any other scale cannot, since its edges blend. The anchors' loose rules let a
// low-detail anchor (the grey corner) match inside a panel drawn larger; this tells them apart
// without searching every scale.
bool ShowsAnchorAtNativeSize(const Image& picture, const Image& templ, Point centre);

// The zoom preset that draws the page at native pixels on top of a scale: the z with s x z = 1
// within the rounding of Chromium's presets (80 % for 1.25, 67 % for 1.5, 50 % for 2, 90 % for
// a page at 110 %), relative to the zoom the page is shown at now. Nothing when no preset
// cancels the scale (1.75, 2.25, 2.5 at 100 %).
std::optional<double> CompensatingZoom(double scale, double currentZoom = 1.0);

// The Control+plus (positive) or Control+minus (negative) steps from one preset to another;
// nothing when either is not a preset.
std::optional<int> ZoomSteps(double fromZoom, double toZoom);

}  // namespace tessaly
