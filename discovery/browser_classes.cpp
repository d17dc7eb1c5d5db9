#include "discovery/browser_classes.h"

#include <string>

#include "discovery/window_match.h"
#include "discovery/window_text.h"
#include "platform/browser_programs.h"

namespace tessaly {
namespace {

// A program the system cannot name (a process on another machine or in a sandbox of its own)
// is judged by its class alone, as before programs were known: refusing it would lose a real
// browser, and an application posing with Chromium's class is the rare case there.
bool IsChromiumBrowser(const Desktop& desktop, WindowHandle window) {
    const std::string program = desktop.GetWindowProgram(window);
    return program.empty() || IsChromiumBrowserProgram(program);
}

}  // namespace

bool IsBrowserWindow(const Desktop& desktop, WindowHandle window) {
    const std::string className = ReadWindowClass(desktop, window, kClassBufferChars);
    if (className.find(kChromiumWindowClass) != std::string::npos) {
        return IsChromiumBrowser(desktop, window);
    }
    if (className.find(kAppFrameWindowClass) != std::string::npos) {
        return FindChildWindowByTitle(desktop, window, kEdgeTitleMark, false) != kNoWindow;
    }
    return false;
}

bool HasChromiumClass(const Desktop& desktop, WindowHandle window) {
    return ReadWindowClass(desktop, window, kClassBufferChars).find(kChromiumWindowClass) !=
           std::string::npos;
}

bool IsChromiumWindow(const Desktop& desktop, WindowHandle window) {
    return HasChromiumClass(desktop, window) && IsChromiumBrowser(desktop, window);
}

}  // namespace tessaly
