/*
 * Runs the desktop against the shared server started without openbox, where top-level windows are
 * the root's own children. The tests cover stacking order read front first, window rectangles that
 * include the X border, and activation that both raises and focuses. Each test makes its windows
 * on its own client connection and syncs before the desktop reads.
 */
#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

// A session without a window manager: windows are the root's children, unframed, and the
// input focus is the foreground.
class X11BareServerTest : public X11DesktopTest {
  protected:
    // False picks the second shared server in the fixture, the one started without a window
    // manager.
    bool WithWindowManager() const override { return false; }
};

TEST_F(X11BareServerTest, TopLevelWindowsFollowTheServersStackingFrontFirst) {
    const Window a = Open({.title = "A", .x = 50, .y = 50}).id();
    const Window b = Open({.title = "B", .x = 80, .y = 80}).id();
    const Window c = Open({.title = "C", .x = 110, .y = 110}).id();
    // Each newly mapped window goes on top, so the last one opened comes first. OnlyThese drops
    // any other top-level windows on the shared server.
    EXPECT_EQ(OnlyThese(desktop().TopLevelWindows(), {a, b, c}),
              (std::vector<WindowHandle>{c, b, a}));

    XRaiseWindow(client(), a);
    // Flushes the raise to the server before the desktop's separate connection reads the order.
    XSync(client(), False);
    EXPECT_EQ(OnlyThese(desktop().TopLevelWindows(), {a, b, c}),
              (std::vector<WindowHandle>{a, c, b}));
    EXPECT_EQ(desktop().GetWindowTitle(b), "B");
    // Without a window manager there are no workspaces: every window is on the one shown.
    EXPECT_TRUE(desktop().IsOnCurrentWorkspace(b));
}

TEST_F(X11BareServerTest, UnframedWindowRectangleIncludesTheBorder) {
    const Window window = Open({.x = 200, .y = 150, .width = 320, .height = 240, .border = 3}).id();
    // A border of 3 on each side widens 320 × 240 to 326 × 246. Right and bottom are exclusive.
    EXPECT_EQ(desktop().GetWindowRect(window), (Rect{200, 150, 200 + 326, 150 + 246}));

    ASSERT_TRUE(desktop().ResizeWindow(window, 406, 306));
    EXPECT_EQ(desktop().GetWindowRect(window), (Rect{200, 150, 606, 456}));
    // The size given to ResizeWindow includes the border: 406 × 306 leaves a client area of 400 ×
    // 300, starting 3 in from each side.
    EXPECT_EQ(ClientRect(window), (Rect{203, 153, 603, 453}));
}

TEST_F(X11BareServerTest, ActivationRaisesAndFocuses) {
    const Window back = Open({.title = "Back", .x = 100, .y = 100}).id();
    const Window front = Open({.title = "Front", .x = 250, .y = 150}).id();
    // Ten pixels inside the front window. After activation, the back window answers here, so it
    // covers this point too.
    const Point covered{260, 160};
    EXPECT_EQ(desktop().WindowFromPoint(covered), front);

    ASSERT_TRUE(desktop().SetForegroundWindow(back));
    EXPECT_EQ(desktop().GetForegroundWindow(), back);
    EXPECT_EQ(desktop().WindowFromPoint(covered), back);
    EXPECT_EQ(OnlyThese(desktop().TopLevelWindows(), {back, front}).front(), back);
    EXPECT_TRUE(desktop().IsWindowVisible(back));
    // Once unmapped, the window is neither visible nor able to take focus.
    XUnmapWindow(client(), back);
    XSync(client(), False);
    EXPECT_FALSE(desktop().IsWindowVisible(back));
    EXPECT_FALSE(desktop().SetForegroundWindow(back)) << "an unmapped window cannot take focus";
}

}  // namespace
}  // namespace tessaly
