#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/profile_encoding.h"

namespace tessaly {

// A settings file held as its lines, each with its own line end (CRLF, LF, CR or none on a
// last line), so that setting one value leaves every other byte as it was. Lookups follow the
// platform's profile reader: the first section of a name is the only one searched, the first
// key of a name in it wins, and lines before the first section can never be found.
class ProfileDocument {
  public:
    ProfileDocument() = default;
    static ProfileDocument Parse(std::string_view bytes);

    std::string Serialize() const;

    // The key's value, trimmed and without one pair of outer quotes; nothing when the section
    // or the key is missing. "k=" gives an empty text, not nothing.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    // As the platform writes a profile value: an existing key gets the new value in place (its
    // stored spelling kept), a new key goes after the last key of the first matching section,
    // a new section goes at the end. The value is stored exactly as given.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

  private:
    struct Line {
        std::u16string text;
        std::u16string ending;
    };
    // Lines [header, end) make up a section: its header up to the next section header.
    struct SectionSpan {
        std::size_t header = 0;
        std::size_t end = 0;
    };

    std::optional<SectionSpan> FindSection(std::u16string_view name) const;
    std::optional<std::size_t> FindKey(const SectionSpan& span, std::u16string_view name) const;
    void InsertLine(std::size_t index, std::u16string text);

    ProfileEncoding encoding_ = ProfileEncoding::Ansi;
    std::vector<Line> lines_;
};

}  // namespace tessaly
