#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "base/image.h"

namespace tessaly {

// The program's pictures as wxWidgets sees them. An empty picture gives an invalid bitmap,
// which the drawing code skips.
wxImage ToWxImage(const Image& picture);
wxBitmap ToWxBitmap(const Image& picture);

// A picture built into the program by resource id, as a bitmap (invalid when there is none).
wxBitmap ResourceBitmap(int id);

}  // namespace tessaly
