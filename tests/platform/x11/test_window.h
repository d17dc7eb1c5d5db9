#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace tessaly {

struct TestWindowSpec {
    std::string title = "Test window";
    std::string wmClass = "Tessaly-test";
    // Where the window manager puts the frame's top-left corner.
    int x = 100;
    int y = 100;
    // The client area.
    int width = 300;
    int height = 200;
    unsigned long background = 0x808080;  // 0x00RRGGBB on a 24-bit screen
    int border = 0;
    // Only the old WM_NAME, as programs that know nothing of EWMH set it.
    bool legacyTitleOnly = false;
    // Placed exactly where asked, off the screen's edge too, without a window manager's frame,
    // like a menu or a tooltip.
    bool overrideRedirect = false;
};

// A plain Xlib window made the way any X client makes one, on the test's own connection (a
// different client from the desktop under test). It listens to its mouse and key events.
class TestWindow {
  public:
    // With a window manager running, the window is ready once it manages it.
    TestWindow(Display* display, const TestWindowSpec& spec, bool windowManagerRuns);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Window id() const { return window_; }
    // Ready for the test: mapped, and managed by the window manager unless it bypasses it.
    bool IsReady() const;
    // Gone at once, as when its program ends.
    void Destroy();
    void Iconify();
    void Raise();
    // Every event of that type the window got so far.
    std::vector<XEvent> Events(int type);

  private:
    Display* display_;
    bool managed_;
    Window window_;
    std::vector<XEvent> events_;
};

}  // namespace tessaly
