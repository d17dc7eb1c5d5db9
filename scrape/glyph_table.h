#pragma once

#include <cstdint>
#include <span>

namespace tessaly {

// The glyph table the reader recognises the game's numbers with: font 2001 (the score and
// tokens digits) and font 2004 (the rank line's digits and letters), each a header of font id,
// threshold and 0, then run-length glyph entries, then the end marker 2000. The table is
// generated from the practice game's digit font by tessaly-make-glyph-table
// (tools/glyph_table_generator).
std::span<const std::int32_t> GlyphTable();

}  // namespace tessaly
