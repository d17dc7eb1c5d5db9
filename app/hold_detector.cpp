#include "app/hold_detector.h"

namespace tessaly {

bool HoldDetector::Check(const CyclePointer& pointer, bool autoPlayOn, std::uint32_t now) {
    if (!lastMoveTick_) {
        lastMoveTick_ = now;
    }
    if (!autoPlayOn || !pointer.PrimaryButtonDown()) {
        lastMoveTick_ = now;
        return false;
    }
    const Point cursor = pointer.CursorPos();
    if (PointDistance(cursor.x, cursor.y, lastPoint_.x, lastPoint_.y) > kStillDistance) {
        lastPoint_ = cursor;
        lastMoveTick_ = now;
    }
    // Unsigned difference: the tick counter wraps.
    if (now - *lastMoveTick_ < kHoldMilliseconds) {
        return false;
    }
    // The cursor is read again: the hand may have moved onto the button since.
    return !pointer.AutoPlayButtonAt(pointer.CursorPos());
}

}  // namespace tessaly
