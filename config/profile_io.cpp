#include "config/profile_io.h"

#include <optional>
#include <utility>

#include "config/atomic_file.h"
#include "config/profile_document.h"
#include "config/profile_line.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadValue(const fs::path& file, std::string_view section,
                                     std::string_view key) {
    const std::optional<std::string> content = ReadWholeFile(file);
    if (!content) {
        return std::nullopt;
    }
    return ProfileDocument::Parse(*content).FindValue(section, key);
}

}  // namespace

std::string ReadProfileString(const fs::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue) {
    std::string value =
        ReadValue(file, section, key).value_or(std::string(TrimTrailingSpaces(defaultValue)));
    if (value.size() > kProfileStringLimit) {
        value.resize(kProfileStringLimit);
    }
    return value;
}

std::int32_t ReadProfileInt(const fs::path& file, std::string_view section, std::string_view key,
                            std::int32_t defaultValue) {
    return ParseProfileInt(ReadProfileString(file, section, key, ""), defaultValue);
}

std::int32_t ParseProfileInt(std::string_view value, std::int32_t defaultValue) {
    if (value.empty()) {
        return defaultValue;
    }
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t' || value[i] == '\v')) {
        ++i;
    }
    const bool negative = i < value.size() && value[i] == '-';
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        ++i;
    }
    std::uint32_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(value[i] - '0');
    }
    if (negative) {
        magnitude = 0u - magnitude;
    }
    return static_cast<std::int32_t>(magnitude);
}

bool WriteProfileString(const fs::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
    const ProfileValue one{section, key, value};
    return WriteProfileStrings(file, std::span(&one, 1));
}

bool WriteProfileStrings(const fs::path& file, std::span<const ProfileValue> values) {
    std::error_code error;
    std::string content;
    if (fs::exists(file, error)) {
        std::optional<std::string> existing = ReadWholeFile(file);
        if (!existing) {
            return false;
        }
        content = std::move(*existing);
    } else if (error) {
        return false;
    }
    ProfileDocument document = ProfileDocument::Parse(content);
    for (const ProfileValue& value : values) {
        document.SetValue(value.section, value.key, value.value);
    }
    return ReplaceFileAtomically(file, document.Serialize());
}

}  // namespace tessaly
