#include "scrape/template_search.h"

#include <optional>

#include "scrape/template_match_scan.h"

namespace tessaly {
namespace {

// How many template pixels may disagree at a loose match: the percentage of the template's
// area, worked out in single precision and truncated, because the searches' percentages were
// tuned against exactly that arithmetic (10 % of 43 × 12 pixels allows 51). Values beyond the
// area or below -1 are pinned there before the conversion; that changes no outcome.
int DisagreementAllowance(int percent, int area) {
    const float allowed = static_cast<float>(percent) / 100.0f * static_cast<float>(area);
    if (allowed >= static_cast<float>(area)) {
        return area;
    }
    if (allowed <= -1.0f) {
        return -1;
    }
    return static_cast<int>(allowed);
}

// The result of a search is the centre of the matching placement, ready to be clicked.
bool ReportCentre(const std::optional<Point>& corner, const Image& templ, Point& found) {
    if (!corner) {
        return false;
    }
    found = {corner->x + templ.width() / 2, corner->y + templ.height() / 2};
    return true;
}

}  // namespace

bool MatchTemplate(const Image& image, const Image& templ, Point& found, ColorTolerance tolerance) {
    return ReportCentre(FirstPlacementWithin(image, templ, 0, tolerance.value), templ, found);
}

bool MatchTemplate(const Image& image, const ResourceRegistry& resources, int resourceId,
                   Point& found, ColorTolerance tolerance) {
    return MatchTemplate(image, LoadTemplateBitmap(resources, resourceId), found, tolerance);
}

bool MatchTemplateLoose(const Image& image, const Image& templ, Point& found, int percent,
                        ColorTolerance tolerance) {
    const int allowance = DisagreementAllowance(percent, templ.width() * templ.height());
    return ReportCentre(FirstPlacementWithin(image, templ, allowance, tolerance.value), templ,
                        found);
}

bool FindTemplateInArea(const FrameCapture& capture, WindowHandle window,
                        const ResourceRegistry& resources, int resourceId, Point& found,
                        const Rect& area, int percent, ColorTolerance tolerance) {
    const Image& templ = LoadTemplateBitmap(resources, resourceId);
    if (templ.empty()) {
        return false;
    }
    const std::optional<Image> picture = capture.CaptureArea(window, area);
    Point inArea;
    if (!picture || !MatchTemplateLoose(*picture, templ, inArea, percent, tolerance)) {
        return false;
    }
    found = {inArea.x + area.left, inArea.y + area.top};
    return true;
}

const Image& LoadTemplateBitmap(const ResourceRegistry& resources, int resourceId) {
    return resources.Find(resourceId);
}

}  // namespace tessaly
