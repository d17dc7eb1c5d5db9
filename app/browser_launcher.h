#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launch_services.h"

namespace tessaly {

// The folder of the browser profile the program's own browser windows use:
// $XDG_CACHE_HOME/tessaly/browser-profile, or ~/.cache/tessaly/browser-profile when that
// variable is unset or not an absolute path (as the XDG rules say to treat it). Never a fixed
// name in the shared temporary folder, which another user could create first and hold. Nothing
// without an absolute home folder either.
std::optional<std::filesystem::path> BrowserProfileFolder(std::string_view xdgCacheHome,
                                                          std::string_view home);

// The browser's executable names, most wanted first: Debian's and Arch's Chromium, Fedora's
// and Ubuntu's, then Google Chrome's wrapper.
inline constexpr std::string_view kChromiumPrograms[] = {"chromium", "chromium-browser",
                                                         "google-chrome"};

struct BrowserWindowOptions {
    // Forces X11 mode (Chromium from version 140 picks Wayland on a Wayland session).
    bool x11Mode = false;
    // Chromium refuses to start as root with its sandbox on.
    bool runningAsRoot = false;
};

// The command line of a Chromium-family browser showing one address in an app window whose page
// is the game's 848 x 600, drawn in device pixels (device scale 1, whatever the desktop's
// scaling), with its own profile: no first-run page, no sync prompt, no bar about flags that
// would push the page down. The executable comes first.
std::vector<std::string> BrowserArguments(const std::string& executable,
                                          const std::filesystem::path& profile,
                                          std::string_view address,
                                          const BrowserWindowOptions& options);

enum class LaunchOutcome {
    Started,
    NoBrowser,          // no Chromium-family browser installed
    NoProfileFolder,    // no home folder, or the profile's folder cannot be made
    NoNestedServer,     // Xephyr missing or not starting
    BrowserNotStarted,  // the browser's program did not run
};

// What the user is told after a launch; empty for Started.
std::string_view LaunchOutcomeText(LaunchOutcome outcome);

struct BrowserLauncherSetup {
    LaunchServices& services;
    std::filesystem::path profile;  // from BrowserProfileFolder; empty when there is none
    // On a Wayland session the browser runs in the nested X server, in X11 mode, where the
    // program can see, read and click it.
    bool nested = false;
    bool runningAsRoot = false;
    // Told the nested server's display name once the browser has started in it, so the
    // program's desktop moves there.
    std::function<void(const std::string&)> nestedDisplayInUse;
};

// The one way the program starts a browser: the game's page and the practice page alike.
class BrowserLauncher {
  public:
    explicit BrowserLauncher(BrowserLauncherSetup setup) : setup_(std::move(setup)) {}

    LaunchOutcome Open(std::string_view address);

  private:
    BrowserLauncherSetup setup_;
};

}  // namespace tessaly
