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

// The program works with narrow (ANSI) text. A byte maps to the unit of the same value, which
// is exact for ASCII and the Latin-1 range; a unit above 0xFF reads as '?'.
std::u16string WidenProfileText(std::string_view narrow);
std::string NarrowProfileText(std::u16string_view units);

}  // namespace tessaly
