#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The program keeps its texts in UTF-8; the system's wide calls take UTF-16. Invalid input
// becomes the system's replacement characters rather than an error.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace tessaly
