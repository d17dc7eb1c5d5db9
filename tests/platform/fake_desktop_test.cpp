/*
 * Tests the fake desktop that stands in for the system's window manager. Windows opened later
 * stack in front, and ComposeScreen, WindowFromPoint and mouse delivery all follow that stacking
 * order while skipping hidden, minimised or other-workspace windows. Child windows take their
 * program, workspace and position from their ancestors and disappear with them. The fake also
 * models absolute mouse coordinates, capture during a press, swapped buttons, a wrapping tick
 * count, the foreground lock and input dropped by windows of higher integrity. RecordingContent is
 * shared between test and desktop, so the test can read the events after delivery.
 */
#include "platform/fake/fake_desktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaly {
namespace {

// Records the mouse events a window receives.
class RecordingContent : public FakeWindowContent {
  public:
    explicit RecordingContent(Color color) : color_(color) {}
    // One flat colour per window means a single sampled pixel tells which window is on top there.
    void Paint(Image& window) const override { window.Fill(color_); }
    // Events are kept in arrival order, with points in the window's own coordinates.
    void OnMouse(FakeMouseAction action, Point windowPoint) override {
        events.push_back({action, windowPoint});
    }
    std::vector<std::pair<FakeMouseAction, Point>> events;

  private:
    Color color_;
};

TEST(FakeDesktopTest, StackingDecidesWhatTheScreenShowsAndWhereThePointLands) {
    FakeDesktop desktop(400, 300);
    const WindowHandle back = desktop.OpenWindow({.title = "Back", .rect = {0, 0, 200, 200}});
    // Opened second, front stacks above back; the two overlap in the square from 100 to 200.
    const WindowHandle front = desktop.OpenWindow({.title = "Front", .rect = {100, 100, 300, 300}});
    desktop.SetContent(back, std::make_shared<RecordingContent>(0x0000FF));
    desktop.SetContent(front, std::make_shared<RecordingContent>(0x00FF00));

    // TopLevelWindows lists from front to back.
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{front, back}));
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x00FF00u);
    EXPECT_EQ(desktop.WindowFromPoint({150, 150}), front);
    EXPECT_EQ(desktop.WindowFromPoint({50, 50}), back);
    // (350, 50) lies outside both windows, so the point falls through to the desktop window
    // itself.
    EXPECT_EQ(desktop.WindowFromPoint({350, 50}), desktop.GetDesktopWindow());

    // Bringing back to the foreground also raises it, so the overlap now shows its blue.
    ASSERT_TRUE(desktop.SetForegroundWindow(back));
    EXPECT_EQ(desktop.GetForegroundWindow(), back);
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x0000FFu);

    // A minimised window is not composed, so the overlap shows front again and (50, 50), covered
    // only by back, shows the bare screen.
    desktop.SetMinimized(back, true);
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x00FF00u);
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), desktop.screen().pixel(50, 50));
    desktop.SetVisible(front, false);
    // A hidden window is skipped by hit testing as well as by composing.
    EXPECT_EQ(desktop.WindowFromPoint({150, 150}), desktop.GetDesktopWindow());
}

TEST(FakeDesktopTest, AWindowOnAnotherWorkspaceIsOffTheScreenYetVisibleToQueries) {
    FakeDesktop desktop(400, 300);
    const WindowHandle back = desktop.OpenWindow({.title = "Back", .rect = {0, 0, 200, 200}});
    const WindowHandle away =
        desktop.OpenWindow({.title = "Away", .rect = {0, 0, 200, 200}, .onOtherWorkspace = true});
    desktop.SetContent(back, std::make_shared<RecordingContent>(0x0000FF));
    desktop.SetContent(away, std::make_shared<RecordingContent>(0x00FF00));
    const WindowHandle child = desktop.AddChildWindow(away, {.title = "page"});

    // away keeps its place at the front of the stacking even though it is on another workspace.
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{away, back}));
    EXPECT_TRUE(desktop.IsWindowVisible(away));
    EXPECT_FALSE(desktop.IsMinimized(away));
    EXPECT_FALSE(desktop.IsOnCurrentWorkspace(away));
    EXPECT_FALSE(desktop.IsOnCurrentWorkspace(child));
    EXPECT_TRUE(desktop.IsOnCurrentWorkspace(back));
    // away covers (50, 50) but is not drawn, so back's blue shows there and back is hit.
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), 0x0000FFu);
    EXPECT_EQ(desktop.WindowFromPoint({50, 50}), back);

    desktop.SetOnOtherWorkspace(away, false);
    EXPECT_TRUE(desktop.IsOnCurrentWorkspace(child));
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), 0x00FF00u);
    // With away on the current workspace again, hit testing at (50, 50) returns its child rather
    // than away itself.
    EXPECT_EQ(desktop.WindowFromPoint({50, 50}), child);
}

TEST(FakeDesktopTest, ChildWindowsBelongToTheirTopLevelWindowsProgram) {
    FakeDesktop desktop;
    const WindowHandle browser =
        desktop.OpenWindow({.title = "Game", .rect = {0, 0, 500, 500}, .program = "chrome.exe"});
    const WindowHandle page = desktop.AddChildWindow(browser, {.title = "page"});
    const WindowHandle inner = desktop.AddChildWindow(page, {.title = "inner"});
    const WindowHandle unknown = desktop.OpenWindow({.title = "Other", .rect = {0, 0, 9, 9}});

    EXPECT_EQ(desktop.GetWindowProgram(browser), "chrome.exe");
    EXPECT_EQ(desktop.GetWindowProgram(inner), "chrome.exe");
    EXPECT_EQ(desktop.GetWindowProgram(unknown), "");
    desktop.DestroyWindow(browser);
    // page was destroyed with its top-level window, so its program reads as empty.
    EXPECT_EQ(desktop.GetWindowProgram(page), "");
}

TEST(FakeDesktopTest, ChildrenFollowTheirParentAndEnumerateDepthFirst) {
    FakeDesktop desktop;
    const WindowHandle browser = desktop.OpenWindow(
        {.title = "Game", .className = "Chrome_WidgetWin_1", .rect = {10, 20, 910, 720}});
    const WindowHandle page =
        desktop.AddChildWindow(browser, {.className = "Chrome_RenderWidgetHostHWND",
                                         .insetLeft = 4,
                                         .insetTop = 87,
                                         .insetRight = 4,
                                         .insetBottom = 4});
    const WindowHandle inner = desktop.AddChildWindow(page, {.title = "inner"});
    const WindowHandle toolbar = desktop.AddChildWindow(browser, {.title = "toolbar"});

    // Depth first: page, then page's own child inner, then the second child toolbar.
    EXPECT_EQ(desktop.ChildWindows(browser), (std::vector<WindowHandle>{page, inner, toolbar}));
    EXPECT_EQ(desktop.GetParent(inner), page);
    EXPECT_EQ(desktop.GetParent(browser), kNoWindow);
    // The insets are taken from the parent's rectangle: {10, 20, 910, 720} shrunk by 4, 87, 4 and
    // 4 gives {14, 107, 906, 716}.
    EXPECT_EQ(desktop.GetWindowRect(page), (Rect{14, 107, 906, 716}));

    ASSERT_TRUE(desktop.ResizeWindow(browser, 852, 691));
    // Resizing keeps the top-left corner: 10 + 852 = 862 and 20 + 691 = 711.
    EXPECT_EQ(desktop.GetWindowRect(browser), (Rect{10, 20, 862, 711}));
    // The child's insets are applied again to the new size: 862 - 4 = 858 and 711 - 4 = 707.
    EXPECT_EQ(desktop.GetWindowRect(page), (Rect{14, 107, 858, 707}));

    desktop.DestroyWindow(browser);
    EXPECT_FALSE(desktop.IsWindow(page));
    // A destroyed window has no rectangle, and its title reads as empty.
    EXPECT_FALSE(desktop.GetWindowRect(inner));
    EXPECT_EQ(desktop.GetWindowTitle(browser), "");
}

TEST(FakeDesktopTest, MouseInputMovesTheCursorAndReachesTheWindowUnderIt) {
    FakeDesktop desktop(1920, 1080);
    const WindowHandle window = desktop.OpenWindow({.rect = {100, 100, 500, 500}});
    auto content = std::make_shared<RecordingContent>(0);
    desktop.SetContent(window, content);

    desktop.SendMouseInput({65535, 65535, mouse_flags::kMove | mouse_flags::kAbsolute});
    // The largest absolute value maps to the last pixel on each axis.
    EXPECT_EQ(desktop.GetCursorPos(), (Point{1919, 1079}));
    // 65535 / 1919 * 200 truncated, the way the mouse layer normalises.
    desktop.SendMouseInput({6830, 12148, mouse_flags::kMove | mouse_flags::kAbsolute});
    // Screen (200, 200) is (100, 100) inside the window whose corner is at (100, 100).
    EXPECT_EQ(desktop.GetCursorPos(), (Point{200, 200}));
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown});
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kLeftButton));
    // Moves during a press go to the pressed window even outside it.
    desktop.SendMouseInput({0, 0, mouse_flags::kMove | mouse_flags::kAbsolute});
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftUp});
    EXPECT_FALSE(desktop.IsKeyDown(virtual_keys::kLeftButton));

    // The first move landed at (1919, 1079), outside the window, so only the last four inputs
    // reached it.
    ASSERT_EQ(content->events.size(), 4u);
    EXPECT_EQ(content->events[0], std::make_pair(FakeMouseAction::Move, Point{100, 100}));
    EXPECT_EQ(content->events[1], std::make_pair(FakeMouseAction::LeftDown, Point{100, 100}));
    // Screen (0, 0) minus the window's corner gives (-100, -100); the press keeps delivering
    // there.
    EXPECT_EQ(content->events[2], std::make_pair(FakeMouseAction::Move, Point{-100, -100}));
    EXPECT_EQ(content->events[3].first, FakeMouseAction::LeftUp);
    // The log keeps every sent input, including the first move that reached no window.
    EXPECT_EQ(desktop.inputLog().size(), 5u);

    desktop.SetInputBlocked(true);
    // Blocked input reports 0 events inserted and leaves the log unchanged.
    EXPECT_EQ(desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown}), 0);
    EXPECT_EQ(desktop.inputLog().size(), 5u);
}

TEST(FakeDesktopTest, SwappedButtonsAndTheUsersOwnButton) {
    FakeDesktop desktop;
    desktop.SetButtonsSwapped(true);
    desktop.SendMouseInput({0, 0, mouse_flags::kRightDown});
    // With the buttons swapped, the physical right button reads as the logical left one.
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kLeftButton));
    EXPECT_FALSE(desktop.IsKeyDown(virtual_keys::kRightButton));
    desktop.SendMouseInput({0, 0, mouse_flags::kRightUp});
    // A press by the user changes the button state without adding to the log of sent input, which
    // stays at the two sent events.
    desktop.SetUserButton(virtual_keys::kRightButton, true);
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kRightButton));
    EXPECT_TRUE(desktop.inputLog().size() == 2);
}

TEST(FakeDesktopTest, SleepAdvancesVirtualTimeAcrossTheWrap) {
    FakeDesktop desktop;
    // The tick starts 0x100 below the 32-bit wrap, so sleeping 0x200 wraps round to 0x100.
    desktop.SetTickCount(0xFFFFFF00u);
    std::uint32_t observed = 0;
    desktop.SetSleepObserver([&](std::uint32_t tick) { observed = tick; });
    desktop.Sleep(0x200);
    EXPECT_EQ(desktop.TickCount(), 0x100u);
    EXPECT_EQ(observed, 0x100u);
    desktop.SendKeyInput({virtual_keys::kControl, false});
    // Input sent after the sleep is stamped with the advanced tick.
    EXPECT_EQ(desktop.inputLog().back().tick, 0x100u);
    EXPECT_EQ(desktop.inputLog().back().key, (KeyInput{virtual_keys::kControl, false}));
}

// Windows' foreground lock: a request from a program in the background is refused and leaves
// the foreground and the stacking order as they were; the user's own click always works.
TEST(FakeDesktopTest, TheForegroundRuleRefusesACallerInTheBackground) {
    struct Case {
        const char* name;
        FakeForegroundRule::Grant grant;
        const char* programInFront;
        bool granted;
    };
    // Only the case where another program is in front and the rule grants only to a caller in
    // front is refused.
    const Case cases[] = {
        {"AlwaysGrantsFromBehind", FakeForegroundRule::Grant::Always, "notepad.exe", true},
        {"CallerInFront", FakeForegroundRule::Grant::OnlyWhileCallerInFront, "Tessaly.exe", true},
        {"OtherProgramInFront", FakeForegroundRule::Grant::OnlyWhileCallerInFront, "notepad.exe",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesktop desktop(400, 300);
        const WindowHandle browser =
            desktop.OpenWindow({.rect = {0, 0, 200, 200}, .program = "chrome.exe"});
        const WindowHandle front =
            desktop.OpenWindow({.rect = {0, 0, 200, 200}, .program = c.programInFront});
        desktop.SetForegroundRule({.grant = c.grant, .callerProgram = "Tessaly.exe"});
        // The user's activation puts front in the foreground whatever the rule says.
        desktop.UserActivates(front);

        EXPECT_EQ(desktop.SetForegroundWindow(browser), c.granted);
        const WindowHandle expectedFront = c.granted ? browser : front;
        EXPECT_EQ(desktop.GetForegroundWindow(), expectedFront);
        // A refused request leaves the stacking order unchanged as well as the foreground.
        EXPECT_EQ(desktop.TopLevelWindows().front(), expectedFront);
        EXPECT_EQ(desktop.refusedForegroundRequests(), c.granted ? 0 : 1);

        // Asking for the window already in front, and the user's click, are never refused.
        EXPECT_TRUE(desktop.SetForegroundWindow(expectedFront));
        // The user's activation succeeds even where the program's own request was refused.
        desktop.UserActivates(browser);
        EXPECT_EQ(desktop.GetForegroundWindow(), browser);
    }
}

// An elevated program's window: the system reports our input accepted and delivers none of it.
TEST(FakeDesktopTest, InputToAWindowAboveTheCallersIntegrityIsAcceptedAndDropped) {
    FakeDesktop desktop(400, 300);
    const WindowHandle elevated =
        desktop.OpenWindow({.rect = {0, 0, 200, 200}, .aboveCallersIntegrity = true});
    const WindowHandle page = desktop.AddChildWindow(elevated, {.title = "page"});
    const auto content = std::make_shared<RecordingContent>(0x0000FF);
    desktop.SetContent(page, content);
    desktop.UserActivates(elevated);

    // A child of the elevated window drops input just as the window itself does.
    EXPECT_FALSE(desktop.InputReaches(elevated));
    EXPECT_FALSE(desktop.InputReaches(page));
    // 16000 of 65535 is about a quarter across the 400 by 300 screen, inside the elevated window;
    // the send still reports 1 event inserted.
    EXPECT_EQ(desktop.SendMouseInput(
                  {.dx = 16000, .dy = 16000, .flags = mouse_flags::kMove | mouse_flags::kAbsolute}),
              1);
    EXPECT_EQ(desktop.SendMouseInput({.flags = mouse_flags::kLeftDown}), 1);
    EXPECT_EQ(desktop.SendMouseInput({.flags = mouse_flags::kLeftUp}), 1);
    // Although every send was accepted, nothing reached the page's content.
    EXPECT_TRUE(content->events.empty());

    const WindowHandle plain = desktop.OpenWindow({.rect = {0, 0, 200, 200}});
    EXPECT_TRUE(desktop.InputReaches(plain));
    desktop.DestroyWindow(plain);
    EXPECT_TRUE(desktop.InputReaches(plain)) << "a window gone is not one that drops input";
}

}  // namespace
}  // namespace tessaly
