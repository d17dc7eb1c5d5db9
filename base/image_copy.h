#pragma once

#include "base/image.h"

namespace tessaly {

// A copy of an inclusive rectangle of a picture. Parts of the rectangle outside the source are
// black, never read from outside it; an empty or inverted rectangle gives an empty picture.
Image CopyArea(const Image& source, const Rect& area);

}  // namespace tessaly
