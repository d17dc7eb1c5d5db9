/*
 * Keeps one private X server per flavour, with or without a window manager, for the whole test
 * program. Each server is started lazily by a function-local static. SetUp skips the test when a
 * program is missing, fails it when the server did not start, and then opens the desktop and a
 * separate client connection. Tests make windows through Open on that client connection and poll
 * for asynchronous effects with WaitUntil.
 */
#include "x11_desktop_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "virtual_display.h"

namespace tessaly {
namespace {

// The outcome of one start attempt. A non-empty missingPrograms means nothing was tried. Otherwise
// a null display comes with Start's reason in whyNot.
struct SharedDisplay {
    std::string missingPrograms;
    std::string whyNot;
    std::unique_ptr<VirtualDisplay> display;
};

SharedDisplay StartDisplay(bool withWindowManager) {
    SharedDisplay started;
    started.missingPrograms = VirtualDisplay::MissingPrograms();
    if (started.missingPrograms.empty()) {
        started.display = VirtualDisplay::Start(withWindowManager, started.whyNot);
    }
    return started;
}

// Started on first use; the statics' destructors end the servers when the program exits.
SharedDisplay& TheDisplay(bool withWindowManager) {
    if (withWindowManager) {
        // Initialised once per flavour. A failed start is kept as well, so later tests report the
        // same reason rather than trying again.
        static SharedDisplay managed = StartDisplay(true);
        return managed;
    }
    static SharedDisplay bare = StartDisplay(false);
    return bare;
}

}  // namespace

void X11DesktopTest::SetUp() {
    const SharedDisplay& shared = TheDisplay(WithWindowManager());
    if (!shared.missingPrograms.empty()) {
        GTEST_SKIP() << "the X11 tests need Xvfb and openbox; not installed: "
                     << shared.missingPrograms;
    }
    ASSERT_TRUE(shared.display) << "no private X server: " << shared.whyNot;
    // The desktop and the client are separate connections. The desktop sees the client's requests
    // only after the client flushes them, which is why the tests call XSync.
    desktop_ = X11Desktop::Connect(displayName().c_str());
    ASSERT_TRUE(desktop_) << "cannot connect to " << displayName();
    client_.reset(XOpenDisplay(displayName().c_str()));
    ASSERT_TRUE(client_) << "cannot connect to " << displayName();
}

const std::string& X11DesktopTest::displayName() const {
    // Only valid after SetUp found a display. The pointer is not checked here.
    return TheDisplay(WithWindowManager()).display->name();
}

TestWindow& X11DesktopTest::Open(const TestWindowSpec& spec) {
    // Held by pointer, so references returned earlier stay valid as the vector grows.
    windows_.push_back(std::make_unique<TestWindow>(client_.get(), spec, WithWindowManager()));
    TestWindow& window = *windows_.back();
    // A non-fatal check: the window is returned even when it never became ready.
    EXPECT_TRUE(WaitUntil([&] { return window.IsReady(); }))
        << "window \"" << spec.title << "\" never became ready";
    return window;
}

// Checks the condition first, then the deadline, sleeping 5 ms between tries. It returns false
// only after a failed check past 20 seconds.
bool X11DesktopTest::WaitUntil(const std::function<bool()>& condition) {
    // Generous: it costs nothing when the condition comes, and the machine may be busy.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Rect X11DesktopTest::ClientRect(Window window) {
    XWindowAttributes attributes{};
    // The size reported here excludes the border. Origin 0,0 lies just inside it, so a bare window
    // at 200,150 with border 3 maps to 203,153.
    XGetWindowAttributes(client(), window, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(client(), window, DefaultRootWindow(client()), 0, 0, &x, &y, &child);
    return {x, y, x + attributes.width, y + attributes.height};
}

// Keeps the list's order and any repeats in it; the order of wanted does not matter. For example,
// {c, x, b, a} filtered by {a, b, c} gives {c, b, a}.
std::vector<WindowHandle> OnlyThese(const std::vector<WindowHandle>& list,
                                    const std::vector<WindowHandle>& wanted) {
    std::vector<WindowHandle> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), [&](WindowHandle w) {
        return std::find(wanted.begin(), wanted.end(), w) != wanted.end();
    });
    return kept;
}

}  // namespace tessaly
