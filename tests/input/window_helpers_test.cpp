#include "input/window_helpers.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

TEST(WindowHelpersTest, WindowCoordinatesCountFromTheFrameCorner) {
    FakeDesktop desktop;
    const WindowHandle window = desktop.AddWindow({100, 50, 900, 650});
    EXPECT_EQ(WindowToScreenPoint(desktop, window, 0, 0), (Point{100, 50}));
    EXPECT_EQ(WindowToScreenPoint(desktop, window, Point{-10, 25}), (Point{90, 75}));
    desktop.MoveWindow(window, {0, 0, 800, 600});
    EXPECT_EQ(WindowToScreenPoint(desktop, window, 7, 8), (Point{7, 8}));
}

TEST(WindowHelpersTest, PointInWindowReachesOnePastTheExclusiveEdges) {
    FakeDesktop desktop;
    const WindowHandle window = desktop.AddWindow({100, 50, 900, 650});  // 800 × 600
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},    {-1, 0, false},  {0, -1, false},   {800, 600, true},
        {801, 0, false}, {0, 601, false}, {799, 599, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInWindow(desktop, window, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    desktop.DestroyWindow(window);
    EXPECT_FALSE(IsPointInWindow(desktop, window, 0, 0));
}

TEST(WindowHelpersTest, TopLevelWindowOfClimbsToTheWindowBelowTheDesktop) {
    FakeDesktop desktop;
    const WindowHandle top = desktop.AddWindow({0, 0, 500, 500});
    const WindowHandle child = desktop.AddChildWindow(top, {.title = "page"});
    const WindowHandle grandchild = desktop.AddChildWindow(child, {.title = "frame"});
    EXPECT_EQ(TopLevelWindowOf(desktop, grandchild), top);
    EXPECT_EQ(TopLevelWindowOf(desktop, child), top);
    EXPECT_EQ(TopLevelWindowOf(desktop, top), top);
    EXPECT_EQ(TopLevelWindowOf(desktop, kNoWindow), kNoWindow);
    EXPECT_EQ(TopLevelWindowOf(desktop, desktop.GetDesktopWindow()), desktop.GetDesktopWindow());
}

TEST(WindowHelpersTest, MouseButtonFollowsTheSwapSettingOnEveryCall) {
    FakeDesktop desktop;
    desktop.SetUserButton(virtual_keys::kRightButton, true);
    EXPECT_FALSE(IsMouseButtonDown(desktop, false));
    EXPECT_TRUE(IsMouseButtonDown(desktop, true));

    desktop.SetButtonsSwapped(true);
    EXPECT_TRUE(IsMouseButtonDown(desktop, false));
    EXPECT_FALSE(IsMouseButtonDown(desktop, true));

    desktop.SetUserButton(virtual_keys::kRightButton, false);
    desktop.SetUserButton(virtual_keys::kLeftButton, true);
    EXPECT_FALSE(IsMouseButtonDown(desktop, false));
    EXPECT_TRUE(IsMouseButtonDown(desktop, true));
}

}  // namespace
}  // namespace tessaly
