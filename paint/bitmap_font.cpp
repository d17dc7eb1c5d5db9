#include "paint/bitmap_font.h"

#include <algorithm>
#include <vector>

#include "paint/bitmap_font_glyphs.h"

namespace tessaly {
namespace {

struct Metrics {
    int cellWidth;   // pixels of the five font columns
    int cellHeight;  // pixels of the nine font rows
    int spacing;
};

Metrics MetricsOf(const TextStyle& style) {
    const int scale = std::max(style.scale, 1);
    Metrics m{style.glyphWidth > 0 ? style.glyphWidth : kFontColumns * scale,
              style.glyphHeight > 0 ? style.glyphHeight : kFontRows * scale, style.spacing};
    if (m.spacing < 0) {
        m.spacing = std::max(m.cellWidth / kFontColumns, 1);
    }
    return m;
}

char Printable(char c) {
    return (c >= kFirstGlyph && c < kFirstGlyph + kGlyphCount) ? c : '?';
}

// The font columns a glyph occupies: the whole cell, or its ink when proportional.
void GlyphColumns(char c, bool proportional, int& first, int& last) {
    first = 0;
    last = kFontColumns - 1;
    if (!proportional) {
        return;
    }
    if (c == ' ') {
        last = 2;
        return;
    }
    first = kFontColumns;
    last = -1;
    for (int column = 0; column < kFontColumns; ++column) {
        for (int row = 0; row < kFontRows; ++row) {
            if (GlyphPixel(c, column, row)) {
                first = std::min(first, column);
                last = std::max(last, column);
            }
        }
    }
    if (last < first) {
        first = 0;
        last = 2;
    }
}

// Nearest-pixel mapping by pixel centres: with a stretch the duplicated font columns (rows)
// sit symmetrically, so symmetric glyphs stay symmetric; with an integer scale every font
// pixel becomes an exact block.
int FontIndex(int pixel, int fontCells, int pixels) {
    return (2 * pixel + 1) * fontCells / (2 * pixels);
}

// The pixel columns of the cell that map to font columns first..last.
void PixelColumns(const Metrics& m, int first, int last, int& start, int& end) {
    start = m.cellWidth;
    end = -1;
    for (int x = 0; x < m.cellWidth; ++x) {
        const int column = FontIndex(x, kFontColumns, m.cellWidth);
        if (column >= first && column <= last) {
            start = std::min(start, x);
            end = std::max(end, x);
        }
    }
}

// Draws one glyph with its first pixel column at x; returns its drawn width. Bold widens a
// stroke to the right only where at least two blank pixels follow, so the one-pixel gaps inside
// M, W, m or w stay open.
int DrawGlyph(Image* image, int x, int y, char c, Color color, const TextStyle& style,
              const Metrics& m) {
    int first = 0;
    int last = 0;
    GlyphColumns(c, style.proportional, first, last);
    int start = 0;
    int end = 0;
    PixelColumns(m, first, last, start, end);
    const int width = end - start + 1 + (style.bold ? 1 : 0);
    if (image != nullptr) {
        std::vector<bool> plain(static_cast<std::size_t>(width) + 2);
        for (int py = 0; py < m.cellHeight; ++py) {
            const int row = FontIndex(py, kFontRows, m.cellHeight);
            for (int px = start; px <= end; ++px) {
                plain[static_cast<std::size_t>(px - start)] =
                    GlyphPixel(c, FontIndex(px, kFontColumns, m.cellWidth), row);
            }
            for (int i = 0; i < width; ++i) {
                const auto at = static_cast<std::size_t>(i);
                const bool ink =
                    plain[at] || (style.bold && i > 0 && plain[at - 1] && !plain[at + 1]);
                if (ink && image->Contains(x + i, y + py)) {
                    image->setPixel(x + i, y + py, color);
                }
            }
        }
    }
    return width;
}

int LayOut(Image* image, Point topLeft, std::string_view text, Color color,
           const TextStyle& style) {
    const Metrics m = MetricsOf(style);
    int x = topLeft.x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            x += m.spacing;
        }
        x += DrawGlyph(image, x, topLeft.y, Printable(text[i]), color, style, m);
    }
    return x - topLeft.x;
}

}  // namespace

bool GlyphPixel(char c, int column, int row) {
    if (column < 0 || column >= kFontColumns || row < 0 || row >= kFontRows) {
        return false;
    }
    return kGlyphs[Printable(c) - kFirstGlyph][row * kFontColumns + column] == '#';
}

int TextWidth(std::string_view text, const TextStyle& style) {
    return LayOut(nullptr, {0, 0}, text, 0, style);
}

int TextHeight(const TextStyle& style) {
    return MetricsOf(style).cellHeight;
}

int TextAscent(const TextStyle& style) {
    const Metrics m = MetricsOf(style);
    int rows = 0;
    while (rows < m.cellHeight &&
           FontIndex(rows, kFontRows, m.cellHeight) < kFontRowsAboveBaseline) {
        ++rows;
    }
    return rows;
}

void DrawText(Image& image, Point topLeft, std::string_view text, Color c, const TextStyle& style) {
    LayOut(&image, topLeft, text, c, style);
}

void DrawTextCentered(Image& image, const Rect& box, std::string_view text, Color c,
                      const TextStyle& style) {
    const int x = box.left + (box.Width() - TextWidth(text, style)) / 2;
    const int y = box.top + (box.Height() - TextAscent(style)) / 2;
    DrawText(image, {x, y}, text, c, style);
}

}  // namespace tessaly
