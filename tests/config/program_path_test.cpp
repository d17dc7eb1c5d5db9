#include "config/program_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config.h"
#include "config/utf8_path.h"
#include "config/windows_path.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

TEST(ProgramPathTest, FolderAndSettingsFileSitBesideTheExecutable) {
    const struct {
        const char* executable;
        const char* folder;
        const char* settingsFile;
    } cases[] = {
        {"C:\\Games\\Bot\\bot.exe", "C:\\Games\\Bot", "C:\\Games\\Bot\\Quenlo.ini"},
        {"/opt/tessaly/tessaly", "/opt/tessaly", "/opt/tessaly/Quenlo.ini"},
        {"C:\\Games/Bot\\bot.exe", "C:\\Games/Bot", "C:\\Games/Bot\\Quenlo.ini"},
        {"bot.exe", "", "Quenlo.ini"},
        {"\\\\server\\share\\Bot\\bot.exe", "\\\\server\\share\\Bot",
         "\\\\server\\share\\Bot\\Quenlo.ini"},
        {"C:\\Users\\J\xC3\xB6rg \xE4\xB8\xAD\\bot.exe", "C:\\Users\\J\xC3\xB6rg \xE4\xB8\xAD",
         "C:\\Users\\J\xC3\xB6rg \xE4\xB8\xAD\\Quenlo.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(GetProgramFolder(c.executable), c.folder);
        EXPECT_EQ(Utf8FromPath(CConfig(c.executable).path()), c.settingsFile);
    }
}

// The executable's path is UTF-8 text; the file is found in a folder whose name the system's
// narrow code page cannot spell.
TEST(ProgramPathTest, TheSettingsFileIsUsedInAFolderOfAnyName) {
    TempFolder temp;
    const std::filesystem::path folder = temp.path() / PathFromUtf8("J\xC3\xB6rg \xE4\xB8\xAD");
    std::filesystem::create_directory(folder);
    CConfig config(Utf8FromPath(folder / "bot.exe"));

    ASSERT_TRUE(config.WriteString("Sound", "SoundFile:", "d\xC3\xADng.wav"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Quenlo.ini"));
    EXPECT_EQ(CConfig(Utf8FromPath(folder / "bot.exe")).GetString("SOUND", "soundfile:", ""),
              "d\xC3\xADng.wav");
}

TEST(ProgramPathTest, RunningExecutableIsFound) {
    const std::string path = RunningExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_TRUE(std::filesystem::is_directory(GetProgramFolder(path)));
}

TEST(ProgramPathTest, WindowsPathsSplitAsTheRuntimeSplitsThem) {
    const struct {
        const char* path;
        WindowsPathParts parts;
    } cases[] = {
        {"C:\\Games\\Bot\\", {"C:", "\\Games\\Bot\\", "", ""}},
        {"sounds/x.wav", {"", "sounds/", "x", ".wav"}},
        {"D:\\x.wav", {"D:", "\\", "x", ".wav"}},
        {"\\x.wav", {"", "\\", "x", ".wav"}},
        {"x", {"", "", "x", ""}},
        {".wav", {"", "", "", ".wav"}},
        {"a.b.c", {"", "", "a.b", ".c"}},
        {"c:foo.bar", {"c:", "", "foo", ".bar"}},
        {"a.d/b", {"", "a.d/", "b", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SplitWindowsPath(c.path), c.parts);
        EXPECT_EQ(JoinWindowsPath(c.parts), c.path);
    }
    EXPECT_EQ(JoinWindowsPath({"C:", "\\dir", "name", "ext"}), "C:\\dir\\name.ext");
}

TEST(ProgramPathTest, NamesResolveUnderTheProgramFolder) {
    const struct {
        PathStyle style;
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {PathStyle::Windows, "C:\\Games\\Bot", "ding.wav", "C:\\Games\\Bot\\ding.wav"},
        {PathStyle::Windows, "C:\\Games\\Bot", "sounds/x.wav", "C:\\Games\\Bot\\sounds/x.wav"},
        {PathStyle::Windows, "C:\\Games\\Bot", "D:\\x.wav", "D:\\x.wav"},
        {PathStyle::Windows, "C:\\Games\\Bot", "c:x.wav", "c:x.wav"},
        {PathStyle::Windows, "C:\\Games\\Bot", "\\x.wav", "C:\\Games\\Bot\\\\x.wav"},
        {PathStyle::Windows, "C:/Games//Bot/", "ding.wav", "C:\\Games\\Bot\\ding.wav"},
        {PathStyle::Windows, "", "ding.wav", "\\ding.wav"},
        {PathStyle::Windows, "\\\\server\\share\\Bot", "ding.wav",
         "\\\\server\\share\\Bot\\ding.wav"},
        {PathStyle::Windows, "//server/share//Bot/", "ding.wav",
         "\\\\server\\share\\Bot\\ding.wav"},
        {PathStyle::Windows, "\\\\?\\C:\\Games\\Bot", "ding.wav",
         "\\\\?\\C:\\Games\\Bot\\ding.wav"},
        {PathStyle::Windows, "C:\\Games\\Bot", "\\\\server\\share\\x.wav",
         "\\\\server\\share\\x.wav"},
        {PathStyle::Windows, "\\\\server\\share\\Bot", "D:\\x.wav", "D:\\x.wav"},
        {PathStyle::Posix, "/opt/bot", "ding.wav", "/opt/bot/ding.wav"},
        {PathStyle::Posix, "/opt//bot/", "sounds/x.wav", "/opt/bot/sounds/x.wav"},
        {PathStyle::Posix, "\\opt\\bot", "a\\b.wav", "/opt/bot/a\\b.wav"},
        {PathStyle::Posix, "/opt/bot", "/usr/share/x.wav", "/usr/share/x.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(ResolveProgramPath(c.folder, c.name, c.style), c.expected);
    }
}

}  // namespace
}  // namespace tessaly
