#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// How a settings file stores its characters. Files written by the program are ANSI; a file
// that starts with the UTF-16LE byte-order mark is a Unicode file and stays one when written.
// A UTF-8 mark is not recognised: its bytes are simply part of the first line.
enum class ProfileEncoding { Ansi, Utf16Le };

// The text of a settings file as code units: one unit per byte of an ANSI file, one per
// UTF-16 unit of a Unicode file. Keeping the units as found lets every untouched line be
// written back exactly.
struct ProfileUnits {
    ProfileEncoding encoding = ProfileEncoding::Ansi;
    std::u16string units;
};

ProfileUnits DecodeProfileBytes(std::string_view bytes);
// An odd final byte of a Unicode file holds no character and is not written back.
std::string EncodeProfileUnits(const ProfileUnits& text);

// The program's text is narrow. In an ANSI file a byte maps to the unit of the same value, so
// whatever bytes the program holds (UTF-8 on Linux) are stored and read back exactly.
std::u16string WidenProfileText(std::string_view narrow);
// The inverse of WidenProfileText: a unit above 0xFF, which an ANSI file cannot hold, reads
// as '?'.
std::string NarrowProfileText(std::u16string_view units);

// In a Unicode file the program's text is UTF-8 (Utf16FromUtf8 and Utf8FromUtf16, lossless
// both ways), so every character the file can hold, those above U+00FF included, survives a
// read and the write that follows.
// The conversions the file's encoding calls for.
std::u16string ToProfileUnits(std::string_view text, ProfileEncoding encoding);
std::string FromProfileUnits(std::u16string_view units, ProfileEncoding encoding);

}  // namespace tessaly
