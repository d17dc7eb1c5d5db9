// The fixture brings GoogleTest in before Xlib, whose macros would break GoogleTest's names.
// clang-format off
#include "x11_desktop_fixture.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "child_process.h"
#include "config/temp_folder.h"
#include "discovery/browser_classes.h"
#include "platform/x11/x11_chromium.h"

namespace tessaly {
namespace {

constexpr unsigned long kAllWorkspaces = 0xFFFFFFFF;

void SetCardinal(Display* display, Window window, const char* property, unsigned long value) {
    const long item = static_cast<long>(value);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&item), 1);
    XSync(display, False);
}

void SetClientMachine(Display* display, Window window, const std::string& machine) {
    XChangeProperty(display, window, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(machine.data()),
                    static_cast<int>(machine.size()));
    XSync(display, False);
}

std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// A window manager's workspace request on behalf of a pager, as EWMH defines it.
void RequestOnRoot(Display* display, Window window, const char* message, unsigned long value) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, message, False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(value);
    request.xclient.data.l[1] = 2;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display, False);
}

// Programs under the names of a browser and of an Electron application: copies of `sleep`, so
// that /proc names them as a browser's process would be named.
class X11BrowserRecognitionTest : public X11DesktopTest {
  protected:
    std::optional<ChildProcess> StartAs(const std::string& name) {
        const std::filesystem::path copy = programs_ / name;
        std::filesystem::copy_file("/bin/sleep", copy);
        std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
        return ChildProcess::Start({copy.string(), "600"}, {});
    }

    TempFolder programs_;
};

// Linux Mint's web apps start Chromium with `--class=WebApp-<name>`; Electron applications may
// carry a Chromium class. The process behind the window decides, where it can be seen.
TEST_F(X11BrowserRecognitionTest, ABrowserIsKnownByItsProgramAsWellAsItsClass) {
    std::optional<ChildProcess> chromium = StartAs("chromium");
    std::optional<ChildProcess> slack = StartAs("slack");
    ASSERT_TRUE(chromium && slack);
    const struct {
        const char* name;
        const char* wmClass;
        pid_t pid;            // 0: no _NET_WM_PID
        const char* machine;  // nullptr: this machine
        const char* reportedClass;
        const char* program;
        bool browser;
    } cases[] = {
        {"Mint web app", "WebApp-Pogo4021", chromium->pid(), nullptr, kChromeWindowClass,
         "chromium", true},
        {"Chromium", "Chromium", chromium->pid(), nullptr, kChromeWindowClass, "chromium", true},
        {"Electron application with Chromium's class", "Chromium", slack->pid(), nullptr,
         kChromeWindowClass, "slack", false},
        {"Electron application", "Slack", slack->pid(), nullptr, "Slack", "slack", false},
        {"web app shown from another machine", "WebApp-Pogo4021", chromium->pid(),
         "elsewhere.invalid", "WebApp-Pogo4021", "", false},
        {"web app without a process number", "WebApp-Pogo4021", 0, nullptr, "WebApp-Pogo4021", "",
         false},
        {"Chromium without a process number: its class", "Chromium", 0, nullptr, kChromeWindowClass,
         "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window window = Open({.title = "Pogo", .wmClass = c.wmClass}).id();
        if (c.pid != 0) {
            SetCardinal(client(), window, "_NET_WM_PID", static_cast<unsigned long>(c.pid));
        }
        SetClientMachine(client(), window, c.machine != nullptr ? c.machine : HostName());
        EXPECT_EQ(desktop().GetWindowClass(window), c.reportedClass);
        EXPECT_EQ(desktop().GetWindowProgram(window), c.program);
        const std::vector<WindowHandle> children = desktop().ChildWindows(window);
        const bool chromiumWindow = std::string(c.reportedClass) == kChromeWindowClass;
        ASSERT_EQ(children.size(), chromiumWindow ? 1u : 0u) << "a browser has its page child";
        if (chromiumWindow) {
            EXPECT_EQ(desktop().GetWindowProgram(children[0]), c.program);
        }
        EXPECT_EQ(IsBrowserWindow(desktop(), window), c.browser);
    }
}

bool Listed(const Desktop& desktop, Window window) {
    const std::vector<WindowHandle> windows = desktop.TopLevelWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// A window's program is read once while the window stays on the desktop, not on every tick;
// a window that left the desktop is read afresh, as its id may stand for another one by then.
TEST_F(X11BrowserRecognitionTest, AWindowsProgramIsReadOnceWhileTheWindowIsListed) {
    std::optional<ChildProcess> chromium = StartAs("chromium");
    std::optional<ChildProcess> slack = StartAs("slack");
    ASSERT_TRUE(chromium && slack);
    Display* display = client();
    const Window window = Open({.title = "Pogo", .wmClass = "WebApp-Pogo4021"}).id();
    SetClientMachine(display, window, HostName());
    EXPECT_EQ(desktop().GetWindowProgram(window), "") << "no process number yet: not kept";
    SetCardinal(display, window, "_NET_WM_PID", static_cast<unsigned long>(chromium->pid()));
    ASSERT_TRUE(Listed(desktop(), window));
    EXPECT_EQ(desktop().GetWindowProgram(window), "chromium");

    // Only a changed property can show that nothing is read again.
    SetCardinal(display, window, "_NET_WM_PID", static_cast<unsigned long>(slack->pid()));
    ASSERT_TRUE(Listed(desktop(), window));
    EXPECT_EQ(desktop().GetWindowProgram(window), "chromium");
    EXPECT_EQ(desktop().GetWindowClass(window), kChromeWindowClass);

    XUnmapWindow(display, window);
    XSync(display, False);
    ASSERT_TRUE(WaitUntil([&] { return !Listed(desktop(), window); }));
    XMapWindow(display, window);
    XSync(display, False);
    // Listed comes before the window manager has framed it again; its program follows.
    ASSERT_TRUE(WaitUntil([&] { return Listed(desktop(), window); }));
    EXPECT_TRUE(WaitUntil([&] { return desktop().GetWindowProgram(window) == "slack"; }));
    EXPECT_EQ(desktop().GetWindowClass(window), "WebApp-Pogo4021");
}

TEST_F(X11BrowserRecognitionTest, AWindowOnAnotherWorkspaceIsNotOnTheCurrentOne) {
    Display* display = client();
    // Openbox keeps the number of workspaces its configuration gives; two are enough here.
    RequestOnRoot(display, DefaultRootWindow(display), "_NET_NUMBER_OF_DESKTOPS", 2);
    const Window window = Open({.title = "Pogo", .wmClass = "Chromium"}).id();
    const WindowHandle page = desktop().ChildWindows(window).at(0);
    EXPECT_TRUE(desktop().IsOnCurrentWorkspace(window));

    RequestOnRoot(display, window, "_NET_WM_DESKTOP", 1);
    EXPECT_TRUE(WaitUntil([&] { return !desktop().IsOnCurrentWorkspace(window); }));
    EXPECT_FALSE(desktop().IsOnCurrentWorkspace(page));
    EXPECT_TRUE(desktop().IsWindowVisible(window)) << "the system still calls it visible";

    RequestOnRoot(display, window, "_NET_WM_DESKTOP", kAllWorkspaces);
    EXPECT_TRUE(WaitUntil([&] { return desktop().IsOnCurrentWorkspace(window); }));
    EXPECT_TRUE(desktop().IsOnCurrentWorkspace(page));
    EXPECT_TRUE(desktop().IsOnCurrentWorkspace(desktop().GetDesktopWindow()));
}

}  // namespace
}  // namespace tessaly
