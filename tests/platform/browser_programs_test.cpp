#include "platform/browser_programs.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(BrowserProgramsTest, ChromiumFamilyByExecutableName) {
    struct Case {
        const char* program;
        bool browser;
    };
    const Case cases[] = {
        // Windows: whole names, any case, the extension required.
        {"chrome.exe", true},
        {"msedge.exe", true},
        {"brave.exe", true},
        {"vivaldi.exe", true},
        {"opera.exe", true},
        {"TessalyPractice.exe", true},
        {"Chrome.EXE", true},
        {"Slack.exe", false},
        {"Discord.exe", false},
        {"Code.exe", false},
        {"Spotify.exe", false},
        {"msedgewebview2.exe", false},  // a web view inside another application
        {"chrome_proxy.exe", false},
        {"mychrome.exe", false},
        {".exe", false},
        {"chrome.exe.bak", false},
        // Linux: exact names of the executables that own the windows.
        {"chrome", true},
        {"chromium", true},
        {"chromium-browser", true},
        {"chromium-browse", true},  // the process name, cut to 15 characters
        {"msedge", true},
        {"brave", true},
        {"vivaldi-bin", true},
        {"opera", true},
        {"opera-developer", true},
        {"Chromium", false},
        {"google-chrome", false},  // the wrapper script, never a window's owner
        {"electron", false},
        {"slack", false},
        {"code", false},
        {"chrome.sh", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsChromiumBrowserProgram(c.program), c.browser) << c.program;
    }
}

}  // namespace
}  // namespace tessaly
