#include "screen/page_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scrape/page_resample.h"
#include "scrape/template_match_scan.h"
#include "screen/anchors.h"

namespace tessaly {
namespace {

constexpr double kDisplayScales[] = {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0};
// Chromium's presets: a third and two thirds are exact fractions, shown as 33 % and 67 %.
constexpr double kZoomPresets[] = {0.25, 1.0 / 3.0, 0.5,  2.0 / 3.0, 0.75, 0.8, 0.9,
                                   1.0,  1.1,       1.25, 1.5,       1.75, 2.0};

// Scales closer than this to the smallest of their group are one candidate: the anchors are 19
// pixels across, so 1.5 % moves their edge by a third of a pixel, less than the blending of a
// resampled edge.
constexpr double kSameScale = 1.015;
// Below half size an anchor keeps fewer than ten pixels a side, too few to be told from noise.
constexpr double kSmallestScale = 0.5;
// A page more than twice the window in either direction shows too little of the game to play.
constexpr double kLargestPageToWindow = 2.0;
// The game's page, in game pixels.
constexpr Size kGamePage{848, 600};

// At a scale other than 1 the anchor's edges blend with what is around it, differently at each
// position of the page on the screen's pixel grid: the loose search lets those pixels through
// and the mean difference ranks what it finds.
constexpr int kScaledExtraTolerance = 20;
constexpr int kScaledExtraPercent = 15;
// The drawn anchor is fitted at quarter-pixel phases, within this many screen pixels of the
// loose search's placement, leaving out its outermost pixels, which blend with the page.
constexpr int kPhases = 4;
constexpr int kFitReach = 6;
// The rough placement in game pixels is refined this far before it is fitted.
constexpr int kRoughReach = 2;
// Only the likeliest sightings by their rough difference are fitted.
constexpr std::size_t kFittedSightings = 12;
constexpr int kBlendedEdge = 1;
// A fit this close on average is the anchor.
constexpr double kLargestDifference = 12.0;
// At native size the page shows the anchor as it was cut, pixel for pixel; a loose match of a
// low-detail anchor (the grey corner inside a panel drawn at 110 %) comes close but not this
// close, and must not pass for a page at native size.
constexpr double kNativeDifference = 1.0;
// A zoom preset cancels a scale when the product is this close to 1 (two thirds of 1.5 is 1).
constexpr double kCancelSlack = 0.005;

bool IsOneOf(double value, std::span<const double> list) {
    return std::ranges::any_of(list, [value](double x) { return std::abs(x - value) < 1e-9; });
}

std::vector<double> MakeCandidateScales() {
    std::vector<double> products;
    for (const double display : kDisplayScales) {
        for (const double zoom : kZoomPresets) {
            products.push_back(display * zoom);
        }
    }
    std::sort(products.begin(), products.end());
    // Groups of products within kSameScale of their smallest; each group is represented by a
    // display scale or a zoom preset of its own where it holds one (so 1, 1.25 and 2.5 stand as
    // themselves rather than as 0.99, 1.2375 or 2.475), else by its smallest.
    std::vector<double> candidates;
    double groupStart = 0.0;
    bool plain = false;
    for (const double product : products) {
        const bool isPlain = IsOneOf(product, kDisplayScales) || IsOneOf(product, kZoomPresets);
        if (!candidates.empty() && product < groupStart * kSameScale) {
            if (isPlain && !plain) {
                candidates.back() = product;
                plain = true;
            }
            continue;
        }
        candidates.push_back(product);
        groupStart = product;
        plain = isPlain;
    }
    return candidates;
}

bool WindowShows(double scale, Size window) {
    return scale >= kSmallestScale &&
           kGamePage.width * scale <= kLargestPageToWindow * window.width &&
           kGamePage.height * scale <= kLargestPageToWindow * window.height;
}

int Allowance(const Image& templ, int percent) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f *
                            static_cast<float>(templ.width() * templ.height()));
}

}  // namespace

std::span<const double> DisplayScales() {
    return kDisplayScales;
}

std::span<const double> ZoomPresets() {
    return kZoomPresets;
}

const std::vector<double>& CandidateScales() {
    static const std::vector<double> candidates = MakeCandidateScales();
    return candidates;
}

namespace {

// An anchor seen at a scale: its placement's top-left corner in the searched picture.
struct Sighting {
    double scale;
    const AnchorRule* rule;
    Point topLeft;
    double roughDifference;  // in game pixels
};

// The anchor drawn at the sighting's scale at every quarter-pixel phase, compared around the
// sighting with the picture: the smallest mean difference inside the drawn anchor's blended
// edge, and where the anchor's centre then lies.
std::optional<ScaledAnchor> FitAnchor(const Image& area, const Image& templ,
                                      const Sighting& sighting) {
    std::optional<ScaledAnchor> best;
    for (int py = 0; py < kPhases; ++py) {
        for (int px = 0; px < kPhases; ++px) {
            const double phaseX = static_cast<double>(px) / kPhases;
            const double phaseY = static_cast<double>(py) / kPhases;
            const Image drawn = DrawTemplateAt(templ, sighting.scale, phaseX, phaseY);
            const std::optional<Placement> placement =
                ClosestPlacementNear(area, drawn, sighting.topLeft, kFitReach, kBlendedEdge);
            if (!placement || (best && placement->difference >= best->difference)) {
                continue;
            }
            const double half = templ.width() / 2 + 0.5;
            best = ScaledAnchor{
                .scale = sighting.scale,
                .rule = sighting.rule,
                .centre = {placement->topLeft.x + static_cast<int>(phaseX + half * sighting.scale),
                           placement->topLeft.y +
                               static_cast<int>(phaseY +
                                                (templ.height() / 2 + 0.5) * sighting.scale)},
                .difference = placement->difference};
        }
    }
    return best;
}

}  // namespace

std::optional<ScaledAnchor> PageScaleMeter::Measure(const Image& area, int scanStep,
                                                    Size window) const {
    // First where each anchor could be at each scale: the area brought back to game pixels,
    // where the anchors keep their own size, and searched loosely.
    std::vector<Sighting> sightings;
    for (const double scale : CandidateScales()) {
        if (!WindowShows(scale, window)) {
            continue;
        }
        const bool native = scale == 1.0;
        const Image unscaled = UnscalePicture(area, scale);
        for (const AnchorRule& rule : AnchorRules()) {
            const Image& templ = resources_.Find(rule.templateId);
            if (!SearchesAnchor(rule, scanStep) || templ.empty()) {
                continue;
            }
            const int percent = native ? rule.percent : rule.percent + kScaledExtraPercent;
            const int tolerance = native ? rule.tolerance : rule.tolerance + kScaledExtraTolerance;
            const std::optional<Point> first =
                FirstPlacementWithin(unscaled, templ, Allowance(templ, percent), tolerance);
            if (!first) {
                continue;
            }
            const std::optional<Placement> rough =
                ClosestPlacementNear(unscaled, templ, *first, kRoughReach);
            if (rough) {
                sightings.push_back({scale,
                                     &rule,
                                     {static_cast<int>(rough->topLeft.x * scale),
                                      static_cast<int>(rough->topLeft.y * scale)},
                                     rough->difference});
            }
        }
    }
    // Then which of the likeliest the picture is: each anchor drawn as the page would draw it.
    std::sort(sightings.begin(), sightings.end(), [](const Sighting& a, const Sighting& b) {
        return a.roughDifference < b.roughDifference;
    });
    if (sightings.size() > kFittedSightings) {
        sightings.resize(kFittedSightings);
    }
    std::optional<ScaledAnchor> best;
    for (const Sighting& sighting : sightings) {
        const std::optional<ScaledAnchor> fit =
            FitAnchor(area, resources_.Find(sighting.rule->templateId), sighting);
        const double largest = sighting.scale == 1.0 ? kNativeDifference : kLargestDifference;
        if (fit && fit->difference <= largest && (!best || fit->difference < best->difference)) {
            best = fit;
        }
    }
    return best;
}

bool ShowsAnchorAtNativeSize(const Image& picture, const Image& templ, Point centre) {
    const Point topLeft{centre.x - templ.width() / 2, centre.y - templ.height() / 2};
    const std::optional<Placement> placement =
        ClosestPlacementNear(picture, templ, topLeft, 1, kBlendedEdge);
    return placement && placement->difference <= kNativeDifference;
}

std::optional<double> CompensatingZoom(double scale, double currentZoom) {
    if (!(scale > 0.0) || !(currentZoom > 0.0)) {
        return std::nullopt;
    }
    // The display's own scale, which the new zoom multiplies instead of the current one.
    const double display = scale / currentZoom;
    for (const double zoom : kZoomPresets) {
        if (std::abs(display * zoom - 1.0) <= kCancelSlack) {
            return zoom;
        }
    }
    return std::nullopt;
}

std::optional<int> ZoomSteps(double fromZoom, double toZoom) {
    const auto indexOf = [](double zoom) -> std::optional<int> {
        for (int i = 0; i < static_cast<int>(std::size(kZoomPresets)); ++i) {
            if (std::abs(kZoomPresets[i] - zoom) < 1e-6) {
                return i;
            }
        }
        return std::nullopt;
    };
    const std::optional<int> from = indexOf(fromZoom);
    const std::optional<int> to = indexOf(toZoom);
    if (!from || !to) {
        return std::nullopt;
    }
    return *to - *from;
}

}  // namespace tessaly
