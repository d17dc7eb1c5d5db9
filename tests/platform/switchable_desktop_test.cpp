#include "platform/switchable_desktop.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

TEST(SwitchableDesktopTest, EveryCallGoesToTheDesktopInUse) {
    FakeDesktop session(1280, 800);
    FakeDesktop nested(848, 600);
    session.AddWindow({10, 10, 110, 60});
    SwitchableDesktop desktop(session);

    EXPECT_EQ(desktop.PrimaryScreenSize(), (Size{1280, 800}));
    EXPECT_EQ(desktop.TopLevelWindows(), session.TopLevelWindows());
    desktop.SendMouseInput({.dx = 1, .dy = 2, .flags = 0});
    EXPECT_EQ(session.inputLog().size(), 1u);

    desktop.Use(nested);
    const WindowHandle onNested = nested.AddWindow({0, 0, 848, 600});
    EXPECT_EQ(&desktop.Current(), &nested);
    EXPECT_EQ(desktop.PrimaryScreenSize(), (Size{848, 600}));
    EXPECT_EQ(desktop.TopLevelWindows(), std::vector<WindowHandle>{onNested});
    EXPECT_EQ(desktop.GetWindowRect(onNested), (Rect{0, 0, 848, 600}));
    desktop.SendMouseInput({.dx = 3, .dy = 4, .flags = 0});
    EXPECT_EQ(session.inputLog().size(), 1u);
    EXPECT_EQ(nested.inputLog().size(), 1u);
    ASSERT_TRUE(desktop.CaptureScreen({0, 0, 847, 599}));
    EXPECT_EQ(desktop.CaptureScreen({0, 0, 847, 599})->size(), (Size{848, 600}));
}

}  // namespace
}  // namespace tessaly
