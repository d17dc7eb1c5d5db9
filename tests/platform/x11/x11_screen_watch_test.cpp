// Marks of a screen area from the server's DAMAGE events: equal marks must mean a capture taken
// between them still shows the screen, on a real server with a window manager.
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

class X11ScreenWatchTest : public X11DesktopTest {
  protected:
    // The watched window's frame, as the reader captures it (the window rectangle taken as
    // inclusive bounds).
    Rect FrameArea(Window window) {
        return desktop().GetWindowRect(window).value_or(Rect{0, 0, 0, 0});
    }
    // Two marks in a row that agree: the window manager's drawing around new windows is done.
    bool Settled(const Rect& area) {
        return WaitUntil([&] {
            const std::optional<ScreenMark> first = desktop().MarkScreenArea(area);
            return first && first == desktop().MarkScreenArea(area);
        });
    }
};

void FillIn(Display* display, Window window, unsigned long colour) {
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, colour);
    XFillRectangle(display, window, gc, 10, 10, 20, 20);
    XFreeGC(display, gc);
    XSync(display, False);
}

TEST_F(X11ScreenWatchTest, MarksChangeWithWhatIsDrawnInTheAreaAndOnlyWithIt) {
    struct Scene {
        Window watched;
        Window aside;     // far from the watched window
        Window overlaps;  // beside it, moved over it by one case
    };
    struct Case {
        const char* name;
        std::function<void(Display*, const Scene&)> act;
        bool changes;
    };
    const Case cases[] = {
        {"nothing happens", [](Display*, const Scene&) {}, false},
        {"the cursor crosses the area (captures leave it out)",
         [](Display* client, const Scene&) {
             XWarpPointer(client, None, DefaultRootWindow(client), 0, 0, 0, 0, 150, 150);
             XSync(client, False);
         },
         false},
        {"another window is drawn in",
         [](Display* client, const Scene& s) { FillIn(client, s.aside, 0xFF0000); }, false},
        {"the window is drawn in",
         [](Display* client, const Scene& s) { FillIn(client, s.watched, 0x00FF00); }, true},
        {"another window moves over it",
         [](Display* client, const Scene& s) {
             XMoveWindow(client, s.overlaps, 150, 120);
             XSync(client, False);
         },
         true},
        {"a window beside it is raised",
         [](Display* client, const Scene& s) {
             XRaiseWindow(client, s.aside);
             XSync(client, False);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene{};
        scene.watched = Open({.title = "Watched", .x = 100, .y = 100}).id();
        scene.aside =
            Open({.title = "Aside", .x = 800, .y = 500, .width = 100, .height = 100}).id();
        scene.overlaps =
            Open({.title = "Beside", .x = 500, .y = 100, .width = 100, .height = 100}).id();
        const Rect area = FrameArea(scene.watched);
        ASSERT_TRUE(Settled(area));
        const std::optional<ScreenMark> before = desktop().MarkScreenArea(area);
        c.act(client(), scene);
        if (c.changes) {
            // The window manager carries out a move in its own time.
            EXPECT_TRUE(WaitUntil([&] { return desktop().MarkScreenArea(area) != before; }));
        } else {
            // Time for whatever the server or the window manager might still draw.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_EQ(desktop().MarkScreenArea(area), before);
        }
    }
}

TEST_F(X11ScreenWatchTest, ACaptureBetweenEqualMarksIsWhatTheScreenShows) {
    const Window window = Open({.title = "Watched", .x = 100, .y = 100}).id();
    const Rect area = FrameArea(window);
    ASSERT_TRUE(Settled(area));
    const std::optional<ScreenMark> before = desktop().MarkScreenArea(area);
    const std::optional<Image> kept = desktop().CaptureScreen(area);
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(desktop().MarkScreenArea(area), before);
    EXPECT_TRUE(desktop().CaptureScreen(area) == kept);

    FillIn(client(), window, 0x0000FF);
    EXPECT_NE(desktop().MarkScreenArea(area), before);
    EXPECT_FALSE(desktop().CaptureScreen(area) == kept);
}

TEST_F(X11ScreenWatchTest, AnotherAreaStartsAnotherWatch) {
    const Window window = Open({.title = "Watched", .x = 100, .y = 100}).id();
    const Rect area = FrameArea(window);
    ASSERT_TRUE(Settled(area));
    const std::optional<ScreenMark> before = desktop().MarkScreenArea(area);
    const Rect moved{area.left + 1, area.top, area.right + 1, area.bottom};
    EXPECT_NE(desktop().MarkScreenArea(moved), before);
    EXPECT_NE(desktop().MarkScreenArea(area), before);
}

// Rootless Xwayland keeps each window's contents apart from the root, so the root's damage says
// nothing there: a desktop composing its captures from the windows cannot tell.
TEST_F(X11ScreenWatchTest, CapturesComposedFromTheWindowsAreNeverMarked) {
    const std::unique_ptr<X11Desktop> composing =
        X11Desktop::Connect(displayName().c_str(), X11Desktop::CaptureMethod::PlainRequests,
                            X11Desktop::ScreenSource::EachWindow);
    ASSERT_TRUE(composing);
    EXPECT_FALSE(composing->MarkScreenArea({0, 0, 99, 99}).has_value());
}

}  // namespace
}  // namespace tessaly
