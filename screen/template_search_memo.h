#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/resource_registry.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/color_match.h"

namespace tessaly {

// Remembers the answers of template searches in areas of the frame. A search's answer is a
// function of the pixels of its area, the template, the tolerance and the allowance: run again
// on the same area of a frame whose pixels there did not change (FrameCapture::UnchangedSince),
// it gives the same answer, which is then taken from here. Only for areas served from the
// frame, never the desktop window's live ones.
class TemplateSearchMemo {
  public:
    // FindTemplateInArea's answer: the match centre in window coordinates, or nothing.
    std::optional<Point> Find(const FrameCapture& capture, WindowHandle window,
                              const ResourceRegistry& resources, int templateId, const Rect& area,
                              int percent, ColorTolerance tolerance);
    void Forget() { entries_.clear(); }
    // Answers taken from memory since the object was made.
    std::uint64_t Hits() const { return hits_; }

  private:
    struct Entry {
        WindowHandle window;
        int templateId;
        int percent;
        int tolerance;
        Rect area;
        std::uint64_t frame;  // the answer stands for this frame
        std::optional<Point> answer;
    };
    // More than one read searches; the oldest goes first.
    static constexpr std::size_t kMaxEntries = 128;

    std::vector<Entry> entries_;
    std::uint64_t hits_ = 0;
};

}  // namespace tessaly
