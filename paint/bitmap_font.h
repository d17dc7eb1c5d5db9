#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The built-in bitmap font: printable ASCII (space to '~') in a cell of 5 columns and 9 rows,
// seven rows down to the baseline (capitals and digits fill them, lower case letters the lower
// five) and two rows of descenders. Characters outside that range draw as '?'.
inline constexpr int kFontColumns = 5;
inline constexpr int kFontRows = 9;
inline constexpr int kFontRowsAboveBaseline = 7;

struct TextStyle {
    // Every font pixel becomes scale × scale pixels.
    int scale = 1;
    // When positive, the glyph's columns (rows) are stretched to this many pixels instead, by
    // nearest-pixel mapping; this gives sizes between the integer scales.
    int glyphWidth = 0;
    int glyphHeight = 0;
    // Every vertical stroke one pixel wider; each glyph grows by one column.
    bool bold = false;
    // Blank pixels between glyphs; a negative value means one per scale step.
    int spacing = -1;
    // Glyphs as wide as their ink (space keeps three fifths of the cell) instead of fixed cells.
    bool proportional = false;
};

// Whether the font pixel (column, row) of the character is set; false outside the cell.
bool GlyphPixel(char c, int column, int row);

// The drawn width of the text in pixels (no trailing spacing), 0 for empty text.
int TextWidth(std::string_view text, const TextStyle& style = {});
// The height of a line: the whole cell, descenders included.
int TextHeight(const TextStyle& style = {});
// The rows from the top of the cell down to and including the baseline.
int TextAscent(const TextStyle& style = {});

// Draws the text with the top-left corner of its first cell at `topLeft`.
void DrawText(Image& image, Point topLeft, std::string_view text, Color c,
              const TextStyle& style = {});
// Draws the text centred in the box: horizontally by its width, vertically by the part above
// the baseline, so capitals sit in the middle whatever descenders follow.
void DrawTextCentered(Image& image, const Rect& box, std::string_view text, Color c,
                      const TextStyle& style = {});

}  // namespace tessaly
