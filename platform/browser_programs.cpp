#include "platform/browser_programs.h"

#include <algorithm>
#include <array>

namespace tessaly {
namespace {

constexpr std::string_view kWindowsSuffix = ".exe";

// Lower case: Windows names are compared folded.
constexpr std::array<std::string_view, 6> kWindowsBrowsers = {
    "chrome", "msedge", "brave", "vivaldi", "opera", "tessalypractice",
};

constexpr std::array<std::string_view, 10> kLinuxBrowsers = {
    "chrome",
    "chromium",
    "chromium-browser",
    // chromium-browser as Linux keeps a process's name, cut to 15 characters: what the desktop
    // reports when it may read only that name.
    "chromium-browse",
    "msedge",
    "brave",
    "vivaldi-bin",
    "opera",
    "opera-beta",
    "opera-developer",
};

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameFolded(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool IsWindowsProgram(std::string_view program) {
    return program.size() > kWindowsSuffix.size() &&
           SameFolded(program.substr(program.size() - kWindowsSuffix.size()), kWindowsSuffix);
}

}  // namespace

bool IsChromiumBrowserProgram(std::string_view program) {
    if (IsWindowsProgram(program)) {
        const std::string_view stem = program.substr(0, program.size() - kWindowsSuffix.size());
        return std::ranges::any_of(kWindowsBrowsers,
                                   [&](std::string_view name) { return SameFolded(stem, name); });
    }
    return std::ranges::find(kLinuxBrowsers, program) != kLinuxBrowsers.end();
}

}  // namespace tessaly
