#include "screen/page_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/image_copy.h"
#include "res/resource_ids.h"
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
// The drawn anchor is fitted at quarter-pixel phases, within this many screen pixels of where it
// was located, leaving out its outermost pixels, which blend with the page.
constexpr int kPhases = 4;
constexpr int kFitReach = 2;
// The rough placement is refined this far before it is fitted.
constexpr int kRoughReach = 1;
// The loose search runs on the area brought back to game pixels and shrunk this much more, with
// the anchors shrunk alike: it only has to say where an anchor may be, which the fit at full
// resolution then decides, and it is by far the scan's largest cost, a quarter of it at half
// size in each direction.
constexpr double kCoarse = 2.0;
// Only the likeliest sightings of a scale by their rough difference are fitted.
constexpr std::size_t kFittedSightings = 6;
// An anchor matched loosely this many times at one scale is matching the page's plain colours;
// the search moves on.
constexpr int kSightingsPerJob = 6;
// A detailed anchor (a ball, the knob) fitted this closely at a scale is seen there.
constexpr double kConclusiveDifference = 4.0;
// A page whose pixels are copied whole fits its drawn anchor this closely at its own scale.
constexpr double kCopiedPixelsDifference = 1.0;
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

// Rows [top, top + height) of the picture.
Image Rows(const Image& picture, int top, int height) {
    Image band(picture.width(), height);
    for (int y = 0; y < height; ++y) {
        std::copy(picture.row(top + y), picture.row(top + y) + picture.stride(), band.row(y));
    }
    return band;
}

// Placements of a game-pixel search tried as one piece of the scan, in whole rows: well under
// a millisecond, yet enough rows that the template's height of rows each band reads beyond its
// own is not paid many times over.
constexpr int kPlacementsPerPiece = 8192;
// Pixels brought back to game pixels as one piece, counting the larger of what is read and what
// is written: a band of rows whose cost does not grow with the scale either way.
constexpr double kUnscalePixelsPerPiece = 32.0 * 1024.0;
// A corner is fitted again at every candidate this close to the scale it fitted best, around
// where it was seen: the loose search finds its place well but not its scale, and the scale the
// page is really drawn at shows the corner's edges exactly where they blend.
constexpr double kRefineReach = 0.08;

// A sighting in the shrunk area lies within a shrunk pixel of the anchor, this many screen
// pixels and a few for the blending of the shrunk edges; it is located once within them, and
// every phase fitted around that place.
int LocateReach(double scale) {
    return kFitReach + 2 + static_cast<int>(std::ceil(kCoarse * scale));
}

// Where the anchor drawn at the scale (at mid phase) fits best within `reach` of `near`.
Point LocateAnchor(const Image& area, const Image& templ, double scale, Point near, int reach) {
    const Image drawn = DrawTemplateAt(templ, scale, 0.5, 0.5);
    const std::optional<Placement> placement =
        ClosestPlacementNear(area, drawn, near, reach, kBlendedEdge);
    return placement ? placement->topLeft : near;
}

// The anchor drawn at the scale at one quarter-pixel phase (0 to kPhases^2 - 1), compared
// around the sighting with the picture: the smallest mean difference inside the drawn anchor's
// blended edge, and where the anchor's centre then lies.
std::optional<ScaledAnchor> FitAnchorAtPhase(const Image& area, const Image& templ, double scale,
                                             Point near, int phase, int reach) {
    const double phaseX = static_cast<double>(phase % kPhases) / kPhases;
    const double phaseY = static_cast<double>(phase / kPhases) / kPhases;
    std::optional<Placement> best;
    PageFiltering bestFiltering = PageFiltering::kNearest;
    // Pixels copied whole first: at a whole scale and phase both drawings are the same, and an
    // equal fit is then known to be pixel for pixel.
    for (const PageFiltering filtering : {PageFiltering::kNearest, PageFiltering::kArea}) {
        const Image drawn = DrawTemplateAt(templ, scale, phaseX, phaseY, filtering);
        const std::optional<Placement> placement =
            ClosestPlacementNear(area, drawn, near, reach, kBlendedEdge);
        if (placement && (!best || placement->difference < best->difference)) {
            best = placement;
            bestFiltering = filtering;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return ScaledAnchor{
        .scale = scale,
        .rule = nullptr,
        .centre = {best->topLeft.x + static_cast<int>(phaseX + (templ.width() / 2 + 0.5) * scale),
                   best->topLeft.y + static_cast<int>(phaseY + (templ.height() / 2 + 0.5) * scale)},
        .difference = best->difference,
        .filtering = bestFiltering};
}

// A fit that ends the scan at its scale: a detailed anchor fitted closely, or any anchor of a
// page whose pixels are copied whole fitted pixel for pixel.
bool Conclusive(const ScaledAnchor& fit, bool corner) {
    if (fit.scale == 1.0) {
        return false;
    }
    if (fit.filtering == PageFiltering::kNearest && fit.difference <= kCopiedPixelsDifference) {
        return true;
    }
    return !corner && fit.difference <= kConclusiveDifference;
}

bool IsCorner(const AnchorRule& rule) {
    return rule.templateId == resource_ids::kGreyRoundedCorner ||
           rule.templateId == resource_ids::kDarkFrameCorner;
}

// A scale's rank in the order of trial: the platform's own display scale first, then the
// display scales people set, then a page zoomed at 100 %, then every other product.
int Likelihood(double scale, std::optional<double> displayScale) {
    const auto near = [scale](double x) { return std::abs(scale / x - 1.0) < kSameScale - 1.0; };
    if (displayScale && near(*displayScale)) {
        return 0;
    }
    if (std::ranges::any_of(kDisplayScales, near)) {
        return 1;
    }
    if (std::ranges::any_of(kZoomPresets, near)) {
        return 2;
    }
    return 3;
}

}  // namespace

PageScaleScan::PageScaleScan(const ResourceRegistry& resources, Image area, int scanStep,
                             Size window, std::optional<double> displayScale)
    : resources_(resources), area_(std::move(area)) {
    for (const double scale : CandidateScales()) {
        if (WindowShows(scale, window)) {
            scales_.push_back(scale);
        }
    }
    std::ranges::stable_sort(
        scales_, {}, [displayScale](double scale) { return Likelihood(scale, displayScale); });

    for (const AnchorRule& rule : AnchorRules()) {
        if (SearchesAnchor(rule, scanStep) && !resources_.Find(rule.templateId).empty()) {
            rules_.push_back(&rule);
            // Shrunk as it stands and shifted by half a shrunk pixel: an anchor lying between
            // the shrunk area's pixels blends unlike either alone, and would slip through.
            const Image& templ = resources_.Find(rule.templateId);
            shrunk_.push_back(
                {UnscalePicture(templ, kCoarse),
                 UnscalePicture(CopyArea(templ, {1, 1, templ.width() - 1, templ.height() - 1}),
                                kCoarse)});
        }
    }
    done_ = scales_.empty() || rules_.empty() || area_.empty();
}

void PageScaleScan::StartScale() {
    const double scale = scales_[scaleIndex_];
    const bool native = scale == 1.0;
    unscaler_.emplace(area_.size(), scale * kCoarse);
    unscaleRows_ = std::max(
        1, static_cast<int>(kUnscalePixelsPerPiece /
                            (static_cast<double>(area_.width()) * std::max(scale * kCoarse, 1.0))));
    jobs_.clear();
    sightings_.clear();
    fitIndex_ = 0;
    phase_ = 0;
    jobIndex_ = 0;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const AnchorRule* rule = rules_[i];
        for (const Image& templ : shrunk_[i]) {
            const int percent = native ? rule->percent : rule->percent + kScaledExtraPercent;
            jobs_.push_back(
                {.rule = rule,
                 .templ = &templ,
                 .allowance = Allowance(templ, percent),
                 .tolerance = native ? rule->tolerance : rule->tolerance + kScaledExtraTolerance});
        }
    }
    scaleStarted_ = true;
}

void PageScaleScan::SearchBand(Job& job) {
    const Image& unscaled = unscaler_->Result();
    const Image& templ = *job.templ;
    const int placementRows = unscaled.height() - templ.height() + 1;
    if (job.row >= placementRows || templ.width() > unscaled.width()) {
        job.done = true;
        return;
    }
    // A band's first placement is the first of the rows from job.row, however the rows are
    // banded, so the result does not depend on the time given.
    const int bandRows = std::max(1, kPlacementsPerPiece / (unscaled.width() - templ.width() + 1));
    const int rows = std::min(bandRows, placementRows - job.row);
    const Image band = Rows(unscaled, job.row, rows + templ.height() - 1);
    const std::optional<Point> first =
        FirstPlacementWithin(band, templ, job.allowance, job.tolerance);
    if (!first) {
        job.row += rows;
        return;
    }
    const Point found{first->x, first->y + job.row};
    // Past this placement's rows, so one loose match cannot fill the job's sightings.
    job.row = found.y + templ.height();
    job.done = ++job.sightings >= kSightingsPerJob;
    const std::optional<Placement> rough =
        ClosestPlacementNear(unscaled, templ, found, kRoughReach);
    if (rough) {
        const double toArea = scales_[scaleIndex_] * kCoarse;
        sightings_.push_back({job.rule,
                              {static_cast<int>(rough->topLeft.x * toArea),
                               static_cast<int>(rough->topLeft.y * toArea)},
                              rough->difference});
    }
}

void PageScaleScan::FitNext() {
    if (fitIndex_ == 0 && phase_ == 0) {
        std::ranges::sort(sightings_, {}, &Sighting::roughDifference);
        if (sightings_.size() > kFittedSightings) {
            sightings_.resize(kFittedSightings);
        }
    }
    if (fitIndex_ >= sightings_.size()) {
        fitIndex_ = sightings_.size();
        return;
    }
    // The best over every sighting and phase is the best over every sighting of its best phase,
    // so each phase is one piece, compared with the best so far.
    const double scale = scales_[scaleIndex_];
    Sighting& sighting = sightings_[fitIndex_];
    const Image& templ = resources_.Find(sighting.rule->templateId);
    if (!sighting.located) {
        sighting.topLeft = LocateAnchor(area_, templ, scale, sighting.topLeft, LocateReach(scale));
        sighting.located = true;
        return;
    }
    std::optional<ScaledAnchor> fit =
        FitAnchorAtPhase(area_, templ, scale, sighting.topLeft, phase_, kFitReach);
    const double largest = scale == 1.0 ? kNativeDifference : kLargestDifference;
    if (fit && fit->difference <= largest && (!best_ || fit->difference < best_->difference)) {
        fit->rule = sighting.rule;
        best_ = fit;
    }
    if (++phase_ == kPhases * kPhases) {
        phase_ = 0;
        ++fitIndex_;
    }
}

void PageScaleScan::StartRefine() {
    refineScales_.clear();
    refineIndex_ = 0;
    phase_ = 0;
    if (!best_ || !IsCorner(*best_->rule)) {
        return;
    }
    refineFrom_ = *best_;
    refined_.reset();
    // In the order of trial, so among equal fits the likelier scale stands.
    for (const double scale : scales_) {
        if (scale != 1.0 && std::abs(scale / refineFrom_.scale - 1.0) <= kRefineReach) {
            refineScales_.push_back(scale);
        }
    }
}

void PageScaleScan::RefineNext() {
    const double scale = refineScales_[refineIndex_];
    const Image& templ = resources_.Find(refineFrom_.rule->templateId);
    const Point near{refineFrom_.centre.x - static_cast<int>((templ.width() / 2 + 0.5) * scale),
                     refineFrom_.centre.y - static_cast<int>((templ.height() / 2 + 0.5) * scale)};
    // The centre is known to a pixel, rounded at each scale.
    std::optional<ScaledAnchor> fit =
        FitAnchorAtPhase(area_, templ, scale, near, phase_, kFitReach + 1);
    if (fit && fit->difference <= kLargestDifference &&
        (!refined_ || fit->difference < refined_->difference)) {
        fit->rule = refineFrom_.rule;
        refined_ = fit;
    }
    if (++phase_ == kPhases * kPhases) {
        phase_ = 0;
        ++refineIndex_;
    }
    if (refineIndex_ >= refineScales_.size()) {
        if (refined_) {
            best_ = refined_;
        }
        done_ = true;
    }
}

bool PageScaleScan::Continue(Clock::duration budget) {
    const Clock::time_point end = Clock::now() + budget;
    bool first = true;
    while (!done_ && (first || Clock::now() < end)) {
        first = false;
        if (refineIndex_ < refineScales_.size()) {
            RefineNext();
        } else if (!scaleStarted_) {
            StartScale();
        } else if (!unscaler_->Done()) {
            unscaler_->Continue(area_, unscaleRows_);
        } else if (jobIndex_ < jobs_.size()) {
            Job& job = jobs_[jobIndex_];
            SearchBand(job);
            if (job.done) {
                ++jobIndex_;
            }
        } else if (fitIndex_ < sightings_.size()) {
            FitNext();
        } else {
            scaleStarted_ = false;
            unscaler_.reset();
            if (best_ && Conclusive(*best_, IsCorner(*best_->rule))) {
                done_ = true;
            } else if (++scaleIndex_ >= scales_.size()) {
                StartRefine();
                done_ = refineScales_.empty();
            }
        }
    }
    return done_;
}

std::optional<ScaledAnchor> MeasurePageScale(const ResourceRegistry& resources, const Image& area,
                                             int scanStep, Size window,
                                             std::optional<double> displayScale) {
    PageScaleScan scan(resources, area, scanStep, window, displayScale);
    while (!scan.Continue(PageScaleScan::Clock::duration::max() / 2)) {
    }
    return scan.Result();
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
