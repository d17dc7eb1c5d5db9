#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "discovery/browser_classes.h"
#include "discovery/window_match.h"
#include "input/window_helpers.h"
#include "platform/win32/win32_desktop.h"
#include "test_windows.h"

namespace tessaly {
namespace {

std::ptrdiff_t PlaceIn(const std::vector<WindowHandle>& list, WindowHandle window) {
    const auto found = std::find(list.begin(), list.end(), window);
    return found == list.end() ? -1 : found - list.begin();
}

// The file name of this test program, as the system names the process's image.
std::string ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring_view full(path, length);
    const std::size_t slash = full.find_last_of(L"\\/");
    const std::wstring_view name = slash == std::wstring_view::npos ? full : full.substr(slash + 1);
    return std::string(name.begin(), name.end());  // the build names it in ASCII
}

void Raise(const TestWindow& window) {
    ::SetWindowPos(window.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpBriefly();
}

// Whether the top-level enumeration lists the first window before the second one. A window
// manager restacks windows a moment after the call that asked for it, so the tests wait (a
// bounded while) for the order to settle.
bool ListedInFrontOf(const Desktop& desktop, const TestWindow& front, const TestWindow& back) {
    const std::vector<WindowHandle> windows = desktop.TopLevelWindows();
    const std::ptrdiff_t frontPlace = PlaceIn(windows, front.handle());
    const std::ptrdiff_t backPlace = PlaceIn(windows, back.handle());
    return frontPlace >= 0 && backPlace >= 0 && frontPlace < backPlace;
}

TEST(Win32DesktopWindowsTest, TopLevelWindowsComeFrontFirstWithClassTitleAndRectangle) {
    Win32Desktop desktop;
    const Rect alphaRect{40, 60, 540, 480};
    const Rect betaRect{70, 90, 371, 292};
    TestWindow alpha({.className = L"TessalyAlphaClass",
                      .title = L"Alpha caf\u00e9 \u2014 \u4e2d",
                      .rect = alphaRect,
                      .style = WS_OVERLAPPEDWINDOW});
    TestWindow beta({.className = L"TessalyBetaClass", .title = L"Beta", .rect = betaRect});
    // The last window shown is activated, which raises it; that is over before the test
    // restacks. The window manager frames each window as it maps it and may report it at its
    // own first position (the screen's corner) before the one asked for; under load a read can
    // fall between the two, so the rectangles are awaited too (and checked after).
    PumpUntil([&] {
        return desktop.GetForegroundWindow() == beta.handle() &&
               desktop.GetWindowRect(alpha.handle()) == alphaRect &&
               desktop.GetWindowRect(beta.handle()) == betaRect;
    });

    EXPECT_EQ(desktop.GetWindowClass(alpha.handle()), "TessalyAlphaClass");
    EXPECT_EQ(desktop.GetWindowTitle(alpha.handle()),
              "Alpha caf\xC3\xA9 \xE2\x80\x94 \xE4\xB8\xAD");
    EXPECT_EQ(desktop.GetWindowTitle(beta.handle()), "Beta");
    EXPECT_EQ(desktop.GetWindowRect(alpha.handle()), alphaRect);
    EXPECT_EQ(desktop.GetWindowRect(beta.handle()), betaRect);
    EXPECT_EQ(desktop.GetParent(alpha.handle()), kNoWindow);

    Raise(alpha);
    EXPECT_TRUE(PumpUntil([&] { return ListedInFrontOf(desktop, alpha, beta); }));
    Raise(beta);
    EXPECT_TRUE(PumpUntil([&] { return ListedInFrontOf(desktop, beta, alpha); }));
}

TEST(Win32DesktopWindowsTest, VisibilityMinimizedStateAndGoneWindows) {
    Win32Desktop desktop;
    TestWindow shown({.title = L"shown", .style = WS_OVERLAPPEDWINDOW});
    TestWindow hidden({.title = L"hidden", .show = false});
    TestWindow minimized({.title = L"minimized", .style = WS_OVERLAPPEDWINDOW});
    TestWindow untitled({.title = L""});
    TestWindow gone({.className = L"TessalyGoneClass", .title = L"gone"});
    ::ShowWindow(minimized.hwnd(), SW_MINIMIZE);
    const WindowHandle stale = gone.handle();
    gone.Destroy();
    PumpBriefly();

    struct StateCase {
        const char* name;
        WindowHandle window;
        bool exists;
        bool visible;
        bool minimized;
    };
    const StateCase cases[] = {
        {"shown", shown.handle(), true, true, false},
        {"hidden", hidden.handle(), true, false, false},
        {"minimized", minimized.handle(), true, true, true},
        {"destroyed", stale, false, false, false},
        {"no window", kNoWindow, false, false, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop.IsWindow(c.window), c.exists);
        EXPECT_EQ(desktop.IsWindowVisible(c.window), c.visible);
        EXPECT_EQ(desktop.IsMinimized(c.window), c.minimized);
        EXPECT_EQ(desktop.GetWindowRect(c.window).has_value(), c.exists);
        // Nothing here is cloaked: hidden and minimized windows are not on another desktop.
        EXPECT_EQ(desktop.IsOnCurrentWorkspace(c.window), c.exists);
        EXPECT_EQ(desktop.GetWindowProgram(c.window), c.exists ? ThisProgram() : "");
    }
    EXPECT_EQ(desktop.GetWindowTitle(untitled.handle()), "");
    EXPECT_EQ(desktop.GetWindowTitle(stale), "");
    EXPECT_EQ(desktop.GetWindowClass(stale), "");
    EXPECT_EQ(desktop.GetParent(stale), kNoWindow);
    EXPECT_TRUE(desktop.ChildWindows(stale).empty());
    EXPECT_FALSE(desktop.ResizeWindow(stale, 300, 300));
    EXPECT_FALSE(desktop.SetForegroundWindow(stale));
}

// A browser as the discovery sees it: a frame with a tool strip and a page area, the page area
// one level down as Chromium nests it.
struct BrowserWindows {
    TestWindow frame{{.className = L"Chrome_WidgetWin_1",
                      .title = L"Jigsaw - Chromium",
                      .rect = {200, 150, 900, 700}}};
    TestWindow strip{{.className = L"TessalyToolStrip",
                      .title = L"strip",
                      .rect = {0, 0, 700, 50},
                      .parent = frame.hwnd()}};
    TestWindow strip_button{{.className = L"TessalyStripButton",
                             .title = L"",
                             .rect = {5, 5, 45, 45},
                             .parent = strip.hwnd()}};
    TestWindow holder{{.className = L"TessalyPageHolder",
                       .title = L"holder",
                       .rect = {0, 50, 700, 550},
                       .parent = frame.hwnd()}};
    TestWindow page{{.className = L"Chrome_RenderWidgetHostHWND",
                     .title = L"Chrome Legacy Window",
                     .rect = {10, 20, 610, 420},
                     .parent = holder.hwnd()}};
};

TEST(Win32DesktopWindowsTest, DescendantsComeDepthFirstAndThePageAreaIsFound) {
    Win32Desktop desktop;
    BrowserWindows browser;
    PumpBriefly();

    EXPECT_EQ(desktop.ChildWindows(browser.frame.handle()),
              (std::vector<WindowHandle>{browser.strip.handle(), browser.strip_button.handle(),
                                         browser.holder.handle(), browser.page.handle()}));
    EXPECT_EQ(desktop.GetParent(browser.page.handle()), browser.holder.handle());
    // The page area's rectangle is in screen coordinates: frame + holder + its own offset.
    EXPECT_EQ(desktop.GetWindowRect(browser.page.handle()), (Rect{210, 220, 810, 620}));

    EXPECT_EQ(FindChildWindowByClass(desktop, browser.frame.handle(), "chrome_renderwidgethosthwnd",
                                     false),
              browser.page.handle());
    EXPECT_EQ(FindChildWindowByTitle(desktop, browser.frame.handle(), "Legacy", true),
              browser.page.handle());
    EXPECT_EQ(FindChildWindowByTitle(desktop, browser.frame.handle(), "legacy", true), kNoWindow);
}

// A window of Chromium's class made by a program that is no browser, as every Electron
// application's is: this test program stands for one.
TEST(Win32DesktopWindowsTest, AWindowOfChromiumsClassIsABrowserOnlyInABrowsersProcess) {
    Win32Desktop desktop;
    BrowserWindows application;
    PumpBriefly();
    EXPECT_EQ(desktop.GetWindowClass(application.frame.handle()), "Chrome_WidgetWin_1");
    EXPECT_EQ(desktop.GetWindowProgram(application.frame.handle()), ThisProgram());
    EXPECT_EQ(desktop.GetWindowProgram(application.page.handle()), ThisProgram());
    EXPECT_FALSE(IsBrowserWindow(desktop, application.frame.handle()));
}

TEST(Win32DesktopWindowsTest, ThePointTestFindsTheDeepestWindowAndClimbsToTheFrame) {
    Win32Desktop desktop;
    BrowserWindows browser;
    Raise(browser.frame);

    const Point insidePage{400, 400};
    EXPECT_EQ(desktop.WindowFromPoint(insidePage), browser.page.handle());
    EXPECT_EQ(TopLevelWindowOf(desktop, desktop.WindowFromPoint(insidePage)),
              browser.frame.handle());

    // Covered by another window: the point test sees the cover, as the discovery expects.
    TestWindow cover(
        {.className = L"TessalyCover", .title = L"cover", .rect = {350, 350, 450, 450}});
    Raise(cover);
    EXPECT_EQ(TopLevelWindowOf(desktop, desktop.WindowFromPoint(insidePage)), cover.handle());
}

TEST(Win32DesktopWindowsTest, AnOwnedDialogHasNoParentAndResizingKeepsThePosition) {
    Win32Desktop desktop;
    TestWindow owner({.title = L"owner", .rect = {50, 50, 650, 550}, .style = WS_OVERLAPPEDWINDOW});
    TestWindow dialog({.title = L"owned",
                       .rect = {120, 130, 420, 330},
                       .style = WS_POPUP | WS_CAPTION,
                       .owner = owner.hwnd()});
    PumpBriefly();
    EXPECT_EQ(desktop.GetParent(dialog.handle()), kNoWindow);
    EXPECT_EQ(TopLevelWindowOf(desktop, dialog.handle()), dialog.handle());

    ASSERT_TRUE(desktop.ResizeWindow(owner.handle(), 457, 321));
    PumpBriefly();
    EXPECT_EQ(desktop.GetWindowRect(owner.handle()), (Rect{50, 50, 507, 371}));
}

// A maximised browser is brought back to where the user last had it, not shrunk into the
// screen's corner; the size comes with the next request.
TEST(Win32DesktopWindowsTest, AMaximisedWindowIsRestoredBeforeItIsSized) {
    Win32Desktop desktop;
    TestWindow browser(
        {.title = L"browser", .rect = {70, 80, 670, 580}, .style = WS_OVERLAPPEDWINDOW});
    ShowWindow(browser.hwnd(), SW_MAXIMIZE);
    PumpBriefly();
    ASSERT_TRUE(IsZoomed(browser.hwnd()));

    ASSERT_TRUE(desktop.ResizeWindow(browser.handle(), 457, 321));
    PumpUntil([&] { return !IsZoomed(browser.hwnd()); });
    EXPECT_FALSE(IsZoomed(browser.hwnd()));
    EXPECT_EQ(desktop.GetWindowRect(browser.handle()), (Rect{70, 80, 670, 580}));

    ASSERT_TRUE(desktop.ResizeWindow(browser.handle(), 457, 321));
    PumpBriefly();
    EXPECT_EQ(desktop.GetWindowRect(browser.handle()), (Rect{70, 80, 527, 401}));
}

TEST(Win32DesktopWindowsTest, ForegroundMovesBetweenThisProcesssWindows) {
    Win32Desktop desktop;
    TestWindow first({.title = L"first", .rect = {60, 60, 360, 260}, .style = WS_OVERLAPPEDWINDOW});
    TestWindow second(
        {.title = L"second", .rect = {90, 90, 390, 290}, .style = WS_OVERLAPPEDWINDOW});
    PumpBriefly();

    PumpUntil([&] { return desktop.GetForegroundWindow() == second.handle(); });

    EXPECT_TRUE(desktop.SetForegroundWindow(first.handle()));
    EXPECT_EQ(desktop.GetForegroundWindow(), first.handle());
    EXPECT_TRUE(PumpUntil([&] { return ListedInFrontOf(desktop, first, second); }));

    EXPECT_TRUE(desktop.SetForegroundWindow(second.handle()));
    EXPECT_EQ(desktop.GetForegroundWindow(), second.handle());
    EXPECT_TRUE(PumpUntil([&] { return ListedInFrontOf(desktop, second, first); }));
}

}  // namespace
}  // namespace tessaly
