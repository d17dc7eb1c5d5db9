/*
 * Checks the digit font in every style: which characters have glyphs, glyph heights and ink
 * columns, and how bold and alternate styles relate to the base glyphs. It also checks the exact
 * shape of the score 7. The drawing tests cover how DrawDigitText spaces glyphs on an image, what
 * width it reports, and how it clips at the picture's edges. Expected values are built from the
 * font's own helpers (GlyphOf, LineHeight, GlyphSpacing, SpaceWidth) and compared with glyph ink
 * or image pixels.
 */
#include "practice/art/digit_font.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

constexpr Color kInk = MakeColor(10, 20, 30);
constexpr Color kPaper = MakeColor(250, 250, 250);

// True when any row of column x holds ink; the test below uses it to require that no column inside
// a glyph is blank.
bool ColumnHasInk(const DigitGlyph& glyph, int x) {
    for (int y = 0; y < glyph.height; ++y) {
        if (glyph.Ink(x, y)) {
            return true;
        }
    }
    return false;
}

TEST(DigitFontTest, EveryStyleDrawsTheDigitsAndTheRankStylesTheLetters) {
    for (const DigitStyle style : kAllDigitStyles) {
        const bool rank = style == DigitStyle::kRank || style == DigitStyle::kRankBold;
        for (const char c : std::string("0123456789Raknr")) {
            // Every letter in the string sorts above '9', so the five letters count as letters and
            // the ten digits do not.
            const bool letter = c > '9';
            // Digits must exist in every style, and letters only in the two rank styles; a style
            // without the glyph must hand back an empty one.
            ASSERT_EQ(HasGlyph(style, c), !letter || rank) << DigitStyleName(style) << " " << c;
            const DigitGlyph glyph = GlyphOf(style, c);
            if (!HasGlyph(style, c)) {
                EXPECT_TRUE(glyph.empty());
                continue;
            }
            EXPECT_EQ(glyph.height, LineHeight(style));
            // The reader cuts glyphs at blank columns: a glyph's own columns must all hold ink.
            for (int x = 0; x < glyph.width; ++x) {
                EXPECT_TRUE(ColumnHasInk(glyph, x)) << DigitStyleName(style) << " " << c;
            }
        }
        // Neither a space nor an unknown letter has a glyph in any style; a space's width comes
        // from SpaceWidth instead.
        EXPECT_FALSE(HasGlyph(style, ' '));
        EXPECT_FALSE(HasGlyph(style, 'x'));
    }
}

TEST(DigitFontTest, BoldWidensEveryStrokeByOneColumn) {
    const DigitGlyph regular = GlyphOf(DigitStyle::kTokens, '1');
    const DigitGlyph bold = GlyphOf(DigitStyle::kTokensBold, '1');
    ASSERT_EQ(bold.width, regular.width + 1);
    for (int y = 0; y < regular.height; ++y) {
        for (int x = 0; x < bold.width; ++x) {
            // Bold ink at x is regular ink at x or at x - 1, so each stroke is smeared one column
            // to the right. At x = 0 this asks for regular column -1, and at x = bold.width for a
            // column past the regular glyph, so Ink must report blank outside the glyph for this
            // to hold.
            EXPECT_EQ(bold.Ink(x, y), regular.Ink(x, y) || regular.Ink(x - 1, y));
        }
    }
}

// The reader's table holds the score 7 as 9 × 13 runs with a blank column at each side.
TEST(DigitFontTest, TheScoreSevenHasTheReadersShape) {
    // Each row lists the 7 inked columns, '#' for ink and '.' for blank; the reader's blank side
    // columns are not part of the glyph.
    const char* const rows[] = {"#######", "#######", "......#", ".....#.", "....##.",
                                "....#..", "....#..", "...#...", "...#...", "...#...",
                                "..#....", "..#....", "..#...."};
    const DigitGlyph seven = GlyphOf(DigitStyle::kScore, '7');
    ASSERT_EQ(seven.width, 7);
    ASSERT_EQ(seven.height, 13);
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(seven.Ink(x, y), rows[y][x] == '#') << x << ", " << y;
        }
    }
}

TEST(DigitFontTest, AlternateStylesRedrawOnlyTheirOwnGlyphs) {
    for (const char c : std::string("0123456789")) {
        // The score alternate redraws only 1, 6 and 9, and the tokens alternate only 1; every
        // other digit's ink must equal the base style's ink exactly.
        const bool redrawn = c == '1' || c == '6' || c == '9';
        EXPECT_EQ(GlyphOf(DigitStyle::kScoreAlternate, c).ink == GlyphOf(DigitStyle::kScore, c).ink,
                  !redrawn)
            << c;
        EXPECT_EQ(
            GlyphOf(DigitStyle::kTokensAlternate, c).ink == GlyphOf(DigitStyle::kTokens, c).ink,
            c != '1')
            << c;
    }
}

TEST(DigitFontTest, DrawsInkOnlyWithBlankColumnsBetweenGlyphs) {
    for (const DigitStyle style : kAllDigitStyles) {
        // Blank columns between glyphs keep the four 1s apart, so this text shows six separate
        // inked runs around one space.
        const std::string text = "1111 90";
        Image image(120, 20, kPaper);
        const int width = DrawDigitText(image, {5, 3}, text, style, kInk);
        EXPECT_EQ(width, DigitTextWidth(text, style));
        int glyphs = 0;
        bool inGlyph = false;
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height(); ++y) {
                const Color c = image.pixel(x, y);
                ASSERT_TRUE(c == kInk || c == kPaper);
                if (c == kInk) {
                    ink = true;
                    // All ink must fall in the LineHeight rows starting at the origin's y of 3.
                    ASSERT_GE(y, 3);
                    ASSERT_LT(y, 3 + LineHeight(style));
                }
            }
            // A glyph is counted at each step from a blank column to an inked one.
            glyphs += ink && !inGlyph;
            inGlyph = ink;
            if (ink) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        EXPECT_EQ(glyphs, 6) << DigitStyleName(style);
        EXPECT_EQ(first, 5);
        EXPECT_EQ(last, 5 + width - 1);
        // Six glyph widths, five glyph spacings and one space width; no spacing trails the last
        // glyph, so the last inked column is exactly 5 + width - 1.
        const int expectedWidth = 4 * GlyphOf(style, '1').width + GlyphOf(style, '9').width +
                                  GlyphOf(style, '0').width + 5 * GlyphSpacing(style) +
                                  SpaceWidth(style);
        EXPECT_EQ(width, expectedWidth);
    }
}

TEST(DigitFontTest, DrawingIsClippedToThePicture) {
    Image image(6, 6, kPaper);
    // At (-3, -4) most of the first 8 lies off the picture, yet the returned width is still the
    // full text width, since clipping does not shorten it.
    EXPECT_EQ(DrawDigitText(image, {-3, -4}, "88", DigitStyle::kScoreBold, kInk),
              DigitTextWidth("88", DigitStyle::kScoreBold));
    EXPECT_EQ(image.pixel(0, 1), kInk);    // the middle bar of the first 8
    EXPECT_EQ(image.pixel(0, 0), kPaper);  // inside its upper bowl
    // Empty text is zero wide.
    EXPECT_EQ(DigitTextWidth("", DigitStyle::kScore), 0);
}

}  // namespace
}  // namespace tessaly
