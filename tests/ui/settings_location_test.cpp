// Where the settings file lives: beside the executable when it can, else the user's folder.

#include "ui/settings_location.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/config.h"
#include "ui_test_support.h"

namespace tessaly {
namespace {

TEST(SettingsLocation, BesideTheProgramOrInTheUsersFolder) {
    test::TempFolder root;
    const std::filesystem::path writable = root.path() / "bin";
    std::filesystem::create_directories(writable);
    // A folder this user cannot write into: one that does not exist stands for it (root may
    // write anywhere, so permissions alone cannot make one).
    const std::filesystem::path unwritable = root.path() / "missing" / "bin";
    const std::filesystem::path xdg = root.path() / "config";
    const std::filesystem::path home = root.path() / "home";
    struct Case {
        const char* name;
        std::filesystem::path executable;
        SettingsEnvironment environment;
        std::filesystem::path expectedFolder;
    };
    const Case cases[] = {
        {"writable program folder", writable / "tessaly", {xdg.string(), home.string()}, writable},
        {"installed: XDG_CONFIG_HOME",
         unwritable / "tessaly",
         {xdg.string(), home.string()},
         xdg / "tessaly"},
        {"installed: relative XDG_CONFIG_HOME is ignored",
         unwritable / "tessaly",
         {"relative", home.string()},
         home / ".config" / "tessaly"},
        {"installed: no XDG_CONFIG_HOME",
         unwritable / "tessaly",
         {"", home.string()},
         home / ".config" / "tessaly"},
        {"nowhere else to go", unwritable / "tessaly", {"", ""}, unwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path anchor = SettingsAnchorPath(c.executable, c.environment);
        EXPECT_EQ(anchor.parent_path(), c.expectedFolder);
        EXPECT_EQ(CConfig(anchor.string()).path(), c.expectedFolder / CConfig::kFileName);
        if (c.expectedFolder != unwritable) {
            // Made at once, so the first OK of the options dialog can write the file.
            EXPECT_TRUE(std::filesystem::is_directory(c.expectedFolder));
        }
    }
}

TEST(SettingsLocation, FileBesideTheProgramWins) {
    test::TempFolder root;
    const std::filesystem::path program = root.path() / "opt";
    std::filesystem::create_directories(program);
    std::ofstream(program / CConfig::kFileName) << "[Settings]\n";
    const std::filesystem::path anchor =
        SettingsAnchorPath(program / "tessaly", {(root.path() / "config").string(), ""});
    EXPECT_EQ(anchor.parent_path(), program);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "config"));
}

}  // namespace
}  // namespace tessaly
