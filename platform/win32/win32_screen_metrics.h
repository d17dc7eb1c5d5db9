#pragma once

#include "base/geometry.h"

namespace tessaly {

// The virtual desktop: the rectangle around all monitors, in screen coordinates (inclusive). It
// may begin left of or above the primary screen's origin.
Rect VirtualDesktopRect();

}  // namespace tessaly
