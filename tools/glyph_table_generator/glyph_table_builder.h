#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/image.h"
#include "practice/art/digit_font.h"

namespace tessaly {

// One glyph of the table: where it comes from and its run-length picture, the character code
// included.
struct GlyphTableEntry {
    char character = 0;
    DigitStyle style = DigitStyle::kScore;
    Size size;  // of the cut glyph
    std::vector<std::int32_t> runs;
};

struct GlyphTableSection {
    int fontId = 0;
    int threshold = 0;
    std::string title;
    std::vector<GlyphTableEntry> entries;
};

// The table's character code: -9999 for '0', -1 to -9 for '1' to '9', otherwise the negated
// character.
std::int32_t GlyphCharacterCode(char c);

// The glyph as the reader cuts it from a line: drawn in ink on the background, from the blank
// column before its first ink column to the blank column after its last, rows trimmed to its
// ink.
Image CutGlyph(DigitStyle style, char c, Color ink, Color background);

// Font 2001 (score and tokens digits, threshold 75) and font 2004 (the rank line, threshold 50),
// each glyph variant once: a style that draws a character exactly like an earlier style adds
// no entry.
std::vector<GlyphTableSection> BuildGlyphTableSections();

// The sections laid out as the reader's table: per section font id, threshold, 0, the entries,
// 2000.
std::vector<std::int32_t> FlattenGlyphTable(const std::vector<GlyphTableSection>& sections);

// The source of scrape/glyph_table.cpp.
std::string GlyphTableSource(const std::vector<GlyphTableSection>& sections);

}  // namespace tessaly
