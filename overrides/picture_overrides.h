#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/resource_registry.h"

namespace tessaly {

// The folder of override pictures, beside the settings file. A file "<id>.bmp" in it, an
// uncompressed 24-bit BMP of exactly the size of the built-in picture of that id, replaces that
// picture; "glyphs.txt" replaces the glyph table the score and tokens are read with.
inline constexpr std::string_view kOverrideFolderName = "pictures";
inline constexpr std::string_view kGlyphTableFileName = "glyphs.txt";

// No picture of the program comes near this; a larger file is refused unread.
inline constexpr std::uintmax_t kLargestOverrideFile = 4 * 1024 * 1024;

// A file of the folder that is not used, and why, in words a user can act on.
struct OverrideRefusal {
    std::string file;  // the file's name within the folder
    int id = -1;       // the resource id its name gives, -1 when it gives none
    std::string reason;

    std::string Message() const { return file + ": " + reason; }
};

// The pictures and the glyph table the program reads the game with, for the life of the
// process: the built-in ones with the folder's accepted files in their place.
struct ProgramPictures {
    ResourceRegistry pictures;
    std::vector<std::int32_t> glyphTable;
    std::vector<int> replacedIds;  // ascending
    bool glyphTableReplaced = false;
    std::vector<OverrideRefusal> refusals;  // in file-name order
};

// Reads the folder over the given built-in pictures and table. A missing folder is no error
// (nothing is replaced). Every file that is not a usable override is refused with its reason and
// leaves the built-in picture or table in use; nothing the folder holds can make this fail or
// allocate more than kLargestOverrideFile per file.
ProgramPictures LoadProgramPictures(const std::filesystem::path& folder,
                                    const ResourceRegistry& builtIn,
                                    std::span<const std::int32_t> builtInGlyphTable);

// The same over the program's own pictures and table, with every refusal and the number of
// replacements recorded in the diagnostic log.
ProgramPictures LoadProgramPictures(const std::filesystem::path& folder);

// Whether the values are a glyph table the reader can use: sections of font id, threshold
// (1 to 100), a spare value and run-length entries (rows of runs each closed by 0, the entry
// closed by a character code) closed by 2000, one of them for the score font. Why not, when
// asked.
bool IsUsableGlyphTable(std::span<const std::int32_t> table, std::string* why = nullptr);

// The glyph table file's text: the values separated by commas or white space, a '#' starting a
// comment to the end of its line. Nothing when a value is not a 32-bit integer.
bool ParseGlyphTableText(std::string_view text, std::vector<std::int32_t>& values,
                         std::string* why = nullptr);
std::string GlyphTableText(std::span<const std::int32_t> table);

}  // namespace tessaly
