#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tessaly {

// The profile reads and write of the platform, on a file that is read afresh each time.

// A value is read into a buffer of 32,767 characters, terminator included.
inline constexpr std::size_t kProfileStringLimit = 32766;

// The value of the key, or the default (trailing spaces removed) when the file, the section or
// the key is missing; either is cut to kProfileStringLimit characters.
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

// The value read as text and then as a decimal integer (see ParseProfileInt); the default when
// the file, the section or the key is missing.
std::int32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section,
                            std::string_view key, std::int32_t defaultValue);

// An empty value gives the default. Otherwise: leading blanks skipped, one optional sign, then
// decimal digits up to the first other character, wrapping modulo 2^32; no digits give 0.
std::int32_t ParseProfileInt(std::string_view value, std::int32_t defaultValue);

// Sets the key in the file, creating the file if needed (but not its folder). False when the
// file could not be written; it is then left as it was.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

// One key's new value in a write of several.
struct ProfileValue {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// Sets every key, in order, as WriteProfileString does, with one replacement of the file: all
// of them reach it, or none does and the file is left as it was (false).
bool WriteProfileStrings(const std::filesystem::path& file, std::span<const ProfileValue> values);

}  // namespace tessaly
