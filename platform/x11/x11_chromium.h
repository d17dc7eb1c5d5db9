#pragma once

#include <string>

#include "platform/desktop.h"

namespace tessaly {

// Chromium-family browsers are found by the class names their Windows builds use, so window
// discovery keeps one rule set. On X11 such a browser is one top-level window without child
// windows; its client area stands in for the page child that Windows has, under a handle made
// from the browser's window id. X window ids leave their top three bits clear, so the tag bit
// can never collide with a real window.
inline constexpr const char* kChromeWindowClass = "Chrome_WidgetWin_1";
inline constexpr const char* kChromePageClass = "Chrome_RenderWidgetHostHWND";
inline constexpr WindowHandle kPageChildTag = WindowHandle{1} << 30;

constexpr bool IsPageChild(WindowHandle handle) {
    return (handle & kPageChildTag) != 0;
}
constexpr WindowHandle PageChildOf(WindowHandle browser) {
    return browser | kPageChildTag;
}
constexpr WindowHandle BrowserOfPageChild(WindowHandle pageChild) {
    return pageChild & ~kPageChildTag;
}

// Whether a WM_CLASS class names a Chromium-family browser: Chromium, Google Chrome, Microsoft
// Edge, Brave, Vivaldi and Opera, each with the classes of its release channels. Each build
// sets its own class (the name of its desktop entry, capitalised), whatever the window shows,
// unless it was started with `--class`: such a browser is known by its program instead
// (platform/browser_programs.h).
bool IsChromiumClass(const std::string& wmClass);

}  // namespace tessaly
