#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The core speaks UTF-8; the wide-character calls of Windows speak UTF-16. An ill-formed
// sequence (a lone surrogate in a title) becomes U+FFFD rather than ending the conversion.
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

}  // namespace tessaly
