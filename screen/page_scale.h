#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"
#include "scrape/page_resample.h"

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
    // How the browser filtered the page, as the closest fit says.
    PageFiltering filtering = PageFiltering::kArea;
};

// The page's effective scale measured from a picture of a search area, a little at a time: the
// search for a page at another scale is long (every anchor of the scan step at every candidate
// scale the window can show), and runs on the thread that keeps the interface alive, so each
// call to Continue stops once its time is spent and the scan resumes where it stopped.
//
// At each candidate scale the area is brought back to game pixels (and shrunk by half, the
// anchors alike, since this only says where to look) and searched loosely for every anchor; each
// placement found is then fitted with the anchor drawn at that scale at quarter-pixel phases, and
// the smallest mean difference decides. (Drawing the anchors at the scale and searching the area as
// it stands costs far more: a loose search leaves a placement only after a quarter of the anchor's
// pixels disagree, which grows with the square of the scale, over the square of the scale more
// placements.)
//
// The likely scales are tried first: the display scale the platform reports, the display scales
// alone, the zoom presets alone, then the rest; a detailed anchor (a ball, the knob) fitted
// closely ends the scan there. A corner holds too little detail for that: a neighbouring scale
// fits it nearly as well, so for it every scale is tried, and the candidates near the best one
// are fitted again where the corner was seen, the likelier first among equal fits (the loose
// search may have found the corner's place only at a scale a little off). A canvas drawn
// `image-rendering: pixelated` (the practice page in Chromium) copies page pixels whole, so each
// anchor is fitted drawn both ways, and a fit pixel for pixel of a page drawn so is conclusive
// even for a corner: a scale 1.5 % off moves some of its rows or columns by a whole pixel.
// A page more than twice
// the window's size, or drawn below half size, is not tried; nothing is found when no anchor comes
// near enough at any scale. The result does not depend on how the work is split among calls.
//
// The registry is borrowed and must outlive the scan.
class PageScaleScan {
  public:
    using Clock = std::chrono::steady_clock;

    PageScaleScan(const ResourceRegistry& resources, Image area, int scanStep, Size window,
                  std::optional<double> displayScale = std::nullopt);

    // Does at least one piece of work and stops once `budget` has passed or the scan is done;
    // true when it is done. A piece is one band of the area brought back to game pixels, one
    // band of placement rows or one fit at one phase, each well under a millisecond on a page
    // of a few megapixels, so a call overruns its budget by less than one piece.
    bool Continue(Clock::duration budget);
    bool Done() const { return done_; }
    // The best fit so far; final once Done().
    const std::optional<ScaledAnchor>& Result() const { return best_; }
    // The candidate scales in the order they are tried.
    const std::vector<double>& ScalesTried() const { return scales_; }

  private:
    // One anchor searched at the scale being tried, from `row` (of placements in game pixels)
    // down.
    struct Job {
        const AnchorRule* rule;
        const Image* templ;  // shrunk as the area is
        int allowance;
        int tolerance;
        int row = 0;
        int sightings = 0;
        bool done = false;
    };
    struct Sighting {
        const AnchorRule* rule;
        Point topLeft;  // in the area, screen pixels
        double roughDifference;
        bool located = false;  // at full resolution, once, before its phases are fitted
    };

    void StartScale();
    void SearchBand(Job& job);
    // Fits the next sighting of the scale at its next phase.
    void FitNext();
    // Once every scale was tried, a corner's best fit is checked against its neighbours.
    void StartRefine();
    void RefineNext();

    const ResourceRegistry& resources_;
    Image area_;
    std::vector<double> scales_;
    std::vector<const AnchorRule*> rules_;  // searched on the scan step
    // Their templates at the loose search's size, as they stand and shifted half a pixel.
    std::vector<std::array<Image, 2>> shrunk_;
    std::size_t scaleIndex_ = 0;
    bool scaleStarted_ = false;
    // The area in game pixels at the scale being tried, worked out a band at a time.
    std::optional<PictureUnscaler> unscaler_;
    int unscaleRows_ = 1;    // per piece
    std::vector<Job> jobs_;  // of the scale being tried
    std::size_t jobIndex_ = 0;
    std::vector<Sighting> sightings_;  // of the scale being tried
    std::size_t fitIndex_ = 0;         // of the sighting being fitted
    int phase_ = 0;                    // of the fit
    bool done_ = false;
    std::optional<ScaledAnchor> best_;
    ScaledAnchor refineFrom_;
    std::vector<double> refineScales_;  // the neighbours the corner is fitted at again
    std::size_t refineIndex_ = 0;
    std::optional<ScaledAnchor> refined_;
};

// What the scan does on one tick of the search for the game, so the interface never waits long.
constexpr std::chrono::milliseconds kScaleScanTimePerTick{4};

// Runs a scan to its end at once: for tests and the benchmark, never on a tick.
std::optional<ScaledAnchor> MeasurePageScale(const ResourceRegistry& resources, const Image& area,
                                             int scanStep, Size window,
                                             std::optional<double> displayScale = std::nullopt);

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
