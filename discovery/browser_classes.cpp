#include "discovery/browser_classes.h"

#include <string>

#include "discovery/window_match.h"
#include "discovery/window_text.h"

namespace tessaly {

bool IsBrowserWindow(const Desktop& desktop, WindowHandle window) {
    const std::string className = ReadWindowClass(desktop, window, kClassBufferChars);
    if (className.find(kChromiumWindowClass) != std::string::npos) {
        return true;
    }
    if (className.find(kAppFrameWindowClass) != std::string::npos) {
        return FindChildWindowByTitle(desktop, window, kEdgeTitleMark, false) != kNoWindow;
    }
    return false;
}

bool IsChromiumWindow(const Desktop& desktop, WindowHandle window) {
    return ReadWindowClass(desktop, window, kClassBufferChars).find(kChromiumWindowClass) !=
           std::string::npos;
}

}  // namespace tessaly
