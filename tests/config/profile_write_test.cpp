#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/profile_document.h"
#include "config/profile_io.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

struct WriteCase {
    const char* rule;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(ProfileWriteTest, ValuesArePlacedAsThePlatformPlacesThem) {
    const WriteCase cases[] = {
        {"new file", "", "Sec", "key", "value", "[Sec]\r\nkey=value\r\n"},
        {"caller names lose spaces", "", " Sec ", " key ", "v", "[Sec]\r\nkey=v\r\n"},
        {"value stored as given", "", "S", "k", "  \"q\" ;x", "[S]\r\nk=  \"q\" ;x\r\n"},
        {"new section at the end, no blank line", "[A]\r\nx=1\r\n\r\n", "B", "k", "v",
         "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"new section after an unterminated last line", "[A]\nx=1", "B", "k", "v",
         "[A]\nx=1\r\n[B]\r\nk=v\r\n"},
        {"new key after the last key of the section",
         "[A]\r\nx=1\r\n; about B\r\n\r\n[B]\r\nz=3\r\n", "a", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n; about B\r\n\r\n[B]\r\nz=3\r\n"},
        {"new key in an empty section", "[A]\n\n[B]\n", "A", "k", "v", "[A]\nk=v\r\n\n[B]\n"},
        {"new key after an unterminated last line", "[A]\nx=1", "A", "y", "2",
         "[A]\nx=1\r\ny=2\r\n"},
        {"new key goes to the first of duplicate sections", "[A]\nx=1\n[B]\n[a]\nq=0\n", "A", "y",
         "2", "[A]\nx=1\ny=2\r\n[B]\n[a]\nq=0\n"},
        {"existing key replaced in place, stored spelling kept",
         "; top\n[Speed]\n  PlaySpeed: \t= 4 ; old\rother=1\n", "SPEED", "playspeed:", "7",
         "; top\n[Speed]\nPlaySpeed:=7\rother=1\n"},
        {"only the first of duplicate keys replaced", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "9",
         "[A]\r\nk=9\r\nk=2\r\n"},
        {"UTF-8 mark hides the first header", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
         "\xEF\xBB\xBF[S]\r\nk=1\r\n[S]\r\nk=2\r\n"},
        {"lines before the first section and unknown lines kept",
         "stray=1\r\n# note\r\n[S]\r\njunk line\r\nold=x\r\n", "S", "stray", "2",
         "stray=1\r\n# note\r\n[S]\r\njunk line\r\nold=x\r\nstray=2\r\n"},
        {"Unicode file stays Unicode", Utf16Le(u"; \u4e2d\u00e9\r\n[S]\r\nk=1\r\n"), "S", "k",
         "\xE9", Utf16Le(u"; \u4e2d\u00e9\r\n[S]\r\nk=\u00e9\r\n")},
        {"Unicode file stores UTF-8 text as its characters", Utf16Le(u"[S]\r\nk=1\r\n"), "S", "k",
         "C:\\\xE4\xB8\xAD\xF0\x9F\x8E\xB5.wav", Utf16Le(u"[S]\r\nk=C:\\\u4e2d\U0001F3B5.wav\r\n")},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.rule);
        ProfileDocument document = ProfileDocument::Parse(c.before);
        document.SetValue(c.section, c.key, c.value);
        EXPECT_EQ(document.Serialize(), c.after);
    }
}

TEST(ProfileWriteTest, UntouchedFileIsReproducedByteForByte) {
    const std::string file =
        "\xEF\xBB\xBF"
        "top\r\n[S]\n  k = \"v\" \r\n;c\r\r\n[T]\tx\n\x80\xFF=\x01\x7F";
    EXPECT_EQ(ProfileDocument::Parse(file).Serialize(), file);
    const std::string unicode = Utf16Le(u"[S]\r\n\u4e2d=\u00e9\n\u0000k=1");
    EXPECT_EQ(ProfileDocument::Parse(unicode).Serialize(), unicode);
}

TEST(ProfileWriteTest, WritesReachTheFileAndFailuresLeaveItAlone) {
    TempFolder folder;
    const auto file = folder / "t.ini";
    ASSERT_TRUE(WriteProfileString(file, "Sec", "key", "value"));
    EXPECT_EQ(ReadBytes(file), "[Sec]\r\nkey=value\r\n");
    ASSERT_TRUE(WriteProfileString(file, "SEC", "KEY", "other"));
    EXPECT_EQ(ReadProfileString(file, "sec", "key", "d"), "other");

    EXPECT_FALSE(WriteProfileString(folder / "missing" / "t.ini", "S", "k", "v"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(WriteProfileString(file, "S", "k", "v")) << "a read-only file";
    EXPECT_EQ(ReadBytes(file), "[Sec]\r\nkey=other\r\n");
    EXPECT_EQ(folder.EntryNames().size(), 1u) << "no temporary file left behind";
}

}  // namespace
}  // namespace tessaly
