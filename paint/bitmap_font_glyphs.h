#pragma once

#include <array>

namespace tessaly {

// The font's pixels, kept apart from the drawing code so the table reads as pictures.
inline constexpr char kFirstGlyph = ' ';
inline constexpr int kGlyphCount = '~' - ' ' + 1;
extern const std::array<const char*, kGlyphCount> kGlyphs;

}  // namespace tessaly
