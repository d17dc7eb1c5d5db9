#include "config/profile_encoding.h"

#include "base/utf16.h"

namespace tessaly {

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

}  // namespace

ProfileUnits DecodeProfileBytes(std::string_view bytes) {
    ProfileUnits text;
    if (bytes.starts_with(kUtf16LeMark)) {
        text.encoding = ProfileEncoding::Utf16Le;
        bytes.remove_prefix(kUtf16LeMark.size());
        text.units.reserve(bytes.size() / 2);
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto low = static_cast<unsigned char>(bytes[i]);
            const auto high = static_cast<unsigned char>(bytes[i + 1]);
            text.units.push_back(static_cast<char16_t>(low | (high << 8)));
        }
        return text;
    }
    text.units = WidenProfileText(bytes);
    return text;
}

std::string EncodeProfileUnits(const ProfileUnits& text) {
    std::string bytes;
    if (text.encoding == ProfileEncoding::Ansi) {
        bytes.reserve(text.units.size());
        for (const char16_t unit : text.units) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
        }
        return bytes;
    }
    bytes.reserve(kUtf16LeMark.size() + 2 * text.units.size());
    bytes.append(kUtf16LeMark);
    for (const char16_t unit : text.units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::u16string WidenProfileText(std::string_view narrow) {
    std::u16string units;
    units.reserve(narrow.size());
    for (const char c : narrow) {
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
    return units;
}

std::string NarrowProfileText(std::u16string_view units) {
    std::string narrow;
    narrow.reserve(units.size());
    for (const char16_t unit : units) {
        narrow.push_back(unit <= 0xFF ? static_cast<char>(unit) : '?');
    }
    return narrow;
}

std::u16string ToProfileUnits(std::string_view text, ProfileEncoding encoding) {
    return encoding == ProfileEncoding::Utf16Le ? Utf16FromUtf8(text) : WidenProfileText(text);
}

std::string FromProfileUnits(std::u16string_view units, ProfileEncoding encoding) {
    return encoding == ProfileEncoding::Utf16Le ? Utf8FromUtf16(units) : NarrowProfileText(units);
}

}  // namespace tessaly
