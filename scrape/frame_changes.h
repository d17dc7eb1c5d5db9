#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// Where two pictures of one size differ, as inclusive rectangles covering every differing
// pixel: one per run of consecutive differing rows, as wide as the run's differences reach.
// Empty when the pictures are equal; nothing when their sizes differ (no pixel corresponds).
std::optional<std::vector<Rect>> ChangedAreas(const Image& before, const Image& after);

// Which areas of a numbered sequence of frames changed from one number to the next, for the
// last few numbers. A question about a number it no longer holds, or about a step whose
// changes were not told, is answered "changed": cannot tell is never taken for unchanged.
class FrameChanges {
  public:
    // How many steps are held; older ones are forgotten.
    static constexpr std::size_t kHeldSteps = 64;

    // The frame numbered `frame` differs from the one before in these areas (inclusive).
    void Record(std::uint64_t frame, std::vector<Rect> changed);
    // The frame numbered `frame` may differ anywhere from the one before.
    void RecordUnknown(std::uint64_t frame);
    // Whether no pixel of the inclusive area changed in any step from frame `since` to frame
    // `now`. True when the numbers are equal.
    bool Unchanged(std::uint64_t since, std::uint64_t now, const Rect& area) const;

  private:
    struct Step {
        std::uint64_t frame = 0;
        bool known = false;
        std::vector<Rect> changed;
    };
    // Consecutive numbers, oldest first.
    std::deque<Step> steps_;

    void Push(Step step);
};

}  // namespace tessaly
