#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The program's UTF-8 for the wide-character calls of Windows and back, by the program's one
// conversion (base/utf16.h): nothing is refused, and wide text survives the trip through UTF-8
// exactly, lone surrogates included.
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

}  // namespace tessaly
