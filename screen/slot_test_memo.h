#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/resource_registry.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "screen/slot_tests.h"

namespace tessaly {

// Remembers the answers of slot tests. A test's answer is a function of the pixels of its area
// in the frame, its templates, tolerance and allowance: run again on the same area of a frame
// whose pixels there did not change (FrameCapture::UnchangedSince), it gives the same answer,
// which is then taken from here. Only for areas served from the frame, never the desktop
// window's live ones.
class SlotTestMemo {
  public:
    // RunSlotTest's answer.
    std::optional<Point> Run(const FrameCapture& capture, WindowHandle window,
                             const ResourceRegistry& resources, const SlotTest& test,
                             const Rect& area);
    void Forget() { entries_.clear(); }
    // Answers taken from memory since the object was made.
    std::uint64_t Hits() const { return hits_; }

  private:
    struct Entry {
        WindowHandle window;
        std::array<int, 2> templates;
        int tolerance;
        int percent;
        Rect area;
        std::uint64_t frame;  // the answer stands for this frame
        std::optional<Point> answer;
    };
    // More than the reader runs in one read; the oldest goes first.
    static constexpr std::size_t kMaxEntries = 64;

    std::vector<Entry> entries_;
    std::uint64_t hits_ = 0;
};

}  // namespace tessaly
