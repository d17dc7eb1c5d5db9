// The fixture (GoogleTest, then Xlib) before Xutil, which brings Xlib's macros.
// clang-format off
#include "diagnostics/diagnostic_log.h"
#include "x11_desktop_fixture.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

#include <string>
#include <vector>

#include "window_captures.h"

namespace tessaly {
namespace {

// What Chromium sets on a normal window: WM_WINDOW_ROLE "browser" ("pop-up" on an app
// window), and the borders it draws itself: 4 pixels left, right and below.
void SetRole(Display* display, Window window, const std::string& role) {
    XChangeProperty(display, window, XInternAtom(display, "WM_WINDOW_ROLE", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(role.data()),
                    static_cast<int>(role.size()));
}

void SetDrawnBorders(Display* display, Window window) {
    const long sides[4] = {4, 4, 0, 4};  // left, right, top, bottom
    XChangeProperty(display, window, XInternAtom(display, "_GTK_FRAME_EXTENTS", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(sides), 4);
}

// Asks the window manager to show the window full screen, as F11 in the browser does.
void RequestFullScreen(Display* display, Window window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 1;  // add
    request.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    request.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display, False);
}

// Puts a picture on a window of a 24-bit screen, as the browser's own drawing would be.
void Draw(Display* display, Window window, const Image& picture, int x, int y) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.width()) *
                                      static_cast<std::size_t>(picture.height()));
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Color c = picture.pixel(column, row);
            pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width()) +
                   static_cast<std::size_t>(column)] =
                (std::uint32_t{RedOf(c)} << 16) | (std::uint32_t{GreenOf(c)} << 8) | BlueOf(c);
        }
    }
    const int screen = DefaultScreen(display);
    XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()),
                                 static_cast<unsigned int>(picture.width()),
                                 static_cast<unsigned int>(picture.height()), 32, 0);
    ASSERT_NE(image, nullptr);
    XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, x, y,
              static_cast<unsigned int>(picture.width()),
              static_cast<unsigned int>(picture.height()));
    image->data = nullptr;  // the vector's
    XDestroyImage(image);
    XSync(display, False);
}

using X11TabbedBrowserTest = X11DesktopTest;

// A window made to look like Chromium with tabs: the page child is the part below the toolbar
// and inside the borders, whatever the client area around it holds.
TEST_F(X11TabbedBrowserTest, PageChildIsTheAreaBelowTheToolbar) {
    const Image toolbar = LoadWindowCapture("tabs_light.png");
    ASSERT_FALSE(toolbar.empty());
    const Window browser = Open({.title = "Game - Chromium",
                                 .wmClass = "Chromium",
                                 .x = 20,
                                 .y = 30,
                                 .width = 760,
                                 .height = 500,
                                 .background = 0x3A7D2C})
                               .id();
    SetRole(client(), browser, "browser");
    SetDrawnBorders(client(), browser);
    Draw(client(), browser, toolbar, 4, 0);
    const Rect inner = ClientRect(browser);
    const WindowHandle page = desktop().ChildWindows(browser).at(0);

    const Rect belowToolbar{inner.left + 4, inner.top + 87, inner.right - 4, inner.bottom - 4};
    EXPECT_EQ(desktop().GetWindowRect(page), belowToolbar);
    EXPECT_EQ(desktop().WindowFromPoint({inner.left + 200, inner.top + 60}), browser)
        << "the toolbar is the browser's";
    EXPECT_EQ(desktop().WindowFromPoint({inner.left + 200, inner.top + 200}), page);

    // A window over the toolbar hides it; the page stays where it was last seen.
    Open({.title = "Cover", .x = 300, .y = 40, .width = 200, .height = 200});
    EXPECT_EQ(desktop().GetWindowRect(page), belowToolbar);

    // An app window's page is its whole client area, toolbar-like picture or not.
    SetRole(client(), browser, "pop-up");
    XSync(client(), False);
    EXPECT_EQ(desktop().GetWindowRect(page), inner);

    // Full screen, a window with tabs shows neither them nor its toolbar: all page as well,
    // not the place the toolbar ended before.
    SetRole(client(), browser, "browser");
    RequestFullScreen(client(), browser);
    ASSERT_TRUE(WaitUntil([&] { return ClientRect(browser) == Rect{0, 0, 1280, 800}; }));
    EXPECT_EQ(desktop().GetWindowRect(page), (Rect{0, 0, 1280, 800}));
}

TEST_F(X11TabbedBrowserTest, ToolbarNeverSeenLeavesThePageUnknown) {
    const Window browser =
        Open({.title = "Game - Chromium", .wmClass = "Microsoft-edge", .background = 0xFFFFFF})
            .id();
    SetRole(client(), browser, "browser");
    XSync(client(), False);
    const WindowHandle page = desktop().ChildWindows(browser).at(0);
    Diagnostics().Clear();

    EXPECT_EQ(desktop().GetWindowRect(page), std::nullopt) << "no size to adjust the window by";
    EXPECT_EQ(desktop().GetWindowRect(page), std::nullopt);
    const std::vector<std::string> lines = Diagnostics().Lines();
    ASSERT_EQ(lines.size(), 1u) << "one line however often the page is asked for";
    EXPECT_NE(lines[0].find("page area unknown"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("app window"), std::string::npos) << lines[0];
    EXPECT_TRUE(desktop().IsWindow(page));
    EXPECT_EQ(desktop().GetParent(page), browser);
    const Rect inner = ClientRect(browser);
    EXPECT_EQ(desktop().WindowFromPoint({inner.left + 50, inner.top + 50}), browser);
}

}  // namespace
}  // namespace tessaly
