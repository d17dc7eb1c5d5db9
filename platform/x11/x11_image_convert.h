#pragma once

#include <X11/Xlib.h>

#include "base/image.h"

namespace tessaly {

// Copies a server picture (ZPixmap, any true-colour layout) into a 24-bit Image at the given
// position. The caller keeps the copy inside the target.
void CopyXImage(const XImage& source, Image& target, int targetX, int targetY);

}  // namespace tessaly
