#pragma once

#include "base/image.h"
#include "base/resource_registry.h"

namespace tessaly {

// The bitmap resources built into the program (templates, skin, button faces, pointer), by
// numeric id. They are decoded from the embedded BMP files on first use, once, safely from any
// thread; the registry lives until the process ends.
const ResourceRegistry& ProgramResources();

// A program icon (128, 133, 134) at a size it is drawn in (16, 32 or 48 pixels), or null.
const Image* ProgramIcon(int id, int size);

}  // namespace tessaly
