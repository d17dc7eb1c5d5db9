#pragma once

#include <string>

#include "platform/fake/fake_desktop.h"

namespace tessaly {

// Where a Chromium window keeps its page area: below the tab strip and address bar, inside a
// thin frame.
constexpr int kFrameInset = 8;
constexpr int kToolbarInset = 87;

struct ChromiumWindow {
    WindowHandle window = kNoWindow;
    WindowHandle page = kNoWindow;
};

// `program` is the executable that owns the window: Chrome's unless a case says otherwise (an
// Electron application's, or none the system can name).
inline ChromiumWindow OpenChromium(FakeDesktop& desktop, const Rect& rect,
                                   std::string title = "Pogo Games - Google Chrome",
                                   std::string program = "chrome.exe") {
    ChromiumWindow browser;
    browser.window = desktop.OpenWindow({.title = std::move(title),
                                         .className = "Chrome_WidgetWin_1",
                                         .rect = rect,
                                         .program = std::move(program)});
    browser.page =
        desktop.AddChildWindow(browser.window, {.title = "Pogo Games",
                                                .className = "Chrome_RenderWidgetHostHWND",
                                                .insetLeft = kFrameInset,
                                                .insetTop = kToolbarInset,
                                                .insetRight = kFrameInset,
                                                .insetBottom = kFrameInset});
    return browser;
}

// A Chromium window at (left, top) whose page area has the given size.
inline ChromiumWindow OpenChromiumWithPage(FakeDesktop& desktop, int left, int top, int pageWidth,
                                           int pageHeight) {
    return OpenChromium(desktop, {left, top, left + pageWidth + 2 * kFrameInset,
                                  top + pageHeight + kToolbarInset + kFrameInset});
}

// The frame store applications run in, with one titled window somewhere inside.
inline WindowHandle OpenAppFrame(FakeDesktop& desktop, const Rect& rect, std::string innerTitle) {
    const WindowHandle frame = desktop.OpenWindow(
        {.title = "Pogo Games", .className = "ApplicationFrameWindow", .rect = rect});
    const WindowHandle host = desktop.AddChildWindow(frame, {.className = "CoreWindowHost"});
    desktop.AddChildWindow(host, {.title = std::move(innerTitle), .className = "View"});
    return frame;
}

}  // namespace tessaly
