#include <X11/Xatom.h>

#include "platform/x11/x11_chromium.h"
#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

// What the window manager says its frame adds: left, right, top, bottom.
std::vector<long> FrameExtentsOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                       False, XA_CARDINAL, &type, &format, &count, &after, &data);
    std::vector<long> sides;
    if (data != nullptr) {
        const auto* items = reinterpret_cast<const long*>(data);
        sides.assign(items, items + count);
        XFree(data);
    }
    return sides;
}

using X11WindowsTest = X11DesktopTest;

TEST_F(X11WindowsTest, TopLevelWindowsComeFrontFirstAndFollowRaising) {
    const Window a = Open({.title = "A", .x = 50, .y = 50}).id();
    const Window b = Open({.title = "B", .x = 80, .y = 80}).id();
    const Window c = Open({.title = "C", .x = 110, .y = 110}).id();
    const auto ours = [&] { return OnlyThese(desktop().TopLevelWindows(), {a, b, c}); };
    ASSERT_TRUE(WaitUntil([&] { return ours().size() == 3; }));
    EXPECT_EQ(ours(), (std::vector<WindowHandle>{c, b, a})) << "the newest window is in front";

    XRaiseWindow(client(), a);
    XSync(client(), False);
    WaitUntil([&] { return ours().front() == a; });
    EXPECT_EQ(ours(), (std::vector<WindowHandle>{a, c, b}));
}

TEST_F(X11WindowsTest, TitlesAndClassesAsWindowsReportsThem) {
    const struct {
        TestWindowSpec spec;
        std::string title;
        std::string className;
    } cases[] = {
        {{.title = "Puzzle Pieces", .wmClass = "Tessaly-test"}, "Puzzle Pieces", "Tessaly-test"},
        {{.title = "Gr\u00FC\u00DFe \u2013 \u00E9t\u00E9", .wmClass = "Xterm"},
         "Gr\u00FC\u00DFe \u2013 \u00E9t\u00E9",
         "Xterm"},
        // WM_NAME alone is ISO 8859-1.
        {{.title = "Caf\xE9", .legacyTitleOnly = true}, "Caf\u00E9", "Tessaly-test"},
        // Chromium-family browsers carry the browser class of their Windows builds.
        {{.title = "Game", .wmClass = "Chromium"}, "Game", kChromeWindowClass},
        {{.title = "Game", .wmClass = "Google-chrome"}, "Game", kChromeWindowClass},
    };
    for (const auto& c : cases) {
        const Window window = Open(c.spec).id();
        EXPECT_EQ(desktop().GetWindowTitle(window), c.title) << c.title;
        EXPECT_EQ(desktop().GetWindowClass(window), c.className) << c.title;
    }
}

// Every Chromium-family browser is known by the WM_CLASS class its Linux build sets, whichever
// channel it comes from; only the whole class counts.
TEST_F(X11WindowsTest, ChromiumFamilyBrowsersAreKnownByTheirClass) {
    const struct {
        const char* name;
        const char* wmClass;
        bool chromium;
    } cases[] = {
        {"Chromium", "Chromium", true},
        {"Chromium as some distributions name it", "Chromium-browser", true},
        {"Chrome", "Google-chrome", true},
        {"Chrome beta", "Google-chrome-beta", true},
        {"Chrome dev", "Google-chrome-unstable", true},
        {"Edge", "Microsoft-edge", true},
        {"Edge beta", "Microsoft-edge-beta", true},
        {"Edge dev", "Microsoft-edge-dev", true},
        {"Brave", "Brave-browser", true},
        {"Brave beta", "Brave-browser-beta", true},
        {"Brave nightly", "Brave-browser-nightly", true},
        {"Vivaldi", "Vivaldi-stable", true},
        {"Vivaldi snapshot", "Vivaldi-snapshot", true},
        {"Opera", "Opera", true},
        {"Opera beta", "Opera beta", true},
        {"Opera developer", "Opera developer", true},
        {"Firefox", "firefox", false},
        {"the instance name, not the class", "chromium", false},
        {"a class that only starts like a browser's", "Microsoft-edge-updater", false},
        {"a class inside a longer one", "Not-Opera", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window window = Open({.title = "Game", .wmClass = c.wmClass}).id();
        EXPECT_EQ(desktop().GetWindowClass(window), c.chromium ? kChromeWindowClass : c.wmClass);
        EXPECT_EQ(desktop().ChildWindows(window).size(), c.chromium ? 1u : 0u)
            << "a browser has its page child";
    }
}

TEST_F(X11WindowsTest, WindowRectangleIsTheClientGrownByTheFrame) {
    const Window window = Open({.x = 200, .y = 150, .width = 320, .height = 240}).id();
    const std::vector<long> frame = FrameExtentsOf(client(), window);
    ASSERT_EQ(frame.size(), 4u);
    ASSERT_GT(frame[2], 0) << "openbox draws a title bar";
    const Rect inner = ClientRect(window);

    const std::optional<Rect> outer = desktop().GetWindowRect(window);
    ASSERT_TRUE(outer);
    EXPECT_EQ(*outer,
              (Rect{inner.left - static_cast<int>(frame[0]), inner.top - static_cast<int>(frame[2]),
                    inner.right + static_cast<int>(frame[1]),
                    inner.bottom + static_cast<int>(frame[3])}));
    // Where the window manager put the frame, right and bottom exclusive.
    EXPECT_EQ(outer->left, 200);
    EXPECT_EQ(outer->top, 150);
    EXPECT_EQ(outer->right - outer->left, 320 + frame[0] + frame[1]);
    EXPECT_EQ(desktop().GetWindowRect(desktop().GetDesktopWindow()), (Rect{0, 0, 1280, 800}));
}

TEST_F(X11WindowsTest, MinimizedWindowStaysVisibleUntilActivationRestoresIt) {
    TestWindow& window = Open({.title = "Minimize me"});
    const Window other = Open({.title = "Other", .x = 400}).id();
    EXPECT_TRUE(desktop().IsWindowVisible(window.id()));
    EXPECT_FALSE(desktop().IsMinimized(window.id()));

    window.Iconify();
    ASSERT_TRUE(WaitUntil([&] { return desktop().IsMinimized(window.id()); }));
    EXPECT_TRUE(desktop().IsWindowVisible(window.id())) << "as on Windows, minimized is visible";

    EXPECT_TRUE(desktop().SetForegroundWindow(window.id()));
    EXPECT_EQ(desktop().GetForegroundWindow(), window.id());
    EXPECT_FALSE(desktop().IsMinimized(window.id()));

    EXPECT_TRUE(desktop().SetForegroundWindow(other));
    EXPECT_EQ(desktop().GetForegroundWindow(), other);
    EXPECT_EQ(OnlyThese(desktop().TopLevelWindows(), {window.id(), other}).front(), other);
}

TEST_F(X11WindowsTest, WindowFromPointFindsTheFrontWindowAndItsDeepestChild) {
    const Window back = Open({.title = "Back", .x = 100, .y = 100}).id();
    const Window front = Open({.title = "Front", .x = 250, .y = 150}).id();
    const Window child = XCreateSimpleWindow(client(), back, 10, 10, 50, 40, 0, 0, 0xFF0000);
    XMapWindow(client(), child);
    XSync(client(), False);
    const Rect backArea = ClientRect(back);
    const Rect frontArea = ClientRect(front);
    const Point covered{frontArea.left + 5, frontArea.top + 5};
    ASSERT_LT(covered.x, backArea.right);
    ASSERT_LT(covered.y, backArea.bottom);

    EXPECT_EQ(desktop().WindowFromPoint(covered), front);
    EXPECT_EQ(desktop().WindowFromPoint({frontArea.left + 5, frontArea.top - 3}), front)
        << "the title bar belongs to its window";
    EXPECT_EQ(desktop().WindowFromPoint({backArea.left + 12, backArea.top + 12}), child);
    EXPECT_EQ(desktop().WindowFromPoint({1270, 790}), desktop().GetDesktopWindow());

    ASSERT_TRUE(desktop().SetForegroundWindow(back));
    EXPECT_TRUE(WaitUntil([&] { return desktop().WindowFromPoint(covered) == back; }));

    EXPECT_EQ(desktop().GetParent(child), back);
    EXPECT_EQ(desktop().GetParent(back), kNoWindow);
    EXPECT_EQ(desktop().ChildWindows(back), (std::vector<WindowHandle>{child}));
    EXPECT_EQ(desktop().GetWindowRect(child),
              (Rect{backArea.left + 10, backArea.top + 10, backArea.left + 60, backArea.top + 50}));
    EXPECT_TRUE(desktop().IsWindowVisible(child));
    XUnmapWindow(client(), child);
    XSync(client(), False);
    EXPECT_FALSE(desktop().IsWindowVisible(child));
}

TEST_F(X11WindowsTest, ResizeMakesTheOuterSizeTheAskedOneInPlace) {
    const Window window = Open({.x = 60, .y = 70, .width = 300, .height = 200}).id();
    const std::optional<Rect> before = desktop().GetWindowRect(window);
    ASSERT_TRUE(before);

    ASSERT_TRUE(desktop().ResizeWindow(window, 853, 645));
    const std::optional<Rect> after = desktop().GetWindowRect(window);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, (Rect{before->left, before->top, before->left + 853, before->top + 645}));
    const Rect inner = ClientRect(window);
    const std::vector<long> frame = FrameExtentsOf(client(), window);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(inner.right - inner.left, 853 - frame[0] - frame[1]);
}

TEST_F(X11WindowsTest, ChromiumWindowHasOnePageChildOverItsClientArea) {
    const Window browser = Open({.title = "Game", .wmClass = "Chromium", .x = 30, .y = 40}).id();
    const Window plain = Open({.title = "Plain", .x = 700}).id();
    const std::vector<WindowHandle> children = desktop().ChildWindows(browser);
    ASSERT_EQ(children.size(), 1u);
    const WindowHandle page = children[0];
    const Rect clientArea = ClientRect(browser);

    EXPECT_EQ(desktop().GetWindowClass(page), kChromePageClass);
    EXPECT_EQ(desktop().GetParent(page), browser);
    EXPECT_EQ(desktop().GetWindowRect(page), clientArea);
    EXPECT_TRUE(desktop().IsWindow(page));
    EXPECT_TRUE(desktop().IsWindowVisible(page));
    EXPECT_FALSE(desktop().IsMinimized(page));
    EXPECT_TRUE(desktop().ChildWindows(page).empty());
    EXPECT_EQ(desktop().WindowFromPoint({clientArea.left + 100, clientArea.top + 100}), page);
    EXPECT_EQ(desktop().WindowFromPoint({clientArea.left + 100, clientArea.top - 3}), browser)
        << "the title bar is the browser's, not the page's";
    EXPECT_TRUE(desktop().SetForegroundWindow(page));
    EXPECT_EQ(desktop().GetForegroundWindow(), browser);
    EXPECT_FALSE(desktop().ResizeWindow(page, 848, 600)) << "only the browser is resized";

    EXPECT_TRUE(desktop().ChildWindows(plain).empty());
}

TEST_F(X11WindowsTest, DestroyedWindowFailsEveryCallWithoutEndingTheProcess) {
    TestWindow& window = Open({.title = "Short-lived", .wmClass = "Chromium"});
    const Window survivor = Open({.title = "Survivor", .x = 500}).id();
    const Window gone = window.id();
    const WindowHandle page = desktop().ChildWindows(gone).at(0);
    window.Destroy();

    EXPECT_FALSE(desktop().IsWindow(gone));
    EXPECT_EQ(desktop().GetWindowTitle(gone), "");
    EXPECT_EQ(desktop().GetWindowClass(gone), "");
    EXPECT_EQ(desktop().GetWindowRect(gone), std::nullopt);
    EXPECT_FALSE(desktop().IsWindowVisible(gone));
    EXPECT_FALSE(desktop().IsMinimized(gone));
    EXPECT_FALSE(desktop().IsOnCurrentWorkspace(gone));
    EXPECT_EQ(desktop().GetWindowProgram(gone), "");
    EXPECT_EQ(desktop().GetParent(gone), kNoWindow);
    EXPECT_TRUE(desktop().ChildWindows(gone).empty());
    EXPECT_FALSE(desktop().SetForegroundWindow(gone));
    EXPECT_FALSE(desktop().ResizeWindow(gone, 400, 300));
    EXPECT_FALSE(desktop().IsWindow(page));
    EXPECT_EQ(desktop().GetWindowRect(page), std::nullopt);
    EXPECT_EQ(desktop().GetParent(page), kNoWindow);
    EXPECT_EQ(desktop().GetWindowClass(page), "");
    EXPECT_FALSE(desktop().IsOnCurrentWorkspace(page));
    EXPECT_TRUE(WaitUntil([&] {
        return OnlyThese(desktop().TopLevelWindows(), {gone, survivor}) ==
               std::vector<WindowHandle>{survivor};
    }));

    // The failures leave nothing behind: the next calls work.
    EXPECT_EQ(desktop().GetWindowTitle(survivor), "Survivor");
    EXPECT_TRUE(desktop().GetWindowRect(survivor));
}

// X11 screen lockers drive the server's screen saver; `xset s activate` forces it on the same
// way, and any input, or a reset, ends it.
TEST_F(X11WindowsTest, TheServersScreenSaverCountsAsALockedScreen) {
    EXPECT_FALSE(desktop().ScreenLocked());
    XForceScreenSaver(client(), ScreenSaverActive);
    XSync(client(), False);
    EXPECT_TRUE(WaitUntil([&] { return desktop().ScreenLocked(); }));
    XForceScreenSaver(client(), ScreenSaverReset);
    XSync(client(), False);
    EXPECT_TRUE(WaitUntil([&] { return !desktop().ScreenLocked(); }));
}

}  // namespace
}  // namespace tessaly
