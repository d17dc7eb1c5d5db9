#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The grammar of one line of a settings file, as the platform's profile reader sees it.
enum class ProfileLineKind {
    Blank,    // nothing but blanks
    Comment,  // first non-blank character is ';' ('#' is not a comment)
    Section,  // "[name]"; text after the closing bracket is ignored
    Key,      // "name=value"; the value is everything after the first '='
    Text,     // anything else, e.g. a word without '=': it can never be looked up
};

// Views into the line that was parsed. Names and values come trimmed of blanks; the value
// keeps its quotes (see StripOuterQuotes).
struct ProfileLineParts {
    ProfileLineKind kind = ProfileLineKind::Blank;
    std::u16string_view name;
    std::u16string_view value;
};

ProfileLineParts ParseProfileLine(std::u16string_view line);

// Space, tab and vertical tab: what the reader trims from lines, names and values.
std::u16string_view TrimProfileBlanks(std::u16string_view text);

// Names given by the program lose only their spaces, not tabs.
std::string_view TrimSpaces(std::string_view text);
std::string_view TrimTrailingSpaces(std::string_view text);

// One outer pair of matching quotes (' or ") is dropped; a lone or mismatched quote stays.
std::u16string_view StripOuterQuotes(std::u16string_view value);

// Section and key names match with A-Z folded; other characters must be equal.
bool ProfileNamesEqual(std::u16string_view a, std::u16string_view b);

}  // namespace tessaly
