#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The styles in which the game draws numbers. Every glyph is a crisp one-colour bitmap whose ink
// columns touch, and glyphs stand at least one blank column apart, so the reader cuts a line
// into glyphs at its blank columns.
enum class DigitStyle {
    kScore,      // the game-over score: 13 rows, hairline strokes
    kScoreBold,  // the same, every vertical stroke one pixel wider
    kTokens,     // the tokens counter: 9 rows
    kTokensBold,
    kScoreAlternate,  // the score with a footed 1 and straight-tailed 6 and 9
    kScoreAlternateBold,
    kTokensAlternate,  // the tokens with a footed 1
    kRank,             // the "Rank" label and its number: 10 rows, letters R a k n r
    kRankBold,
};

constexpr std::array<DigitStyle, 9> kAllDigitStyles{
    DigitStyle::kScore,           DigitStyle::kScoreBold,      DigitStyle::kTokens,
    DigitStyle::kTokensBold,      DigitStyle::kScoreAlternate, DigitStyle::kScoreAlternateBold,
    DigitStyle::kTokensAlternate, DigitStyle::kRank,           DigitStyle::kRankBold};

// A short name for listings, e.g. "score bold".
std::string_view DigitStyleName(DigitStyle style);

// One glyph: a width × height grid of ink pixels. Its rows span the style's whole line, so a
// lower-case letter starts with blank rows.
struct DigitGlyph {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // rows top to bottom

    bool empty() const { return width == 0; }
    bool Ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

// Digits in every style; the letters R, a, k, n and r in the rank styles only.
bool HasGlyph(DigitStyle style, char c);
// Empty for a character the style lacks.
DigitGlyph GlyphOf(DigitStyle style, char c);

int LineHeight(DigitStyle style);
// Blank columns between two glyphs.
int GlyphSpacing(DigitStyle style);
// The width a space takes, spacing included.
int SpaceWidth(DigitStyle style);

// The width DrawDigitText covers for the text (no trailing spacing).
int DigitTextWidth(std::string_view text, DigitStyle style);

// Draws the text's ink with the top-left corner of its line at `topLeft`; the background is the
// caller's. Characters the style lacks advance like a space. Returns the width covered.
int DrawDigitText(Image& image, Point topLeft, std::string_view text, DigitStyle style, Color ink);

}  // namespace tessaly
