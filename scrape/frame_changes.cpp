#include "scrape/frame_changes.h"

#include <algorithm>
#include <cstring>

namespace tessaly {
namespace {

// Compared a block at a time, so that an unchanged stretch costs what memcmp costs.
constexpr std::size_t kBlockBytes = 64;

// The first and last differing byte of two rows of `bytes` bytes that are known to differ.
std::pair<std::size_t, std::size_t> DifferingBytes(const std::uint8_t* a, const std::uint8_t* b,
                                                   std::size_t bytes) {
    std::size_t first = 0;
    while (first + kBlockBytes <= bytes && std::memcmp(a + first, b + first, kBlockBytes) == 0) {
        first += kBlockBytes;
    }
    while (a[first] == b[first]) {
        ++first;
    }
    std::size_t end = bytes;
    while (end - first > kBlockBytes &&
           std::memcmp(a + end - kBlockBytes, b + end - kBlockBytes, kBlockBytes) == 0) {
        end -= kBlockBytes;
    }
    while (a[end - 1] == b[end - 1]) {
        --end;
    }
    return {first, end - 1};
}

// Whether two inclusive rectangles share a pixel. A rectangle with its edges the wrong way
// round holds no pixel of its own, but is taken as the span between its edges: never less.
bool Overlap(const Rect& a, const Rect& b) {
    const int aLeft = std::min(a.left, a.right);
    const int aRight = std::max(a.left, a.right);
    const int aTop = std::min(a.top, a.bottom);
    const int aBottom = std::max(a.top, a.bottom);
    return aLeft <= b.right && b.left <= aRight && aTop <= b.bottom && b.top <= aBottom;
}

}  // namespace

std::optional<std::vector<Rect>> ChangedAreas(const Image& before, const Image& after) {
    if (before.size() != after.size()) {
        return std::nullopt;
    }
    std::vector<Rect> areas;
    const std::size_t bytes = before.stride();
    std::optional<Rect> run;
    for (int y = 0; y < before.height(); ++y) {
        const std::uint8_t* a = before.row(y);
        const std::uint8_t* b = after.row(y);
        if (bytes == 0 || std::memcmp(a, b, bytes) == 0) {
            if (run) {
                areas.push_back(*run);
                run.reset();
            }
            continue;
        }
        const auto [first, last] = DifferingBytes(a, b, bytes);
        const int left = static_cast<int>(first / Image::kBytesPerPixel);
        const int right = static_cast<int>(last / Image::kBytesPerPixel);
        if (run) {
            run->left = std::min(run->left, left);
            run->right = std::max(run->right, right);
            run->bottom = y;
        } else {
            run = Rect{left, y, right, y};
        }
    }
    if (run) {
        areas.push_back(*run);
    }
    return areas;
}

void FrameChanges::Record(std::uint64_t frame, std::vector<Rect> changed) {
    Push({frame, true, std::move(changed)});
}

void FrameChanges::RecordUnknown(std::uint64_t frame) {
    Push({frame, false, {}});
}

void FrameChanges::Push(Step step) {
    // A number out of sequence breaks the chain: what came before cannot be followed to it.
    if (!steps_.empty() && step.frame != steps_.back().frame + 1) {
        steps_.clear();
    }
    steps_.push_back(std::move(step));
    if (steps_.size() > kHeldSteps) {
        steps_.pop_front();
    }
}

bool FrameChanges::Unchanged(std::uint64_t since, std::uint64_t now, const Rect& area) const {
    if (since == now) {
        return true;
    }
    if (since > now || steps_.empty() || steps_.front().frame > since + 1 ||
        steps_.back().frame < now) {
        return false;
    }
    for (const Step& step : steps_) {
        if (step.frame <= since || step.frame > now) {
            continue;
        }
        if (!step.known) {
            return false;
        }
        for (const Rect& changed : step.changed) {
            if (Overlap(area, changed)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tessaly
