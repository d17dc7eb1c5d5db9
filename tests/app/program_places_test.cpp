// Where the program's files live, under the rules of either system, with the system's answers
// given by the test.

#include "app/program_places.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/program_start.h"
#include "config/temp_folder.h"
#include "config/utf8_path.h"

namespace tessaly {
namespace {

// A folder named with or without its final separator; a root ("/", "C:\\") keeps it.
std::string WithoutFinalSeparator(std::string_view path) {
    // A root is any one-character path or one that ends in ":\"; on those the loop stops. For
    // example "C:\Tessaly\" becomes "C:\Tessaly", "D:\" stays as it is, and "/" stays "/".
    const auto root = [](std::string_view p) { return p.size() == 1 || p.ends_with(":\\"); };
    // Strips every trailing '/' or '\', so "/opt/t//" also becomes "/opt/t".
    while (!root(path) && (path.ends_with('/') || path.ends_with('\\'))) {
        path.remove_suffix(1);
    }
    return std::string(path);
}

// A system of the test's making: its environment, the files that exist and the folders this
// user may write.
class FakeSystem : public PlacesSystem {
  public:
    // Environment variables by name. std::less<> lets find take the string_view directly, without
    // building a std::string.
    std::map<std::string, std::string, std::less<>> variables;
    // Full paths that Exists reports, matched exactly as written, separators included.
    std::set<std::string, std::less<>> existing;
    // Folders in which a file may be created, written without a final separator except for roots.
    std::set<std::string, std::less<>> writable;
    // What TemporaryFolder reports. The no-HOME cases expect bug reports under it.
    std::string temporary = "/tmp";

    std::string Variable(std::string_view name) const override {
        const auto it = variables.find(name);
        // A name that is not in the map reads as an empty string.
        return it == variables.end() ? std::string() : it->second;
    }
    bool Exists(std::string_view path) const override { return existing.contains(path); }
    bool CanCreateFileIn(std::string_view folder) const override {
        // The folder is normalized before lookup, so "/opt/t/" and "/opt/t" both match the entry
        // "/opt/t".
        return writable.contains(WithoutFinalSeparator(folder));
    }
    std::string TemporaryFolder() const override { return temporary; }
};

// Converts a path to UTF-8 text so it can be compared with the expected strings below.
std::string Text(const std::filesystem::path& path) {
    return Utf8FromPath(path);
}

// A Linux user who has only HOME set, with no XDG variables.
const std::map<std::string, std::string, std::less<>> kLinuxUser = {{"HOME", "/home/u"}};
// A Windows user with both profile folders on drive C.
const std::map<std::string, std::string, std::less<>> kWindowsUser = {
    {"APPDATA", R"(C:\Users\u\AppData\Roaming)"}, {"LOCALAPPDATA", R"(C:\Users\u\AppData\Local)"}};

// Walks the settings rule case by case. Settings go beside the program when its folder is writable
// or a settings file already exists there. Otherwise they go to an absolute user folder
// (XDG_CONFIG_HOME, then HOME/.config, or APPDATA on Windows), and back beside the program when no
// such folder exists. Pictures always sit in a "pictures" folder next to the settings file. Bug
// reports follow their own chain: an absolute XDG_DATA_HOME, then HOME/.local/share, then the
// temporary folder on Linux; LOCALAPPDATA or else the program folder on Windows.
TEST(ProgramPlacesTest, SettingsPicturesAndBugReports) {
    struct Case {
        const char* name;
        PlaceRules rules;
        const char* executable;
        std::map<std::string, std::string, std::less<>> variables;
        std::set<std::string, std::less<>> existing;
        std::set<std::string, std::less<>> writable;
        // Expected:
        const char* programFolder;
        // The settings file is joined with its separator even when programFolder has none, as in
        // "/Quenlo.ini".
        const char* settingsFile;
        // The expected value of settingsBesideProgram.
        bool beside;
        // The expected value of overrideFolder, which is the settings file's folder plus
        // "pictures".
        const char* pictures;
        // The expected value of bugReportFolder. In the no-APPDATA Windows cases it falls back to
        // the program folder and not to the temporary folder.
        const char* bugReports;
    };
    const Case cases[] = {
        {.name = "writable program folder",
         .rules = PlaceRules::Linux,
         .executable = "/opt/t/tessaly",
         .variables = {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/xdg"}},
         .writable = {"/opt/t"},
         .programFolder = "/opt/t",
         .settingsFile = "/opt/t/Quenlo.ini",
         .beside = true,
         .pictures = "/opt/t/pictures",
         .bugReports = "/home/u/.local/share/tessaly/bug-reports"},
        {.name = "settings already beside a read-only program",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .variables = {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/xdg"}},
         .existing = {"/usr/bin/Quenlo.ini"},
         .programFolder = "/usr/bin",
         .settingsFile = "/usr/bin/Quenlo.ini",
         .beside = true,
         .pictures = "/usr/bin/pictures",
         .bugReports = "/home/u/.local/share/tessaly/bug-reports"},
        {.name = "read-only program folder: XDG folders",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .variables = {{"HOME", "/home/u"},
                       {"XDG_CONFIG_HOME", "/xdg"},
                       {"XDG_DATA_HOME", "/data"}},
         .programFolder = "/usr/bin",
         .settingsFile = "/xdg/tessaly/Quenlo.ini",
         .beside = false,
         .pictures = "/xdg/tessaly/pictures",
         .bugReports = "/data/tessaly/bug-reports"},
        {.name = "relative XDG folders are ignored",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .variables = {{"HOME", "/home/u"},
                       {"XDG_CONFIG_HOME", "relative"},
                       {"XDG_DATA_HOME", "relative"}},
         .programFolder = "/usr/bin",
         .settingsFile = "/home/u/.config/tessaly/Quenlo.ini",
         .beside = false,
         .pictures = "/home/u/.config/tessaly/pictures",
         .bugReports = "/home/u/.local/share/tessaly/bug-reports"},
        {.name = "unset XDG folders",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .variables = kLinuxUser,
         .programFolder = "/usr/bin",
         .settingsFile = "/home/u/.config/tessaly/Quenlo.ini",
         .beside = false,
         .pictures = "/home/u/.config/tessaly/pictures",
         .bugReports = "/home/u/.local/share/tessaly/bug-reports"},
        {.name = "no HOME, XDG_CONFIG_HOME set",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .variables = {{"XDG_CONFIG_HOME", "/xdg"}},
         .programFolder = "/usr/bin",
         .settingsFile = "/xdg/tessaly/Quenlo.ini",
         .beside = false,
         .pictures = "/xdg/tessaly/pictures",
         .bugReports = "/tmp/tessaly/bug-reports"},
        {.name = "no HOME: nowhere else to go",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .programFolder = "/usr/bin",
         .settingsFile = "/usr/bin/Quenlo.ini",
         .beside = true,
         .pictures = "/usr/bin/pictures",
         .bugReports = "/tmp/tessaly/bug-reports"},
        {.name = "program in the root folder",
         .rules = PlaceRules::Linux,
         .executable = "/tessaly",
         .variables = kLinuxUser,
         .writable = {"/"},
         .programFolder = "",
         .settingsFile = "/Quenlo.ini",
         .beside = true,
         .pictures = "/pictures",
         .bugReports = "/home/u/.local/share/tessaly/bug-reports"},
        {.name = "drive, writable program folder",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Tessaly\Tessaly.exe)",
         .variables = kWindowsUser,
         .writable = {R"(C:\Tessaly)"},
         .programFolder = R"(C:\Tessaly)",
         .settingsFile = R"(C:\Tessaly\Quenlo.ini)",
         .beside = true,
         .pictures = R"(C:\Tessaly\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "drive, installed",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Program Files\Tessaly\Tessaly.exe)",
         .variables = kWindowsUser,
         .programFolder = R"(C:\Program Files\Tessaly)",
         .settingsFile = R"(C:\Users\u\AppData\Roaming\Tessaly\Quenlo.ini)",
         .beside = false,
         .pictures = R"(C:\Users\u\AppData\Roaming\Tessaly\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "drive, installed, settings already beside",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Program Files\Tessaly\Tessaly.exe)",
         .variables = kWindowsUser,
         .existing = {R"(C:\Program Files\Tessaly\Quenlo.ini)"},
         .programFolder = R"(C:\Program Files\Tessaly)",
         .settingsFile = R"(C:\Program Files\Tessaly\Quenlo.ini)",
         .beside = true,
         .pictures = R"(C:\Program Files\Tessaly\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "drive root",
         .rules = PlaceRules::Windows,
         .executable = R"(D:\Tessaly.exe)",
         .variables = kWindowsUser,
         .writable = {R"(D:\)"},
         .programFolder = "D:",
         .settingsFile = R"(D:\Quenlo.ini)",
         .beside = true,
         .pictures = R"(D:\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "network share, writable",
         .rules = PlaceRules::Windows,
         .executable = R"(\\server\share\Tessaly\Tessaly.exe)",
         .variables = kWindowsUser,
         .writable = {R"(\\server\share\Tessaly)"},
         .programFolder = R"(\\server\share\Tessaly)",
         .settingsFile = R"(\\server\share\Tessaly\Quenlo.ini)",
         .beside = true,
         .pictures = R"(\\server\share\Tessaly\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "network share, read-only, profile on a server",
         .rules = PlaceRules::Windows,
         .executable = R"(\\server\share\Tessaly\Tessaly.exe)",
         .variables = {{"APPDATA", R"(\\server\profiles\u\Roaming)"},
                       {"LOCALAPPDATA", R"(C:\Users\u\AppData\Local)"}},
         .programFolder = R"(\\server\share\Tessaly)",
         .settingsFile = R"(\\server\profiles\u\Roaming\Tessaly\Quenlo.ini)",
         .beside = false,
         .pictures = R"(\\server\profiles\u\Roaming\Tessaly\pictures)",
         .bugReports = R"(C:\Users\u\AppData\Local\Tessaly\bug-reports)"},
        {.name = "no APPDATA or LOCALAPPDATA",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Program Files\Tessaly\Tessaly.exe)",
         .programFolder = R"(C:\Program Files\Tessaly)",
         .settingsFile = R"(C:\Program Files\Tessaly\Quenlo.ini)",
         .beside = true,
         .pictures = R"(C:\Program Files\Tessaly\pictures)",
         .bugReports = R"(C:\Program Files\Tessaly\bug-reports)"},
        {.name = "relative APPDATA is ignored",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Program Files\Tessaly\Tessaly.exe)",
         .variables = {{"APPDATA", "Roaming"}, {"LOCALAPPDATA", "Local"}},
         .programFolder = R"(C:\Program Files\Tessaly)",
         .settingsFile = R"(C:\Program Files\Tessaly\Quenlo.ini)",
         .beside = true,
         .pictures = R"(C:\Program Files\Tessaly\pictures)",
         .bugReports = R"(C:\Program Files\Tessaly\bug-reports)"},
    };
    // Each case gets a new FakeSystem, so nothing carries over between cases and temporary stays
    // "/tmp" throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system;
        system.variables = c.variables;
        system.existing = c.existing;
        system.writable = c.writable;
        // The path rules are chosen by the argument and not by the system running the test, so
        // both systems' cases run everywhere.
        const ProgramPlaces places = FindProgramPlaces(c.executable, c.rules, system);
        EXPECT_EQ(places.programFolder, c.programFolder);
        EXPECT_EQ(Text(places.settingsFile), c.settingsFile);
        EXPECT_EQ(places.settingsBesideProgram, c.beside);
        EXPECT_EQ(Text(places.overrideFolder), c.pictures);
        EXPECT_EQ(Text(places.bugReportFolder), c.bugReports);
    }
}

// Help and practice pages are looked for beside the program first. On Linux they are then looked
// for in /usr/share/tessaly, and the practice page also two folders up from the program, under
// practice/web, as in the build tree. On Windows only the help page is looked for, so
// practice.html beside the program still yields no practice page.
TEST(ProgramPlacesTest, ShippedPagesBesideTheProgramOrInstalled) {
    struct Case {
        const char* name;
        PlaceRules rules;
        const char* executable;
        std::set<std::string, std::less<>> existing;
        // The empty default stands for a page that was not found, whose path prints as empty text.
        const char* helpPage = "";
        const char* practicePage = "";
    };
    const Case cases[] = {
        {.name = "build tree",
         .rules = PlaceRules::Linux,
         .executable = "/b/ui/wx/tessaly",
         .existing = {"/b/ui/wx/instructions.html", "/b/practice/web/practice.html"},
         .helpPage = "/b/ui/wx/instructions.html",
         .practicePage = "/b/practice/web/practice.html"},
        {.name = "installed",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .existing = {"/usr/share/tessaly/instructions.html", "/usr/share/tessaly/practice.html"},
         .helpPage = "/usr/share/tessaly/instructions.html",
         .practicePage = "/usr/share/tessaly/practice.html"},
        {.name = "beside the program wins",
         .rules = PlaceRules::Linux,
         .executable = "/usr/bin/tessaly",
         .existing = {"/usr/bin/instructions.html", "/usr/share/tessaly/instructions.html",
                      "/usr/bin/practice.html", "/usr/share/tessaly/practice.html"},
         .helpPage = "/usr/bin/instructions.html",
         .practicePage = "/usr/bin/practice.html"},
        {.name = "none shipped", .rules = PlaceRules::Linux, .executable = "/usr/bin/tessaly"},
        {.name = "Windows: beside the program; the practice game is a program of its own",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Tessaly\Tessaly.exe)",
         .existing = {R"(C:\Tessaly\instructions.html)", R"(C:\Tessaly\practice.html)"},
         .helpPage = R"(C:\Tessaly\instructions.html)"},
        {.name = "Windows: none shipped",
         .rules = PlaceRules::Windows,
         .executable = R"(C:\Tessaly\Tessaly.exe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system;
        system.existing = c.existing;
        // No variables are set here, so the page search is checked apart from any settings folder.
        const ProgramPlaces places = FindProgramPlaces(c.executable, c.rules, system);
        EXPECT_EQ(Text(places.helpPage), c.helpPage);
        EXPECT_EQ(Text(places.practicePage), c.practicePage);
    }
}

// Start-up makes the user's settings folder at once, so the first OK of the options dialog can
// write the file there, and reads the override pictures from beside it; a program whose settings
// stay beside it makes no folder.
TEST(ProgramStartTest, MakesTheUsersSettingsFolderOnlyWhenTheSettingsGoThere) {
    // A real temporary folder, because ProgramStart creates and reads actual directories even
    // though FakeSystem answers Exists and CanCreateFileIn from its own sets.
    TempFolder root;
    const std::string program = Utf8FromPath(root / "opt" / "tessaly");
    const std::filesystem::path xdg = root / "config";
    FakeSystem system;
    system.variables = {{"XDG_CONFIG_HOME", Utf8FromPath(xdg)}};

    // Only the program's folder is writable, so settings stay beside it and no XDG folder may be
    // created.
    system.writable = {Utf8FromPath(root / "opt")};
    const ProgramStart beside(FindProgramPlaces(program, PlaceRules::Linux, system));
    EXPECT_EQ(beside.Places().settingsFile, root / "opt" / "Quenlo.ini");
    EXPECT_FALSE(std::filesystem::exists(xdg));

    // With nothing writable, the settings move to XDG_CONFIG_HOME/tessaly, and start-up must
    // create that folder itself.
    system.writable.clear();
    const ProgramStart installed(FindProgramPlaces(program, PlaceRules::Linux, system));
    EXPECT_EQ(installed.Places().settingsFile, xdg / "tessaly" / "Quenlo.ini");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "tessaly"));
    // The new folder holds no pictures, so nothing is refused.
    EXPECT_TRUE(installed.Pictures().refusals.empty());

    std::filesystem::create_directories(xdg / "tessaly" / "pictures");
    // A glyphs.txt that is not a valid table, placed in the override pictures folder.
    WriteBytes(xdg / "tessaly" / "pictures" / "glyphs.txt", "not a table");
    const ProgramStart again(FindProgramPlaces(program, PlaceRules::Linux, system));
    ASSERT_EQ(again.Pictures().refusals.size(), 1u);
    // The refusal names the file by its bare name, without the folder.
    EXPECT_EQ(again.Pictures().refusals[0].file, "glyphs.txt");
}

}  // namespace
}  // namespace tessaly
