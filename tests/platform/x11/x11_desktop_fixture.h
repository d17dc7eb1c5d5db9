#pragma once

// GoogleTest before Xlib, whose macros (None, Bool, Status) would break GoogleTest's names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
// clang-format on

#include <functional>
#include <memory>
#include <vector>

#include "platform/x11/x11_desktop.h"
#include "test_window.h"

namespace tessaly {

// Every test program run gets one private X server with openbox, started on first use and
// ended when the program exits, whether its tests passed or not. Each test gets a desktop
// connected to it, and a client connection of its own on which it makes its windows.
class X11DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Whether the server runs a window manager; a fixture for a bare server says no.
    virtual bool WithWindowManager() const { return true; }

    // A window on the test's own connection, ready (mapped and managed) when returned; it is
    // destroyed at the end of the test.
    TestWindow& Open(const TestWindowSpec& spec);

    X11Desktop& desktop() { return *desktop_; }
    Display* client() { return client_.get(); }
    const std::string& displayName() const;

    // Polls a condition about the server's state, which other clients change asynchronously;
    // false when it does not hold within five seconds.
    static bool WaitUntil(const std::function<bool()>& condition);

    // The client area of a window in screen coordinates, right and bottom exclusive, as the
    // test's own connection sees it.
    Rect ClientRect(Window window);

  private:
    struct CloseDisplay {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };

    std::unique_ptr<X11Desktop> desktop_;
    std::unique_ptr<Display, CloseDisplay> client_;
    // After the connection, so the windows go before it.
    std::vector<std::unique_ptr<TestWindow>> windows_;
};

// The windows of a list that are among the given ones, in the list's order.
std::vector<WindowHandle> OnlyThese(const std::vector<WindowHandle>& list,
                                    const std::vector<WindowHandle>& wanted);

}  // namespace tessaly
