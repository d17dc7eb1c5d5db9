#include "platform/x11/x11_chromium.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessaly {
namespace {

// The classes are matched whole: an application that merely mentions a browser in its class
// (a launcher, a profile manager) is not one.
constexpr std::array<std::string_view, 16> kChromiumFamilyClasses = {
    "Chromium",
    "Chromium-browser",
    "Google-chrome",
    "Google-chrome-beta",
    "Google-chrome-unstable",
    "Microsoft-edge",
    "Microsoft-edge-beta",
    "Microsoft-edge-dev",
    "Brave-browser",
    "Brave-browser-beta",
    "Brave-browser-nightly",
    "Vivaldi-stable",
    "Vivaldi-snapshot",
    "Opera",
    "Opera beta",
    "Opera developer",
};

}  // namespace

bool IsChromiumClass(const std::string& wmClass) {
    return std::find(kChromiumFamilyClasses.begin(), kChromiumFamilyClasses.end(), wmClass) !=
           kChromiumFamilyClasses.end();
}

}  // namespace tessaly
