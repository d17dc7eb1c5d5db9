#pragma once

#include <span>

namespace tessaly {

// The game's glyphs as pictures: rows of '#' (ink) and '.' (blank), each row ended by '|'.
struct GlyphArt {
    char character;
    const char* rows;
};

// The regular styles; bold ones are derived from them, and the alternate styles take the
// glyphs they do not redraw from their base style.
std::span<const GlyphArt> ScoreGlyphArt();
std::span<const GlyphArt> ScoreAlternateGlyphArt();
std::span<const GlyphArt> TokensGlyphArt();
std::span<const GlyphArt> TokensAlternateGlyphArt();
std::span<const GlyphArt> RankGlyphArt();

}  // namespace tessaly
