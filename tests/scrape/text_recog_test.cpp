#include "scrape/text_recog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

using Codes = std::vector<std::int32_t>;

constexpr Color kInk = 0x232324;
constexpr Color kPaper = 0xFFFFFF;

// The stored digit 7 of the score font, 9 x 13 pixels, without its character code.
const Codes kSevenRows = {1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                          2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                          4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0};

// A one-pixel bar of the given height between two blank columns.
Codes BarRows(int height) {
    Codes rows;
    for (int y = 0; y < height; ++y) {
        rows.insert(rows.end(), {1, 1, 1, 0});
    }
    return rows;
}

// A 9 x 13 ring.
Codes RingRows() {
    Codes rows = {1, 7, 1, 0};
    for (int y = 0; y < 11; ++y) {
        rows.insert(rows.end(), {1, 1, 5, 1, 1, 0});
    }
    rows.insert(rows.end(), {1, 7, 1, 0});
    return rows;
}

struct Entry {
    Codes rows;
    std::int32_t code;
};

void AppendSection(Codes& table, int font, int threshold, const std::vector<Entry>& entries) {
    table.insert(table.end(), {font, threshold, 0});
    for (const Entry& e : entries) {
        table.insert(table.end(), e.rows.begin(), e.rows.end());
        table.push_back(e.code);
    }
    table.push_back(kGlyphSectionEnd);
}

// The picture a run-length entry describes; rows end at 0, the entry at a negative value.
Image Draw(const Codes& rows, Color ink = kInk, Color paper = kPaper) {
    std::vector<Codes> runsPerRow(1);
    for (const std::int32_t v : rows) {
        if (v < 0) {
            break;
        }
        if (v == 0) {
            runsPerRow.emplace_back();
        } else {
            runsPerRow.back().push_back(v);
        }
    }
    runsPerRow.pop_back();
    int width = 0;
    for (const std::int32_t v : runsPerRow.front()) {
        width += v;
    }
    Image picture(width, static_cast<int>(runsPerRow.size()), paper);
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        for (std::size_t i = 0; i < runsPerRow[y].size(); ++i) {
            if (i % 2 == 1) {
                picture.FillRect({x, y, x + runsPerRow[y][i] - 1, y}, ink);
            }
            x += runsPerRow[y][i];
        }
    }
    return picture;
}

void Paste(Image& target, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            target.setPixel(left + x, top + y, picture.pixel(x, y));
        }
    }
}

// A letter font first, so that finding the score font must skip a whole section.
Codes ScoreTable() {
    Codes table;
    AppendSection(table, kLetterFont, 50, {{kSevenRows, -'R'}});
    AppendSection(table, kScoreFont, 75,
                  {{BarRows(13), -1}, {RingRows(), -9999}, {kSevenRows, -7}});
    return table;
}

class TextRecogTest : public ::testing::Test {
  protected:
    TextRecogTest() : desktop_(400, 200), capture_(desktop_), table_(ScoreTable()) {
        desktop_.screen().Fill(0xE8E8E8);
        window_ = desktop_.AddWindow(Rect{100, 50, 300, 150});
    }

    // Draws glyph pictures side by side from window column x, top at window row y.
    void DrawText(const std::vector<Codes>& glyphs, int x, int y, Color ink) {
        for (const Codes& rows : glyphs) {
            const Image picture = Draw(rows, ink, 0xE8E8E8);
            Paste(desktop_.screen(), picture, 100 + x, 50 + y);
            x += picture.width() - 1;  // neighbours share one blank column
        }
    }

    std::string Read(const Rect& area, int font = kScoreFont, bool trim = true) {
        EXPECT_TRUE(capture_.CaptureWindowFrame(window_));
        const TextRecog recog(capture_, table_, window_, font);
        return recog.ReadText(area, kInk, kPaper, 25, 1, trim);
    }

    FakeDesktop desktop_;
    FrameCapture capture_;
    Codes table_;
    WindowHandle window_ = kNoWindow;
};

TEST_F(TextRecogTest, ReadsGlyphsDrawnIntoTheFrame) {
    DrawText({kSevenRows, BarRows(13), RingRows(), kSevenRows}, 20, 30, 0x2B2B2B);
    DrawText({BarRows(13), kSevenRows}, 60, 33, kInk);  // lower, still read after trimming
    EXPECT_EQ(Read({10, 20, 90, 50}), "710717");
    EXPECT_EQ(Read({10, 20, 90, 50}, kLetterFont), "R..R.R");
    EXPECT_EQ(Read({10, 30, 50, 42}, kScoreFont, false), "7107");
    EXPECT_EQ(Read({10, 20, 90, 25}), "");
}

TEST_F(TextRecogTest, GlyphsTouchingTheAreaEdgesAreNotRead) {
    DrawText({BarRows(13), kSevenRows, BarRows(13)}, 20, 30, kInk);
    // Window column 21 is the first bar's ink, 31 the last bar's.
    EXPECT_EQ(Read({21, 28, 50, 45}), "71");
    EXPECT_EQ(Read({21, 28, 31, 45}), "7");
    EXPECT_EQ(Read({19, 28, 31, 45}), "17");
    EXPECT_EQ(Read({19, 28, 32, 45}), "171");
}

// The trimming search looks at every row but the area's last; ink there alone is no glyph it
// can see, even when the table holds a flat entry that one row would match.
TEST_F(TextRecogTest, InkOnlyInTheAreasLastRowReadsAsAnUnknownGlyph) {
    const Codes dash = {1, 5, 1, 0};
    table_.clear();
    AppendSection(table_, kScoreFont, 75, {{kSevenRows, -7}, {dash, -'-'}});
    DrawText({kSevenRows}, 20, 30, kInk);
    DrawText({dash}, 40, 50, kInk);
    EXPECT_EQ(Read({10, 20, 60, 50}), "7.");
    // One row higher up the dash is inside the search and is read.
    EXPECT_EQ(Read({10, 20, 60, 51}), "7-");
}

// The next glyph is looked for from the right edge + step - 1: past a blank column that
// neighbours share, a larger step lands in or after the next glyph and skips it.
TEST_F(TextRecogTest, TheStepSetsWhereTheNextGlyphIsLookedFor) {
    DrawText({kSevenRows, BarRows(13), kSevenRows, BarRows(13)}, 20, 30, kInk);
    const struct {
        int step;
        const char* text;
    } cases[] = {
        {1, "7171"}, {0, "7171"}, {-5, "7171"}, {2, "77"}, {3, "77"}, {4, "71"}, {100, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_TRUE(capture_.CaptureWindowFrame(window_));
        const TextRecog recog(capture_, table_, window_, kScoreFont);
        EXPECT_EQ(recog.ReadText({10, 20, 60, 50}, kInk, kPaper, 25, c.step, true), c.text);
    }
}

TEST_F(TextRecogTest, FailedAreaCaptureGivesNoText) {
    DrawText({kSevenRows}, 20, 30, kInk);
    const TextRecog recog(capture_, table_, desktop_.GetDesktopWindow(), kScoreFont);
    EXPECT_EQ(recog.ReadText({110, 70, 140, 100}, kInk, kPaper, 25, 1, true), "7");
    desktop_.SetCaptureFails(true);
    EXPECT_EQ(recog.ReadText({110, 70, 140, 100}, kInk, kPaper, 25, 1, true), "");
}

class RecognizeGlyphTest : public ::testing::Test {
  protected:
    char Recognize(const Codes& table, const Image& glyph, int font = kScoreFont) {
        const TextRecog recog(capture_, table, kNoWindow, font);
        return recog.RecognizeGlyph(glyph, kInk);
    }

    FakeDesktop desktop_;
    FrameCapture capture_{desktop_};
};

TEST_F(RecognizeGlyphTest, BestScoreWinsAndTiesKeepTheEarlierEntry) {
    Codes nearSeven = kSevenRows;  // one more ink pixel in the third row: scores 26/27
    nearSeven[8] = 6;
    nearSeven[9] = 2;
    const Image seven = Draw(kSevenRows);

    Codes table;
    AppendSection(table, kScoreFont, 75, {{BarRows(13), -1}, {nearSeven, -'T'}});
    EXPECT_EQ(Recognize(table, seven), 'T');
    AppendSection(table, 2002, 75, {{BarRows(13), -1}, {nearSeven, -'T'}, {kSevenRows, -7}});
    EXPECT_EQ(Recognize(table, seven, 2002), '7');
    AppendSection(table, 2003, 75, {{kSevenRows, -'A'}, {kSevenRows, -'B'}});
    EXPECT_EQ(Recognize(table, seven, 2003), 'A');
    AppendSection(table, 2005, 75, {{BarRows(13), -1}, {RingRows(), -9999}});
    EXPECT_EQ(Recognize(table, seven, 2005), '.');
    EXPECT_EQ(Recognize(table, Draw(RingRows()), 2005), '0');
}

TEST_F(RecognizeGlyphTest, InkBeyondTheEntryCountsAgainstTheGlyph) {
    struct Case {
        int strayColumnPixels;  // in an extra column right of the 7
        int extraRowPixels;     // in two extra rows below it, per row
        char expected;
    };
    const Case cases[] = {
        {0, 0, '7'},  // 26/26
        {8, 0, '7'},  // 26/34 = 76 %
        {9, 0, '.'},  // 26/35 = 74 %
        {0, 1, '7'},  // 26/28
        {0, 7, '.'},  // 26/40
        {4, 2, '7'},  // 26/34
        {5, 2, '.'},  // 26/35
    };
    Codes table;
    AppendSection(table, kScoreFont, 75, {{kSevenRows, -7}});
    for (const Case& c : cases) {
        Image glyph(11, 15, kPaper);
        Paste(glyph, Draw(kSevenRows), 0, 0);
        glyph.FillRect({9, 0, 9, c.strayColumnPixels - 1}, kInk);
        glyph.FillRect({1, 13, c.extraRowPixels, 14}, kInk);
        EXPECT_EQ(Recognize(table, glyph), c.expected)
            << c.strayColumnPixels << " stray, " << c.extraRowPixels << " below";
    }
}

TEST_F(RecognizeGlyphTest, ScoreIsTakenInSinglePrecision) {
    // 29 of 100 pixels: 0.29f * 100 rounds to 29 in single precision (28.99... in double).
    Codes block;
    for (int y = 0; y < 10; ++y) {
        block.insert(block.end(), {1, 10, 1, 0});
    }
    Codes table;
    AppendSection(table, kScoreFont, 29, {{block, -'X'}});
    Image glyph(12, 10, kPaper);
    glyph.FillRect({1, 0, 10, 1}, kInk);
    glyph.FillRect({1, 2, 9, 2}, kInk);
    EXPECT_EQ(Recognize(table, glyph), 'X');
    glyph.setPixel(9, 2, kPaper);  // 28 %
    EXPECT_EQ(Recognize(table, glyph), '.');
}

TEST_F(RecognizeGlyphTest, MalformedTablesRecognizeNothing) {
    Codes openRow = kSevenRows;
    openRow.pop_back();  // the last row lacks its end
    const auto section = [&](std::int32_t code, const Codes& rows = kSevenRows) {
        Codes table = {kScoreFont, 75, 0};
        table.insert(table.end(), rows.begin(), rows.end());
        table.insert(table.end(), {code, kGlyphSectionEnd});
        return table;
    };
    const std::vector<Codes> tables = {
        {},
        {kScoreFont},
        {kScoreFont, 75},
        {kScoreFont, 75, 0},
        {kScoreFont, 75, 0, kGlyphSectionEnd},
        {kLetterFont, 50, 0, 1, 7, 1, 0, -7, kGlyphSectionEnd},
        section(-7, openRow),
        section(-5000),
        section(-200),
        {kScoreFont, 0, 0, 2147483647, 2147483647, 2147483647, 0, -7, kGlyphSectionEnd},
    };
    const Image seven = Draw(kSevenRows);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(Recognize(tables[i], seven), '.') << "table " << i;
    }

    // Every cut of a good table: the entry counts only once its character code is in.
    const Codes full = ScoreTable();
    const auto sevenCode = static_cast<std::size_t>(full.size() - 2);
    ASSERT_EQ(full[sevenCode], -7);
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const Codes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Recognize(cut, seven), length > sevenCode ? '7' : '.') << length;
    }
}

TEST(EncodeGlyphTest, RowsOfRunsBackgroundFirst) {
    Codes expected = kSevenRows;
    expected.push_back(-1);
    EXPECT_EQ(EncodeGlyph(Draw(kSevenRows), kInk), expected);

    Image edge(4, 2, kPaper);
    edge.setPixel(0, 0, kInk);
    edge.setPixel(3, 1, kInk + 1);  // not exactly ink
    EXPECT_EQ(EncodeGlyph(edge, kInk), (Codes{0, 1, 3, 0, 4, 0, -1}));
    EXPECT_EQ(EncodeGlyph(Image(), kInk), (Codes{-1}));
}

TEST(ParseDigitsTest, DigitsOnlyAndALeadingMinus) {
    const std::pair<std::string, int> cases[] = {
        {"1.234", 1234}, {"-12", -12}, {"R12", 12},
        {"", 0},         {"-", 0},     {"1-2", 12},
        {".-5", 5},      {"007", 7},   {"99999999999", 2147483647},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDigits(text), value) << text;
    }
}

}  // namespace
}  // namespace tessaly
