#include "platform/x11/x11_chromium.h"

namespace tessaly {

bool IsChromiumClass(const std::string& wmClass) {
    return wmClass == "Chromium" || wmClass == "Google-chrome";
}

std::string ReportedClass(const std::string& wmClass) {
    return IsChromiumClass(wmClass) ? kChromeWindowClass : wmClass;
}

}  // namespace tessaly
