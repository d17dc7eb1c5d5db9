#include "platform/win32/win32_text.h"

#include "base/utf16.h"

namespace tessaly {

// wchar_t is Windows' UTF-16 unit; the conversion itself is written once, on char16_t.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::string Utf8FromWide(std::wstring_view text) {
    return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring WideFromUtf8(std::string_view text) {
    const std::u16string units = Utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

}  // namespace tessaly
