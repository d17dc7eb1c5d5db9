// The practice page's title is written by every host and read by whatever follows the game.
#include "practice/title/progress_title.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessaly {
namespace {

// Fields are game, placed, total and completed; a true last field appends ", completed".
TEST(ProgressTitleTest, WritesTheWordsThePageShows) {
    EXPECT_EQ(FormatProgressTitle({1, 0, 50, false}),
              "Tessaly practice \xE2\x80\x94 game 1, 0/50 placed");
    EXPECT_EQ(FormatProgressTitle({12, 100, 100, true}),
              "Tessaly practice \xE2\x80\x94 game 12, 100/100 placed, completed");
}

// Every formatted title parses back to its fields, even with the browser's name appended after it.
// Any other title, close or not, gives nullopt.
TEST(ProgressTitleTest, ReadsWhatItWritesAndNothingElse) {
    struct Case {
        const char* name;
        std::string title;
        // nullopt when the title must be rejected.
        std::optional<ProgressTitle> expected;
    };
    // The same escaped dash that FormatProgressTitle writes, so each rejected case differs only in
    // the part it is testing.
    const std::string dash = " \xE2\x80\x94 ";
    const Case cases[] = {
        {"game under way", FormatProgressTitle({3, 17, 80, false}),
         ProgressTitle{3, 17, 80, false}},
        {"game completed", FormatProgressTitle({2, 50, 50, true}), ProgressTitle{2, 50, 50, true}},
        {"browser's name after it", FormatProgressTitle({1, 4, 50, false}) + " - Chromium",
         ProgressTitle{1, 4, 50, false}},
        {"completed, browser's name after it",
         FormatProgressTitle({1, 50, 50, true}) + " - Chromium", ProgressTitle{1, 50, 50, true}},
        {"the page's failure title", "Tessaly practice" + dash + "failed: no module", std::nullopt},
        {"the page before its first frame", "Tessaly practice", std::nullopt},
        {"cut short", "Tessaly practice" + dash + "game 1, 3/", std::nullopt},
        {"no number", "Tessaly practice" + dash + "game x, 3/50 placed", std::nullopt},
        {"negative number", "Tessaly practice" + dash + "game -1, 3/50 placed", std::nullopt},
        {"hyphen for the dash", "Tessaly practice - game 1, 3/50 placed", std::nullopt},
        {"another page", "New Tab - Chromium", std::nullopt},
        {"the words elsewhere", "Notes on Tessaly practice" + dash + "game 1, 3/50 placed",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The case name is printed with any failure to identify the title that failed.
        EXPECT_EQ(ParseProgressTitle(c.title), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tessaly
