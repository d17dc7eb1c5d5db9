#pragma once

#include <array>
#include <string_view>

namespace tessaly {

// Class-name parts of top-level windows that are never the game's browser: the shell, its
// tray, tool tips, dialogs, docks and the helper windows of common desktop programs. Matched
// case-sensitively anywhere in the class name, in this order.
extern const std::array<std::string_view, 40> kIgnoredWindowClasses;

bool HasIgnoredWindowClass(std::string_view className);

}  // namespace tessaly
