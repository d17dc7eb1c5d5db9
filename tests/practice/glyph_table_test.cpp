#include "scrape/glyph_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "practice/art/digit_font.h"
#include "scrape/capture.h"
#include "scrape/text_recog.h"
#include "tools/glyph_table_generator/glyph_table_builder.h"

namespace tessaly {
namespace {

using Values = std::vector<std::int32_t>;

struct ParsedEntry {
    Values runs;  // without the character code
    std::int32_t code = 0;
    int rows = 0;
    int width = 0;  // of the first row
};

struct ParsedSection {
    std::int32_t font = 0;
    std::int32_t threshold = 0;
    std::int32_t third = 0;
    std::vector<ParsedEntry> entries;
};

// Reads the table back by its layout alone: header of three, entries closed by a negative
// code, the end marker.
std::vector<ParsedSection> Parse(std::span<const std::int32_t> table) {
    std::vector<ParsedSection> sections;
    std::size_t i = 0;
    while (i + 3 <= table.size()) {
        ParsedSection section{table[i], table[i + 1], table[i + 2], {}};
        i += 3;
        ParsedEntry entry;
        bool rowStart = true;
        while (i < table.size() && table[i] != kGlyphSectionEnd) {
            const std::int32_t v = table[i++];
            if (v < 0) {
                entry.code = v;
                section.entries.push_back(entry);
                entry = {};
            } else {
                entry.runs.push_back(v);
                if (v == 0) {
                    ++entry.rows;
                    rowStart = true;
                } else {
                    if (entry.rows == 0) {
                        entry.width += v;
                    }
                    rowStart = false;
                }
            }
        }
        EXPECT_TRUE(rowStart) << "an entry must end with a complete row";
        EXPECT_LT(i, table.size()) << "missing end marker";
        ++i;
        sections.push_back(section);
    }
    EXPECT_EQ(i, table.size());
    return sections;
}

char CharacterOf(std::int32_t code) {
    if (code == -9999) {
        return '0';
    }
    return code >= -9 ? static_cast<char>('0' - code) : static_cast<char>(-code);
}

TEST(GlyphTableTest, CheckedInTableIsWhatTheGeneratorMakesNow) {
    const std::vector<GlyphTableSection> sections = BuildGlyphTableSections();
    const Values fresh = FlattenGlyphTable(sections);
    const std::span<const std::int32_t> checkedIn = GlyphTable();
    EXPECT_TRUE(std::equal(checkedIn.begin(), checkedIn.end(), fresh.begin(), fresh.end()))
        << "run tessaly-make-glyph-table scrape/glyph_table.cpp";

    const std::filesystem::path source =
        std::filesystem::path(__FILE__).parent_path() / "../../scrape/glyph_table.cpp";
    std::ifstream file(source, std::ios::binary);
    ASSERT_TRUE(file) << source;
    std::ostringstream text;
    text << file.rdbuf();
    // Compared line by line, so a difference shows as one line rather than two whole files.
    std::istringstream stored(text.str());
    std::istringstream generated(GlyphTableSource(sections));
    std::string storedLine;
    std::string generatedLine;
    int line = 1;
    while (std::getline(generated, generatedLine)) {
        ASSERT_TRUE(std::getline(stored, storedLine))
            << "the checked-in file ends at line " << line;
        ASSERT_EQ(storedLine, generatedLine) << "line " << line;
        ++line;
    }
    EXPECT_FALSE(std::getline(stored, storedLine)) << "the checked-in file goes on at " << line;
}

TEST(GlyphTableTest, SectionsHaveTheReadersLayout) {
    const std::vector<ParsedSection> sections = Parse(GlyphTable());
    ASSERT_EQ(sections.size(), 2u);

    const ParsedSection& numbers = sections[0];
    EXPECT_EQ(numbers.font, kScoreFont);
    EXPECT_EQ(numbers.threshold, 75);
    EXPECT_EQ(numbers.third, 0);
    EXPECT_EQ(numbers.entries.size(), 47u);
    std::map<char, int> variants;
    for (const ParsedEntry& e : numbers.entries) {
        ++variants[CharacterOf(e.code)];
    }
    ASSERT_EQ(variants.size(), 10u);
    for (const auto& [c, n] : variants) {
        EXPECT_TRUE(c >= '0' && c <= '9');
        EXPECT_GE(n, 4) << c;
        EXPECT_LE(n, 7) << c;
    }
    EXPECT_EQ(variants['1'], 7);

    const ParsedSection& rank = sections[1];
    EXPECT_EQ(rank.font, kLetterFont);
    EXPECT_EQ(rank.threshold, 50);
    EXPECT_EQ(rank.third, 0);
    EXPECT_EQ(rank.entries.size(), 50u);
    ASSERT_FALSE(rank.entries.empty());
    EXPECT_EQ(rank.entries.front().code, -'R');
    EXPECT_EQ(rank.entries.front().width, 10);
    EXPECT_EQ(rank.entries.front().rows, 10);
    variants.clear();
    for (const ParsedEntry& e : rank.entries) {
        ++variants[CharacterOf(e.code)];
    }
    for (const char c : std::string("0123456789")) {
        EXPECT_GE(variants[c], 3) << c;
        EXPECT_LE(variants[c], 5) << c;
    }
    for (const char c : std::string("Raknr")) {
        EXPECT_GE(variants[c], 1) << c;
    }
    EXPECT_EQ(variants.size(), 15u);

    // Every row of every entry starts and ends with background and has an odd number of runs;
    // no two entries of a section share a picture.
    for (const ParsedSection& section : sections) {
        for (std::size_t a = 0; a < section.entries.size(); ++a) {
            const ParsedEntry& e = section.entries[a];
            int runs = 0;
            for (const std::int32_t v : e.runs) {
                if (v == 0) {
                    EXPECT_EQ(runs % 2, 1) << "entry " << a;
                    runs = 0;
                } else {
                    ++runs;
                }
            }
            for (std::size_t b = a + 1; b < section.entries.size(); ++b) {
                EXPECT_NE(e.runs, section.entries[b].runs) << "entries " << a << ", " << b;
            }
        }
    }
}

TEST(GlyphTableTest, HoldsTheScoreSevenVerbatim) {
    const Values seven = {1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                          2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                          4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7};
    const std::vector<ParsedSection> sections = Parse(GlyphTable());
    ASSERT_FALSE(sections.empty());
    const auto& entries = sections[0].entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const ParsedEntry& e) {
        Values whole = e.runs;
        whole.push_back(e.code);
        return whole == seven;
    });
    EXPECT_NE(found, entries.end());
}

TEST(GlyphTableTest, CutGlyphKeepsOneBlankColumnEachSideAndTrimsRows) {
    const Image cut =
        CutGlyph(DigitStyle::kRank, 'a', MakeColor(0, 0, 0), MakeColor(255, 255, 255));
    EXPECT_EQ(cut.size(), (Size{8, 7}));
    for (int y = 0; y < cut.height(); ++y) {
        EXPECT_EQ(cut.pixel(0, y), MakeColor(255, 255, 255));
        EXPECT_EQ(cut.pixel(7, y), MakeColor(255, 255, 255));
    }
    EXPECT_EQ(GlyphCharacterCode('0'), -9999);
    EXPECT_EQ(GlyphCharacterCode('9'), -9);
    EXPECT_EQ(GlyphCharacterCode('k'), -107);
}

// The two colour schemes of the game-over screen: the score in near-black on white, the tokens
// in white on black.
struct Scheme {
    Color ink;
    Color background;
    Color drawnInk;  // what the game paints: within the reader's tolerance of the ink
};
constexpr Scheme kSchemes[] = {
    {0x232324, 0xFFFFFF, 0x232324},
    {0xFFFFFF, 0x000000, 0xFFFFFF},
    {0x232324, 0xFFFFFF, MakeColor(50, 48, 45)},
    {0xFFFFFF, 0x000000, MakeColor(236, 240, 232)},
};

class ReadBackTest : public ::testing::Test {
  protected:
    ReadBackTest() : desktop_(1000, 700), capture_(desktop_) {
        window_ = desktop_.AddWindow(Rect{40, 30, 888, 630});
    }

    // Draws the text on a patch of the background at window (300, 200) and reads the patch
    // back as the reader does.
    std::string DrawAndRead(const std::string& text, DigitStyle style, const Scheme& scheme,
                            int font) {
        const Rect area{300, 200, 300 + DigitTextWidth(text, style) + 5,
                        200 + LineHeight(style) + 4};
        desktop_.screen().Fill(MakeColor(90, 120, 150));
        desktop_.screen().FillRect(
            {area.left + 40, area.top + 30, area.right + 40, area.bottom + 30}, scheme.background);
        DrawDigitText(desktop_.screen(), {area.left + 40 + 2, area.top + 30 + 2}, text, style,
                      scheme.drawnInk);
        EXPECT_TRUE(capture_.CaptureWindowFrame(window_));
        const TextRecog recog(capture_, GlyphTable(), window_, font);
        return recog.ReadText(area, scheme.ink, scheme.background, 25, 1, true);
    }

    FakeDesktop desktop_;
    FrameCapture capture_;
    WindowHandle window_ = kNoWindow;
};

TEST_F(ReadBackTest, EveryStyleReadsBackItsNumbersInBothSchemes) {
    const int numbers[] = {0, 7, 10, 1111, 90817, 123456, 4052, 36, 98765432, 2000};
    for (const DigitStyle style : kAllDigitStyles) {
        const bool rank = style == DigitStyle::kRank || style == DigitStyle::kRankBold;
        const int font = rank ? kLetterFont : kScoreFont;
        for (const Scheme& scheme : kSchemes) {
            for (const int number : numbers) {
                const std::string text = std::to_string(number);
                const std::string read = DrawAndRead(text, style, scheme, font);
                EXPECT_EQ(read, text) << DigitStyleName(style) << " ink " << scheme.drawnInk;
                EXPECT_EQ(ParseDigits(read), number);
            }
        }
    }
}

TEST_F(ReadBackTest, TheRankLineReadsItsLettersAndNumber) {
    for (const DigitStyle style : {DigitStyle::kRank, DigitStyle::kRankBold}) {
        const std::string read = DrawAndRead("Rank 12", style, kSchemes[0], kLetterFont);
        EXPECT_EQ(read, "Rank12");
        EXPECT_EQ(ParseDigits(read), 12);
    }
    // The tokens digits stand in the rank section too.
    EXPECT_EQ(DrawAndRead("305", DigitStyle::kTokensBold, kSchemes[1], kLetterFont), "305");
}

}  // namespace
}  // namespace tessaly
