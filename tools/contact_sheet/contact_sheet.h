#pragma once

#include <vector>

#include "base/image.h"
#include "pictures/pictures.h"

namespace tessaly {

// One picture showing all the given pictures enlarged `scale` times on a grey ground, each
// under its name, packed left to right in rows no wider than maxWidth (a picture wider than
// that gets a row of its own).
Image MakeContactSheet(const std::vector<NamedPicture>& pictures, int scale, int maxWidth);

}  // namespace tessaly
