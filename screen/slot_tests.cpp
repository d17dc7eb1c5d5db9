#include "screen/slot_tests.h"

#include "scrape/template_search.h"

namespace tessaly {

std::optional<Point> RunSlotTest(const FrameCapture& capture, WindowHandle window,
                                 const ResourceRegistry& resources, const SlotTest& test,
                                 const Rect& area) {
    for (const int templateId : test.templates) {
        Point found;
        if (templateId != 0 &&
            FindTemplateInArea(capture, window, resources, templateId, found, area, test.percent,
                               ColorTolerance{test.tolerance})) {
            return found;
        }
    }
    return std::nullopt;
}

Rect NarrowedSlot(const SlotTest& test, Point centre) {
    const Rect& by = test.narrowing.value();
    return {centre.x + by.left, centre.y + by.top, centre.x + by.right, centre.y + by.bottom};
}

}  // namespace tessaly
