#pragma once

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"

namespace tessaly {

// Template searches. A template pixel agrees with an image pixel when each of blue, green and
// red differs by at most the tolerance; every template pixel takes part. Placements are tried
// top row first, left to right, and the first that qualifies wins. The result is the centre of
// that placement, (left + width / 2, top + height / 2), ready to be clicked. `found` is written
// only when the search succeeds; an empty template, or one larger than the image, never matches.

// Every template pixel agrees.
bool MatchTemplate(const Image& image, const Image& templ, Point& found, ColorTolerance tolerance);
// The same with the template of the resource id; false when the registry has none.
bool MatchTemplate(const Image& image, const ResourceRegistry& resources, int resourceId,
                   Point& found, ColorTolerance tolerance);
// At most `percent` % of the template's pixels disagree (the allowance truncated, so 10 % of a
// 43 x 12 template allows 51 pixels); 0 % is MatchTemplate.
bool MatchTemplateLoose(const Image& image, const Image& templ, Point& found, int percent,
                        ColorTolerance tolerance);
// MatchTemplateLoose with the resource's template on an area (window coordinates, inclusive)
// of the window's current frame (FrameCapture::CaptureArea); `found` is in window
// coordinates. False when the template is missing, the area cannot be captured or nothing
// matches.
bool FindTemplateInArea(const FrameCapture& capture, WindowHandle window,
                        const ResourceRegistry& resources, int resourceId, Point& found,
                        const Rect& area, int percent, ColorTolerance tolerance);
// The resource's picture, or an empty picture when the registry has none.
const Image& LoadTemplateBitmap(const ResourceRegistry& resources, int resourceId);

}  // namespace tessaly
