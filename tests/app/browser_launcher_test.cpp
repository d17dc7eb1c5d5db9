/*
 * Tests how a browser is started for the game. Covered are the session classification from
 * environment variables, the explanation shown when no X server is reachable, the profile folder's
 * location and the argument list. BrowserLauncher runs these steps through injected
 * LaunchServices. FakeLaunchServices records every folder made, nested-display request and program
 * start, and each of its services can be told to fail. That lets the tests check that a failure at
 * any step starts nothing and reports no nested display.
 */
#include "app/browser_launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/session_kind.h"

namespace tessaly {
namespace {

TEST(SessionKindTest, VariablesNameTheSession) {
    struct Case {
        const char* rule;
        SessionVariables variables;
        SessionKind kind;
    };
    const Case cases[] = {
        {"X11 desktop", {.display = ":0", .sessionType = "x11"}, SessionKind::X11},
        {"DISPLAY alone", {.display = ":1"}, SessionKind::X11},
        {"type alone", {.sessionType = "x11"}, SessionKind::X11},
        {"Wayland with Xwayland",
         {.display = ":0", .waylandDisplay = "wayland-0", .sessionType = "wayland"},
         SessionKind::Wayland},
        {"compositor socket without a type",
         {.display = ":0", .waylandDisplay = "wayland-1"},
         SessionKind::Wayland},
        {"Wayland type without the socket",
         {.display = ":0", .sessionType = "wayland"},
         SessionKind::Wayland},
        {"Wayland without Xwayland", {.waylandDisplay = "wayland-0"}, SessionKind::Wayland},
        {"text console", {.sessionType = "tty"}, SessionKind::None},
        {"nothing at all", {}, SessionKind::None},
    };
    // A Wayland socket or a 'wayland' type outweighs DISPLAY. Either DISPLAY or an 'x11' type
    // alone means X11, and a tty type or nothing at all means None.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(ClassifySession(c.variables), c.kind);
    }
}

TEST(SessionKindTest, NoXServerMessageNamesTheDisplayAndWhatToDo) {
    const std::string wayland = NoXServerExplanation(SessionKind::Wayland, ":5");
    // The display's name appears inside quotes, next to advice that mentions xwayland.
    EXPECT_NE(wayland.find("\":5\""), std::string::npos);
    EXPECT_NE(wayland.find("xwayland"), std::string::npos);
    const std::string unset = NoXServerExplanation(SessionKind::None, "");
    // Without a display name there is no empty quoted string and no Wayland-without-Xwayland
    // wording.
    EXPECT_EQ(unset.find("\"\""), std::string::npos) << "no empty name quoted";
    EXPECT_EQ(unset.find("Wayland without Xwayland"), std::string::npos);
}

TEST(BrowserProfileFolderTest, LivesInTheUsersCacheFolder) {
    struct Case {
        const char* rule;
        const char* xdgCacheHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"XDG cache folder", "/data/cache", "/home/u", "/data/cache/tessaly/browser-profile"},
        {"unset: the home's .cache", "", "/home/u", "/home/u/.cache/tessaly/browser-profile"},
        {"relative XDG value is ignored", "cache", "/home/u",
         "/home/u/.cache/tessaly/browser-profile"},
        {"XDG folder without a home", "/c", "", "/c/tessaly/browser-profile"},
        {"no home, no XDG folder", "", "", std::nullopt},
        {"relative home", "", "home/u", std::nullopt},
    };
    // An absolute XDG cache folder wins, and an empty or relative one falls back to the home's
    // .cache. With no usable base, including a relative home, there is no folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(BrowserProfileFolder(c.xdgCacheHome, c.home), c.folder);
    }
}

// Matches a whole argument exactly, not a prefix.
bool Has(const std::vector<std::string>& arguments, const std::string& argument) {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

TEST(BrowserArgumentsTest, AppWindowOfTheGamesSizeInDevicePixels) {
    const std::vector<std::string> plain =
        BrowserArguments("/usr/bin/chromium", "/home/u/.cache/tessaly/browser-profile",
                         "http://127.0.0.1:4000/practice.html?difficulty=0", {});
    // The program path comes first and --app with the URL last, with every other flag between
    // them.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.front(), "/usr/bin/chromium");
    EXPECT_EQ(plain.back(), "--app=http://127.0.0.1:4000/practice.html?difficulty=0");
    // The window size of 848 x 600 goes with a forced scale factor of 1, so it is given in device
    // pixels.
    for (const char* wanted :
         {"--user-data-dir=/home/u/.cache/tessaly/browser-profile", "--force-device-scale-factor=1",
          "--window-size=848,600", "--test-type", "--no-first-run"}) {
        EXPECT_TRUE(Has(plain, wanted)) << wanted;
    }
    // Without options neither the X11 backend nor --no-sandbox appears.
    EXPECT_FALSE(Has(plain, "--ozone-platform=x11"));
    EXPECT_FALSE(Has(plain, "--no-sandbox")) << "the sandbox stays on for a user";

    const std::vector<std::string> nestedRoot = BrowserArguments(
        "/usr/bin/chromium", "/p", "https://a/", {.x11Mode = true, .runningAsRoot = true});
    // x11Mode adds the X11 backend, and runningAsRoot turns the sandbox off.
    EXPECT_TRUE(Has(nestedRoot, "--ozone-platform=x11"));
    EXPECT_TRUE(Has(nestedRoot, "--no-sandbox"));
    EXPECT_EQ(nestedRoot.back(), "--app=https://a/");
}

// Records what the launcher asked for; each service fails when told to.
class FakeLaunchServices : public LaunchServices {
  public:
    // By default only chromium-browser is found; FindProgram returns an empty path for any other
    // name.
    std::set<std::string> installed = {"chromium-browser"};
    bool folderMade = true;
    // The display the fake nested server reports when asked.
    std::optional<std::string> nestedDisplay = ":7";
    bool programStarts = true;

    std::vector<std::string> foldersMade;
    // Counts the calls, so a test can tell whether a nested server was asked for at all.
    int nestedRequests = 0;
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> startedOnDisplay;

    std::string FindProgram(std::string_view name) override {
        return installed.count(std::string(name)) != 0 ? "/usr/bin/" + std::string(name) : "";
    }
    bool MakePrivateFolder(const std::filesystem::path& folder) override {
        foldersMade.push_back(folder.string());
        return folderMade;
    }
    std::optional<std::string> NestedDisplay() override {
        ++nestedRequests;
        return nestedDisplay;
    }
    bool StartProgram(const std::vector<std::string>& arguments,
                      const std::string& display) override {
        // A refused start records nothing, so started and startedOnDisplay stay empty.
        if (!programStarts) {
            return false;
        }
        started.push_back(arguments);
        startedOnDisplay.push_back(display);
        return true;
    }
};

TEST(BrowserLauncherTest, EveryFailureIsToldAndStartsNothing) {
    struct Case {
        const char* rule;
        std::function<void(FakeLaunchServices&)> breakIt;
        std::filesystem::path profile;
        LaunchOutcome outcome;
    };
    const Case cases[] = {
        {"no browser", [](FakeLaunchServices& s) { s.installed.clear(); }, "/p",
         LaunchOutcome::NoBrowser},
        {"no profile folder known", [](FakeLaunchServices&) {}, "", LaunchOutcome::NoProfileFolder},
        {"profile folder refused", [](FakeLaunchServices& s) { s.folderMade = false; }, "/p",
         LaunchOutcome::NoProfileFolder},
        {"no nested server", [](FakeLaunchServices& s) { s.nestedDisplay.reset(); }, "/p",
         LaunchOutcome::NoNestedServer},
        {"browser does not run", [](FakeLaunchServices& s) { s.programStarts = false; }, "/p",
         LaunchOutcome::BrowserNotStarted},
    };
    // Each case breaks one step. The empty profile path alone gives NoProfileFolder, with no
    // service broken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        FakeLaunchServices services;
        c.breakIt(services);
        std::vector<std::string> displaysUsed;
        // The launcher hands the nested display to nestedDisplayInUse, and that callback must
        // never run when the launch fails.
        BrowserLauncher launcher({.services = services,
                                  .profile = c.profile,
                                  .nested = true,
                                  .nestedDisplayInUse = [&](const std::string& display) {
                                      displaysUsed.push_back(display);
                                  }});
        EXPECT_EQ(launcher.Open("https://a/"), c.outcome);
        EXPECT_TRUE(services.started.empty());
        EXPECT_TRUE(displaysUsed.empty()) << "the desktop stays where it is";
        // Every failure outcome has text for the user, while Started (checked below) has none.
        EXPECT_FALSE(LaunchOutcomeText(c.outcome).empty());
    }
}

TEST(BrowserLauncherTest, WaylandSessionRunsTheBrowserInTheNestedServer) {
    // Runs once with the nested server and once on the session's own display.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "on the session's own display");
        FakeLaunchServices services;
        // With both installed, chromium-browser is the one started.
        services.installed.insert("google-chrome");
        std::vector<std::string> displaysUsed;
        BrowserLauncher launcher({.services = services,
                                  .profile = "/home/u/.cache/tessaly/browser-profile",
                                  .nested = nested,
                                  .nestedDisplayInUse = [&](const std::string& display) {
                                      displaysUsed.push_back(display);
                                  }});
        ASSERT_EQ(launcher.Open("https://www.pogo.com/games/jth"), LaunchOutcome::Started);
        EXPECT_TRUE(LaunchOutcomeText(LaunchOutcome::Started).empty());
        // The profile folder is made exactly once, from the configured path.
        EXPECT_EQ(services.foldersMade,
                  std::vector<std::string>{"/home/u/.cache/tessaly/browser-profile"});
        ASSERT_EQ(services.started.size(), 1u);
        EXPECT_EQ(services.started[0].front(), "/usr/bin/chromium-browser")
            << "Chromium before Chrome";
        // Only the nested run asks for a display, adds the X11 backend, starts on ':7' and reports
        // ':7' to the callback. The plain run starts with an empty display.
        EXPECT_EQ(Has(services.started[0], "--ozone-platform=x11"), nested);
        EXPECT_EQ(services.nestedRequests, nested ? 1 : 0);
        EXPECT_EQ(services.startedOnDisplay[0], nested ? ":7" : "");
        EXPECT_EQ(displaysUsed,
                  nested ? std::vector<std::string>{":7"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tessaly
