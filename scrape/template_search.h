#pragma once

#include "base/geometry.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"
#include "base/image.h"
#include "base/resource_registry.h"

namespace tessaly {

bool MatchTemplate(const Image& image, const Image& templ, Point& found, ColorTolerance tolerance);
bool MatchTemplate(const Image& image, const ResourceRegistry& resources, int resourceId,
                   Point& found, ColorTolerance tolerance);
bool MatchTemplateLoose(const Image& image, const Image& templ, Point& found, int percent,
                        ColorTolerance tolerance);
bool FindTemplateInArea(const FrameCapture& capture, WindowHandle window,
                        const ResourceRegistry& resources, int resourceId, Point& found,
                        const Rect& area, int percent, ColorTolerance tolerance);
const Image& LoadTemplateBitmap(const ResourceRegistry& resources, int resourceId);

}  // namespace tessaly
