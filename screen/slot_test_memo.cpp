/*
 * Caches slot test answers by window, templates, tolerance, allowance and area. An answer is
 * reused while the capture reports that area unchanged since the entry's frame. Otherwise the test
 * runs again and its entry is replaced, or a new one is appended.
 */
#include "screen/slot_test_memo.h"

#include <algorithm>

namespace tessaly {

std::optional<Point> SlotTestMemo::Run(const FrameCapture& capture, WindowHandle window,
                                       const ResourceRegistry& resources, const SlotTest& test,
                                       const Rect& area) {
    const auto same = [&](const Entry& e) {
        return e.window == window && e.templates == test.templates &&
               e.tolerance == test.tolerance && e.percent == test.percent && e.area == area;
    };
    const auto entry = std::find_if(entries_.begin(), entries_.end(), same);
    // A matching entry on a changed area is rerun and overwritten in place rather than duplicated.
    if (entry != entries_.end() && capture.UnchangedSince(entry->frame, area)) {
        // Moved on to this frame, so that the question next time spans one step, not many.
        entry->frame = capture.FrameNumber();
        ++hits_;
        return entry->answer;
    }
    const std::optional<Point> answer = RunSlotTest(capture, window, resources, test, area);
    const Entry fresh{window, test.templates,        test.tolerance, test.percent,
                      area,   capture.FrameNumber(), answer};
    if (entry != entries_.end()) {
        *entry = fresh;
    } else {
        // When the cache is full, the front entry, the oldest added, is erased before appending,
        // so the size never exceeds kMaxEntries.
        if (entries_.size() == kMaxEntries) {
            entries_.erase(entries_.begin());
        }
        entries_.push_back(fresh);
    }
    return answer;
}

}  // namespace tessaly
