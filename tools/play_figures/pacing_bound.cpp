#include "pacing_bound.h"

#include <cstddef>

namespace tessaly {

namespace {

constexpr std::uint32_t kFirstStep = 500;
constexpr std::uint32_t kPauseUnit = 301;
// Shortest hold (8 ms) and the cursor's return 20 ms after the release.
constexpr std::uint32_t kClick = 8 + 20;
// Pre-press 50, two waypoints and the overshoot at 50 each, the settle 100, the shortest hold
// 58 and the cursor's return 150 ms after the release.
constexpr std::uint32_t kDrag = 50 + 3 * 50 + 100 + 58 + 150;
// Out, 50 ms, back; then the wait for the game to drop the icon's hover look.
constexpr std::uint32_t kHover = 50 + 500;
constexpr std::uint32_t kHoverGap = 50;

bool IsMove(const FakeInputRecord& r) {
    return r.kind == FakeInputRecord::Kind::Mouse && (r.mouse.flags & mouse_flags::kMove) != 0;
}
bool Has(const FakeInputRecord& r, std::uint32_t flag) {
    return r.kind == FakeInputRecord::Kind::Mouse && (r.mouse.flags & flag) != 0;
}

}  // namespace

ActionCount CountActions(std::span<const FakeInputRecord> log) {
    ActionCount count;
    bool pressed = false;
    bool movedWhilePressed = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const FakeInputRecord& r = log[i];
        if (Has(r, mouse_flags::kLeftDown)) {
            pressed = true;
            movedWhilePressed = false;
        } else if (Has(r, mouse_flags::kLeftUp) && pressed) {
            pressed = false;
            ++(movedWhilePressed ? count.drags : count.clicks);
        } else if (IsMove(r)) {
            if (pressed) {
                movedWhilePressed = true;
            } else if (i + 1 < log.size() && IsMove(log[i + 1]) &&
                       log[i + 1].tick - r.tick == kHoverGap) {
                ++count.hovers;
            }
        }
    }
    return count;
}

std::uint32_t PacingBound(const ActionCount& count, int playSpeed) {
    const int actions = count.Actions();
    if (actions == 0) {
        return 0;
    }
    const auto pauses = static_cast<std::uint32_t>(actions - 1);
    return kFirstStep + pauses * static_cast<std::uint32_t>(playSpeed) * kPauseUnit +
           static_cast<std::uint32_t>(count.clicks) * kClick +
           static_cast<std::uint32_t>(count.drags) * kDrag +
           static_cast<std::uint32_t>(count.hovers) * kHover;
}

}  // namespace tessaly
