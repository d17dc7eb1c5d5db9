#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The program keeps its text in UTF-8; Windows' wide calls and Unicode settings files hold
// UTF-16. Nothing is refused: a byte that is no part of valid UTF-8 stands for the unit of its
// own value (text written as Latin-1 keeps its meaning), and a lone surrogate unit travels as
// the three bytes its code would take, so any units, a file name with a lone surrogate
// included, come back exactly after a trip through UTF-8.
std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view units);

}  // namespace tessaly
