/*
 * Builds the program's pictures and glyph table from the built-in ones, replacing them with files
 * found in an override folder. LoadProgramPictures lists the folder, sorts the entries by path and
 * hands each to FolderReader. FolderReader accepts <id>.bmp files matching a built-in picture's
 * size, and a glyph-table file that parses and passes IsUsableGlyphTable. Anything else becomes a
 * refusal with its reason rather than stopping the load. The overload without a registry uses the
 * program's own resources and writes refusals and a summary to the diagnostic log.
 */
#include "overrides/picture_overrides.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "base/bmp_file.h"
#include "diagnostics/diagnostic_log.h"
#include "res/program_resources.h"
#include "scrape/glyph_table.h"
#include "scrape/text_recog.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Resource ids are 16-bit numbers; a longer name is no id even before it is parsed.
constexpr std::size_t kLongestIdName = 5;
// CheckEntry accepts this character code besides the range kLowestCharacterCode to -1.
constexpr std::int32_t kZeroCode = -9999;
constexpr std::int32_t kLowestCharacterCode = -127;

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Only 1 to 5 ASCII digits pass, so from_chars cannot fail or overflow an int: "0042" gives 42,
// "65536" passes as 65536 and is left to the registry lookup, "7a" is refused.
std::optional<int> IdOfName(const std::string& stem) {
    if (stem.empty() || stem.size() > kLongestIdName ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int id = 0;
    std::from_chars(stem.data(), stem.data() + stem.size(), id);
    return id;
}

// Lowering makes ".BMP" and ".Bmp" count as ".bmp".
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The file's bytes, or why not. The size is checked before anything is read, so a huge file
// costs nothing.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(const fs::path& path, std::string& why) {
    std::error_code error;
    // file_size fails for a missing file or one the system cannot size, and the system's message
    // goes into the reason.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        why = "cannot read the file (" + error.message() + ")";
        return std::nullopt;
    }
    if (size > kLargestOverrideFile) {
        why = "file is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // A file that shrank between sizing and reading fails the read rather than yielding fewer
    // bytes; a file that grew yields only its first `size` bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()))) {
        why = "cannot read the file";
        return std::nullopt;
    }
    return bytes;
}

// Sorts one folder entry into a picture, the glyph table or a refusal, writing each result
// straight into the ProgramPictures being built.
class FolderReader {
  public:
    FolderReader(const ResourceRegistry& builtIn, ProgramPictures& out)
        : builtIn_(builtIn), out_(out) {}

    void Read(const fs::path& file) {
        const std::string name = file.filename().string();
        std::error_code error;
        // Checked first, so a folder or an entry the system cannot inspect is refused as not a
        // file, even when it is named like an override.
        if (!fs::is_regular_file(file, error)) {
            Refuse(name, -1, "not a file");
        } else if (name == kGlyphTableFileName) {
            ReadGlyphTable(file, name);
        } else if (Lowered(file.extension().string()) != ".bmp") {
            Refuse(
                name, -1,
                "not an override (expected <id>.bmp or " + std::string(kGlyphTableFileName) + ")");
        } else {
            ReadPicture(file, name);
        }
    }

    // Id -1 marks a refusal that belongs to no picture.
    void Refuse(const std::string& name, int id, std::string reason) {
        out_.refusals.push_back({.file = name, .id = id, .reason = std::move(reason)});
    }

  private:
    void ReadPicture(const fs::path& file, const std::string& name) {
        const std::optional<int> id = IdOfName(file.stem().string());
        if (!id) {
            Refuse(name, -1, "name is not a resource id");
            return;
        }
        // Only ids already in the built-in registry can be replaced; an override cannot add a
        // picture.
        if (!builtIn_.Contains(*id)) {
            Refuse(name, *id, "no built-in picture has id " + std::to_string(*id));
            return;
        }
        std::string why;
        const std::optional<std::vector<std::uint8_t>> bytes = ReadSmallFile(file, why);
        if (!bytes) {
            Refuse(name, *id, why);
            return;
        }
        std::optional<Image> picture = DecodeBmp(*bytes, &why);
        if (!picture) {
            Refuse(name, *id, why);
            return;
        }
        const Image& original = builtIn_.Find(*id);
        // Width and height must both equal those of the built-in picture.
        if (picture->width() != original.width() || picture->height() != original.height()) {
            // Short enough that the diagnostic log keeps it whole.
            Refuse(name, *id,
                   "size " + SizeText(picture->width(), picture->height()) +
                       " is not the built-in " + SizeText(original.width(), original.height()));
            return;
        }
        out_.pictures.Add(*id, std::move(*picture));
        // Files such as 42.bmp and 042.bmp give the same id, so an id can be pushed twice;
        // LoadProgramPictures removes the duplicates.
        out_.replacedIds.push_back(*id);
    }

    void ReadGlyphTable(const fs::path& file, const std::string& name) {
        std::string why;
        const std::optional<std::vector<std::uint8_t>> bytes = ReadSmallFile(file, why);
        std::vector<std::int32_t> table;
        // Reading, parsing and checking share one reason string, so the refusal carries the
        // message of the step that failed. A failed table leaves the built-in one in place.
        if (!bytes ||
            !ParseGlyphTableText(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                table, &why) ||
            !IsUsableGlyphTable(table, &why)) {
            Refuse(name, -1, why);
            return;
        }
        out_.glyphTable = std::move(table);
        out_.glyphTableReplaced = true;
    }

    const ResourceRegistry& builtIn_;
    ProgramPictures& out_;
};

// Checks one entry from `pos`, moving past it.
bool CheckEntry(std::span<const std::int32_t> table, std::size_t& pos, std::string& why) {
    // An entry is rows of positive run lengths, each row closed by a 0, then one negative
    // character code. For example, 3, 2, 0, 4, 0, -20 is two rows and the code -20, and pos ends
    // on the value after -20.
    std::size_t rows = 0;
    std::size_t runs = 0;
    for (; pos < table.size(); ++pos) {
        const std::int32_t value = table[pos];
        // Meeting the end marker inside an entry means the entry never reached its character code.
        if (value == kGlyphSectionEnd) {
            why = "a glyph is cut off by the end marker";
            return false;
        }
        if (value > kGlyphSectionEnd) {
            why = "run " + std::to_string(value) + " is longer than any glyph";
            return false;
        }
        if (value > 0) {
            ++runs;
        } else if (value == 0) {
            ++rows;
            runs = 0;
        } else {
            // A code must follow a row's closing 0 and at least one row: both 3, -20 and a bare
            // -20 are refused.
            if (runs != 0 || rows == 0) {
                why = "a glyph's last row has no closing 0";
                return false;
            }
            // Codes from -127 to -1 and kZeroCode pass; -200 fails.
            if (value != kZeroCode && value < kLowestCharacterCode) {
                why = "character code " + std::to_string(value) + " stands for no character";
                return false;
            }
            // Leaves pos just past the code, where the caller expects the next entry or the end
            // marker.
            ++pos;
            return true;
        }
    }
    why = "the last glyph has no character code";
    return false;
}

}  // namespace

ProgramPictures LoadProgramPictures(const fs::path& folder, const ResourceRegistry& builtIn,
                                    std::span<const std::int32_t> builtInGlyphTable) {
    // Starts from copies of the built-in pictures and table, so every early return still yields a
    // complete set.
    ProgramPictures result{.pictures = builtIn,
                           .glyphTable = {builtInGlyphTable.begin(), builtInGlyphTable.end()}};
    FolderReader reader(builtIn, result);
    std::error_code error;
    // A missing folder is no error: the built-ins come back with no refusal.
    if (!fs::exists(folder, error)) {
        return result;
    }
    if (!fs::is_directory(folder, error)) {
        reader.Refuse(folder.filename().string(), -1, "not a folder");
        return result;
    }
    std::vector<fs::path> files;
    // Listing stops at the first error; the entries gathered so far are then dropped and nothing
    // is overridden.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        files.push_back(it->path());
    }
    if (error) {
        reader.Refuse(folder.filename().string(), -1,
                      "cannot list the folder (" + error.message() + ")");
        return result;
    }
    // Sorted paths make the outcome independent of the system's listing order: of 042.bmp and
    // 42.bmp, 42.bmp is read last.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        reader.Read(file);
    }
    // Sorted and deduplicated so each replaced id is listed once.
    std::sort(result.replacedIds.begin(), result.replacedIds.end());
    result.replacedIds.erase(std::unique(result.replacedIds.begin(), result.replacedIds.end()),
                             result.replacedIds.end());
    return result;
}

ProgramPictures LoadProgramPictures(const fs::path& folder) {
    // Each refusal is logged with its id, -1 for those tied to no picture, followed by one summary
    // when anything was replaced.
    ProgramPictures result = LoadProgramPictures(folder, ProgramResources(), GlyphTable());
    for (const OverrideRefusal& refusal : result.refusals) {
        Diagnostics().Record(DiagnosticEvent::PictureRefused, {refusal.id}, refusal.Message());
    }
    if (!result.replacedIds.empty() || result.glyphTableReplaced) {
        Diagnostics().Record(DiagnosticEvent::PicturesReplaced,
                             {static_cast<std::int64_t>(result.replacedIds.size()),
                              result.glyphTableReplaced ? 1 : 0});
    }
    return result;
}

// Each section is a font id above 2000, a threshold of 1 to 100, a 0, one or more entries and the
// end marker 2000. Sections follow each other to the end of the table, and one of them must be for
// kScoreFont. For example, 2001, 50, 0, 3, 0, -20, 2000 is a well-formed section with one glyph.
bool IsUsableGlyphTable(std::span<const std::int32_t> table, std::string* why) {
    std::string reason;
    const auto fail = [&](std::string text) {
        if (why != nullptr) {
            *why = std::move(text);
        }
        return false;
    };
    bool scoreFont = false;
    std::size_t pos = 0;
    if (table.empty()) {
        return fail("the glyph table is empty");
    }
    while (pos < table.size()) {
        const std::int32_t font = table[pos];
        // Font ids lie above every run length and the end marker, so the reader's search for
        // the first value equal to a font id cannot land inside another section.
        if (font <= kGlyphSectionEnd) {
            return fail("value " + std::to_string(font) + " at position " + std::to_string(pos) +
                        " is no font id (above 2000)");
        }
        const std::string section = "font " + std::to_string(font) + ": ";
        // Fewer than three values left means the header is cut off; the subtraction cannot wrap
        // because pos is below the size here.
        if (table.size() - pos < 3) {
            return fail(section + "its header is cut off");
        }
        if (table[pos + 1] < 1 || table[pos + 1] > 100) {
            return fail(section + "threshold " + std::to_string(table[pos + 1]) +
                        " is not 1 to 100");
        }
        if (table[pos + 2] != 0) {
            return fail(section + "the third header value is not 0");
        }
        pos += 3;
        int entries = 0;
        // CheckEntry moves pos itself, so this loop only counts the entries up to the end marker.
        while (pos < table.size() && table[pos] != kGlyphSectionEnd) {
            if (!CheckEntry(table, pos, reason)) {
                return fail(section + "glyph " + std::to_string(entries + 1) + ": " + reason);
            }
            ++entries;
        }
        // Running out of values before a 2000 fails even when every entry was whole.
        if (pos >= table.size()) {
            return fail(section + "no end marker 2000");
        }
        ++pos;
        if (entries == 0) {
            return fail(section + "no glyphs");
        }
        scoreFont = scoreFont || font == kScoreFont;
    }
    if (!scoreFont) {
        return fail("no section for font " + std::to_string(kScoreFont) + " (the score digits)");
    }
    return true;
}

// Numbers may be separated by any mix and count of commas, spaces, tabs and line ends, and "#"
// starts a comment running to the end of the line. On failure values is emptied, so a caller never
// sees a partial table.
bool ParseGlyphTableText(std::string_view text, std::vector<std::int32_t>& values,
                         std::string* why) {
    values.clear();
    int line = 1;
    std::size_t pos = 0;
    const auto separator = [](char c) {
        return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (pos < text.size()) {
        const char c = text[pos];
        // Lines are counted as newlines are passed, so an error message names the line where the
        // bad token starts.
        if (c == '\n') {
            ++line;
        }
        if (separator(c)) {
            ++pos;
            continue;
        }
        if (c == '#') {
            // Jumps to the newline rather than past it, so the loop still counts that line; a
            // comment without a final newline ends the text.
            pos = std::min(text.find('\n', pos), text.size());
            continue;
        }
        std::size_t end = pos;
        // A token ends at a separator or at "#", so "12#x" reads 12 and then the comment.
        while (end < text.size() && !separator(text[end]) && text[end] != '#') {
            ++end;
        }
        std::int32_t value = 0;
        const auto [stop, error] = std::from_chars(text.data() + pos, text.data() + end, value);
        // Overflow, a non-digit or trailing characters refuse the token: "+5" and "3.5" fail,
        // since from_chars takes no plus sign and stops at the point. The quoted token is cut to
        // 12 characters.
        if (error != std::errc() || stop != text.data() + end) {
            if (why != nullptr) {
                *why = "'" + std::string(text.substr(pos, std::min<std::size_t>(end - pos, 12))) +
                       "' on line " + std::to_string(line) + " is not a whole number";
            }
            values.clear();
            return false;
        }
        values.push_back(value);
        pos = end;
    }
    return true;
}

// Works on any table, usable or not: it assumes a three-value header and ends a glyph line after
// each negative value.
std::string GlyphTableText(std::span<const std::int32_t> table) {
    // A section header, each glyph and each end marker on a line of its own.
    std::string text;
    std::size_t pos = 0;
    while (pos < table.size()) {
        // A table that ends inside a header writes what is left of it on one line.
        const std::size_t header = std::min<std::size_t>(3, table.size() - pos);
        for (std::size_t i = 0; i < header; ++i) {
            text += std::to_string(table[pos + i]) + (i + 1 < header ? ", " : ",\n");
        }
        pos += header;
        std::string line;
        for (; pos < table.size(); ++pos) {
            const std::int32_t value = table[pos];
            // 2000 closes a section only at the start of a glyph line; inside a glyph it is
            // written as an ordinary value, so the text parses back to the same numbers.
            if (value == kGlyphSectionEnd && line.empty()) {
                text += "2000,\n";
                ++pos;
                break;
            }
            line += std::to_string(value) + ",";
            // A negative value ends the glyph line: 3, 2, 0, 4, 0, -20 is written as "3, 2, 0, 4,
            // 0, -20,".
            if (value < 0) {
                text += line + "\n";
                line.clear();
            } else {
                line += " ";
            }
        }
        // A section that stops without a closing negative value or end marker still has its last
        // values written.
        if (!line.empty()) {
            text += line + "\n";
        }
    }
    return text;
}

}  // namespace tessaly
