#include "app/cycle_adapters.h"

#include "input/window_helpers.h"

namespace tessaly {

bool DesktopPointer::PrimaryButtonDown() const {
    return IsMouseButtonDown(desktop_, false);
}

bool DesktopPointer::AutoPlayButtonAt(Point screenPoint) const {
    return autoPlayButton_ != kNoWindow && desktop_.WindowFromPoint(screenPoint) == autoPlayButton_;
}

}  // namespace tessaly
