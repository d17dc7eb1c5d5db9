#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "base/image.h"
#include "base/resource_registry.h"

namespace tessaly {

// The program's pictures as wxWidgets sees them. An empty picture gives an invalid bitmap,
// which the drawing code skips.
wxImage ToWxImage(const Image& picture);
wxBitmap ToWxBitmap(const Image& picture);

// A picture of the program by resource id, as a bitmap (invalid when there is none): from the
// built-in pictures, or from those set by UseResourcePictures.
wxBitmap ResourceBitmap(int id);
// Where ResourceBitmap takes its pictures from from now on; set once at start, before the first
// window, with the user's overrides in place. The registry must outlive every window.
void UseResourcePictures(const ResourceRegistry& pictures);

}  // namespace tessaly
