/*
 * Answers a template search from memory when an earlier search with the same window, template,
 * allowance, tolerance and area stands for a frame whose pixels there are unchanged; otherwise it
 * searches, then stores the answer in a bounded list.
 */
#include "screen/template_search_memo.h"

#include <algorithm>

#include "scrape/template_search.h"

namespace tessaly {

std::optional<Point> TemplateSearchMemo::Find(const FrameCapture& capture, WindowHandle window,
                                              const ResourceRegistry& resources, int templateId,
                                              const Rect& area, int percent,
                                              ColorTolerance tolerance) {
    const auto same = [&](const Entry& e) {
        return e.window == window && e.templateId == templateId && e.percent == percent &&
               e.tolerance == tolerance.value && e.area == area;
    };
    const auto entry = std::find_if(entries_.begin(), entries_.end(), same);
    // A matching entry whose area changed is not dropped here; it is overwritten in place below
    // and keeps its slot.
    if (entry != entries_.end() && capture.UnchangedSince(entry->frame, area)) {
        // Moved on to this frame, so that the question next time spans one step, not many.
        entry->frame = capture.FrameNumber();
        ++hits_;
        return entry->answer;
    }
    Point found;
    // Misses are remembered too: an empty answer is stored and later returned from memory like a
    // found point.
    std::optional<Point> answer;
    if (FindTemplateInArea(capture, window, resources, templateId, found, area, percent,
                           tolerance)) {
        answer = found;
    }
    const Entry fresh{window, templateId, percent, tolerance.value, area, capture.FrameNumber(),
                      answer};
    if (entry != entries_.end()) {
        *entry = fresh;
    } else {
        // Eviction takes the front, the earliest appended entry; refreshing an entry in place does
        // not move it back.
        if (entries_.size() == kMaxEntries) {
            entries_.erase(entries_.begin());
        }
        entries_.push_back(fresh);
    }
    return answer;
}

}  // namespace tessaly
