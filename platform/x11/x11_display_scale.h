#pragma once

#include <optional>
#include <string_view>

namespace tessaly {

// The display scale the desktop asks programs to draw at, read from the X resource database's
// text (the RESOURCE_MANAGER property of the root window, as XResourceManagerString gives it):
// its "Xft.dpi" over the 96 dots per inch of scale 1. GNOME's fractional scaling and text size
// and KDE's scale set it (120 for 125 %, 144 for 150 %). Nothing where it is missing, not a
// number, or outside 48 to 480 dpi: no desktop sets such a value, so it is not a scale.
std::optional<double> DisplayScaleFromResources(std::string_view resources);

}  // namespace tessaly
