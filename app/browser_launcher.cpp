/*
 * Works out the browser's profile folder and command line, then starts a Chromium-family browser
 * through LaunchServices. Each failing step is reported as a LaunchOutcome with text for the user.
 * Open takes the steps in this order: find an executable, make the profile folder, get a nested
 * display if one is wanted, start the program, then report the display in use.
 */
#include "app/browser_launcher.h"

namespace tessaly {

std::optional<std::filesystem::path> BrowserProfileFolder(std::string_view xdgCacheHome,
                                                          std::string_view home) {
    // Example: with a relative xdgCacheHome such as "cache" and home "/home/u", the result is
    // /home/u/.cache/tessaly/browser-profile. A relative home as well gives no folder.
    std::filesystem::path cache(xdgCacheHome);
    if (xdgCacheHome.empty() || !cache.is_absolute()) {
        const std::filesystem::path homeFolder(home);
        if (home.empty() || !homeFolder.is_absolute()) {
            return std::nullopt;
        }
        cache = homeFolder / ".cache";
    }
    return cache / "tessaly" / "browser-profile";
}

std::vector<std::string> BrowserArguments(const std::string& executable,
                                          const std::filesystem::path& profile,
                                          std::string_view address,
                                          const BrowserWindowOptions& options) {
    std::vector<std::string> arguments = {executable,
                                          "--user-data-dir=" + profile.string(),
                                          "--no-first-run",
                                          "--no-default-browser-check",
                                          "--disable-sync",
                                          "--test-type",
                                          "--force-device-scale-factor=1",
                                          "--window-size=848,600",
                                          "--window-position=0,0"};
    // The X11 flag goes with nested mode only. The --app argument is always last, after the
    // optional flags.
    if (options.x11Mode) {
        arguments.push_back("--ozone-platform=x11");
    }
    if (options.runningAsRoot) {
        arguments.push_back("--no-sandbox");
    }
    arguments.push_back("--app=" + std::string(address));
    return arguments;
}

std::string_view LaunchOutcomeText(LaunchOutcome outcome) {
    switch (outcome) {
        case LaunchOutcome::Started:
            // Started has nothing to tell the user.
            return {};
        case LaunchOutcome::NoBrowser:
            return "No Chromium browser was found. Install Chromium (Debian: apt install "
                   "chromium) and try again.";
        case LaunchOutcome::NoProfileFolder:
            return "Tessaly could not make its browser profile folder in your cache folder "
                   "(~/.cache/tessaly).";
        case LaunchOutcome::NoNestedServer:
            return "Tessaly could not start its own X server for the game's window. Install "
                   "Xephyr (Debian: apt install xserver-xephyr) and try again.";
        case LaunchOutcome::BrowserNotStarted:
            return "The browser did not start.";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

LaunchOutcome BrowserLauncher::Open(std::string_view address) {
    std::string executable;
    // The first name that FindProgram resolves wins, and later names are not looked up.
    for (const std::string_view name : kChromiumPrograms) {
        executable = setup_.services.FindProgram(name);
        if (!executable.empty()) {
            break;
        }
    }
    if (executable.empty()) {
        return LaunchOutcome::NoBrowser;
    }
    // Checked before asking for a nested display, so no nested server is requested when the
    // profile folder is missing.
    if (setup_.profile.empty() || !setup_.services.MakePrivateFolder(setup_.profile)) {
        return LaunchOutcome::NoProfileFolder;
    }
    std::string display;
    if (setup_.nested) {
        const std::optional<std::string> nested = setup_.services.NestedDisplay();
        if (!nested) {
            return LaunchOutcome::NoNestedServer;
        }
        display = *nested;
    }
    const std::vector<std::string> arguments =
        BrowserArguments(executable, setup_.profile, address,
                         {.x11Mode = setup_.nested, .runningAsRoot = setup_.runningAsRoot});
    if (!setup_.services.StartProgram(arguments, display)) {
        return LaunchOutcome::BrowserNotStarted;
    }
    // The callback is optional and runs only after the browser has started in the nested server.
    if (setup_.nested && setup_.nestedDisplayInUse) {
        setup_.nestedDisplayInUse(display);
    }
    return LaunchOutcome::Started;
}

}  // namespace tessaly
