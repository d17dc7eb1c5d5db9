/*
 * Turns the glyph pictures into bitmaps and draws number text with them. InfoOf maps each style to
 * its art tables, boldness and spacing. FindArt prefers a style's alternate table and falls back
 * to the base table, and GlyphOf parses the chosen picture and emboldens it for bold styles.
 * DrawDigitText lays glyphs left to right, and DigitTextWidth measures by running the same drawing
 * into an empty image. Glyphs are parsed again on each call; nothing is cached.
 */
#include "practice/art/digit_font.h"

#include <string>

#include "practice/art/digit_font_glyphs.h"

namespace tessaly {
namespace {

// lineHeight is the style's row count, spacing the blank columns after each glyph, and space the
// advance for a character the style lacks.
struct StyleInfo {
    std::span<const GlyphArt> (*art)();
    std::span<const GlyphArt> (*alternateArt)();  // drawn first when present
    bool bold;
    int lineHeight;
    int spacing;
    int space;
};

// The default case also catches any value outside the enumerators and treats it as the plain score
// style.
StyleInfo InfoOf(DigitStyle style) {
    switch (style) {
        case DigitStyle::kScoreBold:
            return {ScoreGlyphArt, nullptr, true, 13, 2, 5};
        case DigitStyle::kTokens:
            return {TokensGlyphArt, nullptr, false, 9, 1, 4};
        case DigitStyle::kTokensBold:
            return {TokensGlyphArt, nullptr, true, 9, 1, 4};
        case DigitStyle::kScoreAlternate:
            return {ScoreGlyphArt, ScoreAlternateGlyphArt, false, 13, 2, 5};
        case DigitStyle::kScoreAlternateBold:
            return {ScoreGlyphArt, ScoreAlternateGlyphArt, true, 13, 2, 5};
        case DigitStyle::kTokensAlternate:
            return {TokensGlyphArt, TokensAlternateGlyphArt, false, 9, 1, 4};
        case DigitStyle::kRank:
            return {RankGlyphArt, nullptr, false, 10, 2, 5};
        case DigitStyle::kRankBold:
            return {RankGlyphArt, nullptr, true, 10, 2, 5};
        case DigitStyle::kScore:
        default:
            return {ScoreGlyphArt, nullptr, false, 13, 2, 5};
    }
}

const GlyphArt* FindArt(std::span<const GlyphArt> art, char c) {
    for (const GlyphArt& glyph : art) {
        if (glyph.character == c) {
            return &glyph;
        }
    }
    return nullptr;
}

const GlyphArt* FindArt(const StyleInfo& info, char c) {
    // The alternate table is searched first, so its redrawn glyphs replace the base ones;
    // characters it lacks still come from the base table.
    const GlyphArt* alternate = info.alternateArt ? FindArt(info.alternateArt(), c) : nullptr;
    return alternate ? alternate : FindArt(info.art(), c);
}

DigitGlyph Parse(const GlyphArt& art) {
    DigitGlyph glyph;
    const std::string rows = art.rows;
    // The width is the length of the first row up to its '|', and each row is taken to be that
    // wide; the height counts the '|' marks. For "#.|.#|" that gives width 2, height 2 and ink 1,
    // 0, 0, 1.
    glyph.width = static_cast<int>(rows.find('|'));
    for (const char c : rows) {
        if (c == '|') {
            ++glyph.height;
        } else {
            // Any character other than '#' counts as blank.
            glyph.ink.push_back(c == '#' ? 1 : 0);
        }
    }
    return glyph;
}

// Every vertical stroke one pixel wider to the right.
DigitGlyph Embolden(const DigitGlyph& regular) {
    // A pixel is inked when it or its left neighbour is; Ink answers false outside the grid, so
    // the new last column copies the old last one. The row ".#." becomes ".##.".
    DigitGlyph bold;
    bold.width = regular.width + 1;
    bold.height = regular.height;
    bold.ink.resize(static_cast<std::size_t>(bold.width * bold.height));
    for (int y = 0; y < bold.height; ++y) {
        for (int x = 0; x < bold.width; ++x) {
            bold.ink[static_cast<std::size_t>(y * bold.width + x)] =
                regular.Ink(x, y) || regular.Ink(x - 1, y) ? 1 : 0;
        }
    }
    return bold;
}

}  // namespace

std::string_view DigitStyleName(DigitStyle style) {
    switch (style) {
        case DigitStyle::kScore:
            return "score";
        case DigitStyle::kScoreBold:
            return "score bold";
        case DigitStyle::kTokens:
            return "tokens";
        case DigitStyle::kTokensBold:
            return "tokens bold";
        case DigitStyle::kScoreAlternate:
            return "score alternate";
        case DigitStyle::kScoreAlternateBold:
            return "score alternate bold";
        case DigitStyle::kTokensAlternate:
            return "tokens alternate";
        case DigitStyle::kRank:
            return "rank";
        case DigitStyle::kRankBold:
            return "rank bold";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

bool HasGlyph(DigitStyle style, char c) {
    return FindArt(InfoOf(style), c) != nullptr;
}

DigitGlyph GlyphOf(DigitStyle style, char c) {
    const StyleInfo info = InfoOf(style);
    const GlyphArt* art = FindArt(info, c);
    if (art == nullptr) {
        return {};
    }
    const DigitGlyph regular = Parse(*art);
    return info.bold ? Embolden(regular) : regular;
}

int LineHeight(DigitStyle style) {
    return InfoOf(style).lineHeight;
}
int GlyphSpacing(DigitStyle style) {
    return InfoOf(style).spacing;
}
int SpaceWidth(DigitStyle style) {
    return InfoOf(style).space;
}

int DigitTextWidth(std::string_view text, DigitStyle style) {
    Image none;
    // Draws into a default-constructed image and keeps only the width it returns; each pixel write
    // is guarded by Contains.
    return DrawDigitText(none, {0, 0}, text, style, 0);
}

int DrawDigitText(Image& image, Point topLeft, std::string_view text, DigitStyle style, Color ink) {
    const StyleInfo info = InfoOf(style);
    int x = topLeft.x;
    int right = topLeft.x;
    for (const char c : text) {
        const DigitGlyph glyph = GlyphOf(style, c);
        // A missing character moves on by the space width without adding spacing and leaves
        // `right` alone, so missing characters at the end add no width.
        if (glyph.empty()) {
            x += info.space;
            continue;
        }
        for (int gy = 0; gy < glyph.height; ++gy) {
            for (int gx = 0; gx < glyph.width; ++gx) {
                if (glyph.Ink(gx, gy) && image.Contains(x + gx, topLeft.y + gy)) {
                    image.setPixel(x + gx, topLeft.y + gy, ink);
                }
            }
        }
        // `right` is the last glyph's right edge, so spacing after the last glyph is not counted:
        // two glyphs 7 wide with spacing 2 cover 7 + 2 + 7 = 16.
        right = x + glyph.width;
        x = right + info.spacing;
    }
    // Empty text, or text of missing characters only, gives 0.
    return right - topLeft.x;
}

}  // namespace tessaly
