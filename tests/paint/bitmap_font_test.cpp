#include "paint/bitmap_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessaly {
namespace {

constexpr Color kInk = MakeColor(255, 255, 255);

std::string GlyphKey(char c) {
    std::string key;
    for (int row = 0; row < kFontRows; ++row) {
        for (int column = 0; column < kFontColumns; ++column) {
            key += GlyphPixel(c, column, row) ? '#' : '.';
        }
    }
    return key;
}

Rect InkBounds(const Image& image) {
    Rect r{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kInk) {
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x),
                     std::max(r.bottom, y)};
            }
        }
    }
    return r;
}

TEST(BitmapFontTest, EveryPrintableGlyphIsDrawnAndUnique) {
    std::set<std::string> seen;
    for (char c = '!'; c <= '~'; ++c) {
        const std::string key = GlyphKey(c);
        EXPECT_NE(key.find('#'), std::string::npos) << "no ink in '" << c << "'";
        EXPECT_TRUE(seen.insert(key).second) << "'" << c << "' repeats another glyph";
    }
    EXPECT_EQ(GlyphKey(' ').find('#'), std::string::npos);
    EXPECT_EQ(GlyphKey('\x7f'), GlyphKey('?'));
    EXPECT_EQ(GlyphKey('\n'), GlyphKey('?'));
}

TEST(BitmapFontTest, CapitalsSitOnTheBaselineAndDescendersGoBelow) {
    for (const char c : std::string("AEHMZ0")) {
        EXPECT_TRUE(GlyphPixel(c, 0, kFontRowsAboveBaseline - 1) ||
                    GlyphPixel(c, 2, kFontRowsAboveBaseline - 1) ||
                    GlyphPixel(c, 4, kFontRowsAboveBaseline - 1))
            << c;
    }
    for (const char c : std::string("gjpqy")) {
        EXPECT_TRUE(GlyphPixel(c, 0, 8) || GlyphPixel(c, 1, 8) || GlyphPixel(c, 2, 8) ||
                    GlyphPixel(c, 3, 8) || GlyphPixel(c, 4, 8))
            << c;
    }
}

TEST(BitmapFontTest, WidthsFollowScaleBoldSpacingAndProportion) {
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_EQ(TextWidth("Ok"), 11);
    EXPECT_EQ(TextWidth("Ok", {.bold = true}), 13);
    EXPECT_EQ(TextWidth("Ok", {.scale = 2}), 22);
    EXPECT_EQ(TextWidth("Ok", {.spacing = 3}), 13);
    EXPECT_EQ(TextWidth("Ok", {.glyphWidth = 7}), 15);
    EXPECT_EQ(TextWidth("il", {.proportional = true}), 3 + 1 + 3);
    EXPECT_EQ(TextHeight({.scale = 3}), 27);
    EXPECT_EQ(TextAscent({.scale = 3}), 21);
    EXPECT_EQ(TextHeight({.glyphHeight = 12}), 12);
    EXPECT_EQ(TextAscent({.glyphHeight = 12}), 9);  // rows 1, 4 and 7 doubled
}

TEST(BitmapFontTest, ScaledTextIsMadeOfSquareBlocks) {
    Image image(30, 20);
    DrawText(image, {2, 1}, "A", kInk, {.scale = 2});
    for (int row = 0; row < kFontRows; ++row) {
        for (int column = 0; column < kFontColumns; ++column) {
            const bool ink = GlyphPixel('A', column, row);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    EXPECT_EQ(image.pixel(2 + 2 * column + dx, 1 + 2 * row + dy) == kInk, ink);
                }
            }
        }
    }
}

TEST(BitmapFontTest, BoldWidensStrokesButKeepsOnePixelGapsOpen) {
    Image plain(12, 10);
    Image bold(12, 10);
    DrawText(plain, {0, 0}, "l", kInk);
    DrawText(bold, {0, 0}, "l", kInk, {.bold = true});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 11; ++x) {
            const bool expected =
                plain.pixel(x, y) == kInk || (x > 0 && plain.pixel(x - 1, y) == kInk);
            EXPECT_EQ(bold.pixel(x, y) == kInk, expected) << x << "," << y;
        }
    }
    Image m(8, 10);
    DrawText(m, {0, 0}, "M", kInk, {.bold = true});
    EXPECT_EQ(m.pixel(1, 2), 0u) << "row #.#.# keeps its gaps";
    EXPECT_EQ(m.pixel(3, 2), 0u);
    EXPECT_EQ(m.pixel(5, 2), kInk) << "the outer stroke still widens";
    EXPECT_EQ(m.pixel(1, 6), kInk) << "row #...# widens into its wide gap";
    EXPECT_EQ(m.pixel(2, 6), 0u);
}

TEST(BitmapFontTest, StretchKeepsSymmetricGlyphsSymmetric) {
    for (const TextStyle style : {TextStyle{.glyphWidth = 6, .glyphHeight = 12},
                                  TextStyle{.glyphWidth = 7, .glyphHeight = 14},
                                  TextStyle{.glyphWidth = 8, .glyphHeight = 11}}) {
        for (const char c : std::string("AHMOTVWXY")) {
            Image image(style.glyphWidth, style.glyphHeight);
            DrawText(image, {0, 0}, std::string(1, c), kInk, style);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(image.pixel(x, y), image.pixel(image.width() - 1 - x, y))
                        << c << " at width " << style.glyphWidth;
                }
            }
        }
    }
}

TEST(BitmapFontTest, CentredTextIsCentredByItsCapitals) {
    Image image(40, 20);
    DrawTextCentered(image, {0, 0, 39, 19}, "HH", kInk);
    const Rect ink = InkBounds(image);
    EXPECT_EQ(ink.left + ink.right, 39 - 1);  // 11 wide in 40: (40 - 11) / 2 = 14 .. 24
    EXPECT_EQ(ink.top, 6);                    // (20 - 7) / 2
    EXPECT_EQ(ink.bottom, 12);
}

TEST(BitmapFontTest, TextIsClippedAtThePictureEdge) {
    Image image(4, 4);
    DrawText(image, {-1, -1}, "H", kInk, {.scale = 2});
    EXPECT_EQ(image.pixel(0, 0), kInk);  // the lower right quarter of the first font pixel
    EXPECT_NE(image.pixel(1, 0), kInk);
    EXPECT_EQ(image.pixel(0, 3), kInk);
}

}  // namespace
}  // namespace tessaly
