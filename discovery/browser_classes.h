#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace tessaly {

// Chromium-based browsers, the current Edge among them, on Windows and under X11 alike.
constexpr std::string_view kChromiumWindowClass = "Chrome_WidgetWin_1";
// The page area inside a Chromium browser window; its size is the size the game is drawn in.
constexpr std::string_view kChromiumPageClass = "Chrome_RenderWidgetHostHWND";
// The frame of store-packaged applications, the legacy Edge among them.
constexpr std::string_view kAppFrameWindowClass = "ApplicationFrameWindow";
constexpr std::string_view kEdgeTitleMark = "Microsoft Edge";

// Whether a candidate window is a browser the game may run in. A window of Chromium's class
// counts when its program is a Chromium-family browser's (see platform/browser_programs.h), or
// cannot be named: every Electron application has the same class. An application frame counts
// only when something inside it is titled as Edge: other store applications use the same frame.
bool IsBrowserWindow(const Desktop& desktop, WindowHandle window);

// Whether the window has Chromium's class, whatever its program.
bool HasChromiumClass(const Desktop& desktop, WindowHandle window);

// Whether the window is a Chromium browser's (by class and program, as above), which the zoom
// keystroke and the page-area sizing know.
bool IsChromiumWindow(const Desktop& desktop, WindowHandle window);

}  // namespace tessaly
