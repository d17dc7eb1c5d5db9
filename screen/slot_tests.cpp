/*
 * Runs a slot test by trying its templates in order, through a template search memo when one is
 * given. It also narrows a slot's rectangle around a match.
 */
#include "screen/slot_tests.h"

#include "scrape/template_search.h"
#include "screen/template_search_memo.h"

namespace tessaly {

std::optional<Point> RunSlotTest(const FrameCapture& capture, WindowHandle window,
                                 const ResourceRegistry& resources, const SlotTest& test,
                                 const Rect& area, TemplateSearchMemo* memo) {
    const ColorTolerance tolerance{test.tolerance};
    for (const int templateId : test.templates) {
        // A zero is the empty second template and is never searched.
        if (templateId == 0) {
            continue;
        }
        if (memo) {
            if (const std::optional<Point> found = memo->Find(
                    capture, window, resources, templateId, area, test.percent, tolerance)) {
                return found;
            }
            // With a memo, a miss goes straight to the next template and never falls back to a
            // direct search.
            continue;
        }
        Point found;
        if (FindTemplateInArea(capture, window, resources, templateId, found, area, test.percent,
                               tolerance)) {
            return found;
        }
    }
    return std::nullopt;
}

Rect NarrowedSlot(const SlotTest& test, Point centre) {
    // value() throws std::bad_optional_access for a test that does not narrow. For example, centre
    // (100, 50) with offsets {-22, -16, 22, 18} gives {78, 34, 122, 68}.
    const Rect& by = test.narrowing.value();
    return {centre.x + by.left, centre.y + by.top, centre.x + by.right, centre.y + by.bottom};
}

}  // namespace tessaly
