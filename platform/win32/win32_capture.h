#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// A copy of a rectangle of the screen (inclusive bounds, screen coordinates of the virtual
// desktop). The part of it outside every monitor is black; nothing when the screen cannot be
// read at all (a secure desktop is shown, the session is locked).
std::optional<Image> CaptureScreenArea(const Rect& area);

}  // namespace tessaly
