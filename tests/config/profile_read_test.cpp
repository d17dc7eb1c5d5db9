#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/profile_io.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

struct LookupCase {
    const char* rule;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;  // nothing: the caller's default applies
};

TEST(ProfileReadTest, LookupsFollowThePlatformReader) {
    const LookupCase cases[] = {
        {"names ignore case", "[speed]\r\nplayspeed:=4\r\n", "SPEED", "PlaySpeed:", "4"},
        {"values keep case", "[S]\r\nk=MiXeD\r\n", "s", "K", "MiXeD"},
        {"colon is part of the key", "[SPEED]\r\nPlaySpeed=4\r\n", "SPEED",
         "PlaySpeed:", std::nullopt},
        {"comment line skipped", "[S]\r\n;k=1\r\nk=2\r\n", "S", "k", "2"},
        {"indented comment", "[S]\r\n \t;k=1\r\n", "S", "k", std::nullopt},
        {"hash is no comment", "[S]\r\n#k=1\r\n", "S", "#k", "1"},
        {"later semicolon is value", "[S]\r\nk=v ;x\r\n", "S", "k", "v ;x"},
        {"double quotes stripped", "[S]\r\nk=\"a b\"\r\n", "S", "k", "a b"},
        {"single quotes stripped", "[S]\r\nk= ' x ' \r\n", "S", "k", " x "},
        {"one pair only", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
        {"mismatched quotes stay", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
        {"lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        {"only first section searched", "[S]\r\na=1\r\n[T]\r\n[s]\r\nb=2\r\n", "S", "b",
         std::nullopt},
        {"blanks trimmed around names and values", " \t[ S \t] junk\r\n\t k \v= \t v  w \t\r\n",
         "S", "k", "v  w"},
        {"caller names lose spaces", "[S]\r\nk=1\r\n", "  S ", " k  ", "1"},
        {"caller names keep tabs", "[S]\r\nk=1\r\n", "S", "\tk", std::nullopt},
        {"value after first equals", "[S]\r\nk = a=b\r\n", "S", "k", "a=b"},
        {"empty value is empty", "[S]\r\nk=\r\n", "S", "k", ""},
        {"line without equals is no key", "[S]\r\nk\r\n", "S", "k", std::nullopt},
        {"lines before first section unreachable", "k=1\r\n[S]\r\n", "S", "k", std::nullopt},
        {"empty section name", "[]\r\nk=1\r\n", "", "k", "1"},
        {"header without closing bracket", "[S\r\nk=1\r\n", "S", "k", "1"},
        {"key ends at next section", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", std::nullopt},
        {"blank lines ignored", "[S]\r\n\r\n\n  \r\nk=1", "S", "k", "1"},
        {"LF line ends", "[S]\nk=1\n", "S", "k", "1"},
        {"CR line ends", "[S]\rk=1\rj=2", "S", "j", "2"},
        {"mixed line ends", "[S]\r\n\rk=1\n\nj=2", "S", "j", "2"},
        {"UTF-8 mark joins line 1", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", std::nullopt},
        {"UTF-16LE file reads as UTF-8, characters above U+00FF included",
         Utf16Le(u"[S]\r\nk=v\u00e9\u4e2d\U0001F3B5\r\n"), "S", "k",
         "v\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xB5"},
        {"UTF-16LE names looked up as UTF-8", Utf16Le(u"[\u00c9t\u00e9]\r\n\u4e2d=1\r\n"),
         "\xC3\x89t\xC3\xA9", "\xE4\xB8\xAD", "1"},
        {"ANSI file reads its bytes as they are", "[S]\r\nk=\xE4\xB8\xAD\xE9\r\n", "S", "k",
         "\xE4\xB8\xAD\xE9"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(ProfileDocument::Parse(c.file).FindValue(c.section, c.key), c.expected);
    }
}

TEST(ProfileReadTest, IntegersAreReadAsThePlatformDoes) {
    const struct {
        const char* value;
        std::int32_t expected;
    } cases[] = {
        {"-1", -1},
        {"+1", 1},
        {"4294967297", 1},
        {"42A9", 42},
        {"B42", 0},
        {"", 7},
        {"0x1F", 0},
        {"\t 12", 12},
        {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN},
        {"+-1", 0},
        {"- 1", 0},
        {"007", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParseProfileInt(c.value, 7), c.expected);
    }
}

TEST(ProfileReadTest, FileReadsFallBackToTheDefaultOnlyWhenNothingIsFound) {
    TempFolder folder;
    const auto file = folder / "t.ini";
    EXPECT_EQ(ReadProfileInt(file, "S", "n", 5), 5) << "missing file";
    EXPECT_EQ(ReadProfileString(file, "S", "s", "dflt  "), "dflt")
        << "default loses trailing spaces";

    WriteBytes(file, "[S]\r\nn=\r\nq=\" 9\"\r\nx=abc\r\ne=\"\"\r\ns=\r\n");
    EXPECT_EQ(ReadProfileInt(file, "S", "n", 5), 5) << "empty value";
    EXPECT_EQ(ReadProfileInt(file, "S", "q", 5), 9) << "quotes go before the number is read";
    EXPECT_EQ(ReadProfileInt(file, "S", "x", 5), 0) << "no number";
    EXPECT_EQ(ReadProfileInt(file, "S", "e", 5), 5) << "empty quoted value";
    EXPECT_EQ(ReadProfileInt(file, "T", "n", 5), 5) << "missing section";
    EXPECT_EQ(ReadProfileString(file, "S", "s", "d"), "");
    EXPECT_EQ(ReadProfileString(file, "S", "missing", "d"), "d");
}

TEST(ProfileReadTest, ValuesAndDefaultsAreCutToTheBuffer) {
    TempFolder folder;
    const auto file = folder / "t.ini";
    const std::string longText(kProfileStringLimit + 100, 'x');
    WriteBytes(file, "[S]\r\nk=" + longText + "\r\n");
    EXPECT_EQ(ReadProfileString(file, "S", "k", ""), longText.substr(0, 32766));
    EXPECT_EQ(ReadProfileString(file, "S", "missing", longText).size(), 32766u);
}

}  // namespace
}  // namespace tessaly
