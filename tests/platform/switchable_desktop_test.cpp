/*
 * Tests that SwitchableDesktop forwards each desktop call to the desktop chosen by the last Use,
 * starting with the one given at construction. Use can take a test that says whether that desktop
 * has gone; it is asked before forwarded calls, and once it answers true calls return to the first
 * desktop. ScreenLocked is the exception: while a nested desktop is in use, it reports true when
 * either the session is locked or the nested screen is blanked.
 */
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
    // Input went to the session only, the desktop in use at the time.
    EXPECT_EQ(session.inputLog().size(), 1u);

    // Windows added to nested after the switch are seen through desktop.
    desktop.Use(nested);
    const WindowHandle onNested = nested.AddWindow({0, 0, 848, 600});
    EXPECT_EQ(&desktop.Current(), &nested);
    EXPECT_EQ(desktop.PrimaryScreenSize(), (Size{848, 600}));
    EXPECT_EQ(desktop.TopLevelWindows(), std::vector<WindowHandle>{onNested});
    EXPECT_EQ(desktop.GetWindowRect(onNested), (Rect{0, 0, 848, 600}));
    desktop.SendMouseInput({.dx = 3, .dy = 4, .flags = 0});
    EXPECT_EQ(session.inputLog().size(), 1u);
    EXPECT_EQ(nested.inputLog().size(), 1u);
    // Capture rectangles include their right and bottom edges: {0, 0, 847, 599} gives 848 by 600.
    ASSERT_TRUE(desktop.CaptureScreen({0, 0, 847, 599}));
    EXPECT_EQ(desktop.CaptureScreen({0, 0, 847, 599})->size(), (Size{848, 600}));
    const WindowHandle elevated =
        nested.OpenWindow({.rect = {0, 0, 100, 100}, .aboveCallersIntegrity = true});
    EXPECT_FALSE(desktop.InputReaches(elevated));
    nested.SetDisplayScale(1.5);
    // Integrity and display scale are also answered by the nested desktop.
    EXPECT_EQ(desktop.DisplayScale(elevated), 1.5);
}

TEST(SwitchableDesktopTest, DesktopThatHasGoneHandsBackToTheFirst) {
    FakeDesktop session(1280, 800);
    FakeDesktop nested(848, 600);
    SwitchableDesktop desktop(session);
    bool nestedGone = false;
    int asked = 0;
    // The test counts how often it is asked, so the test below can tell when it is consulted.
    desktop.Use(nested, [&] {
        ++asked;
        return nestedGone;
    });
    EXPECT_EQ(desktop.PrimaryScreenSize(), (Size{848, 600}));
    EXPECT_GT(asked, 0) << "asked before the call";

    nestedGone = true;
    // The switch back happens on the first forwarded call after the test answers true, and that
    // same call is answered by the session.
    EXPECT_EQ(desktop.PrimaryScreenSize(), (Size{1280, 800})) << "the first call after the loss";
    EXPECT_EQ(&desktop.Current(), &session);
    desktop.SendMouseInput({.dx = 1, .dy = 2, .flags = 0});
    EXPECT_EQ(session.inputLog().size(), 1u);
    EXPECT_TRUE(nested.inputLog().empty());

    // Opened again: a new nested desktop is used like the first one was.
    const int askedBefore = asked;
    FakeDesktop reopened(848, 600);
    desktop.Use(reopened, [] { return false; });
    EXPECT_EQ(&desktop.Current(), &reopened);
    // A new Use replaces the gone-test too, so the old one is never asked again.
    EXPECT_EQ(asked, askedBefore) << "the old test is dropped with its desktop";
}

TEST(SwitchableDesktopTest, LockOfTheSessionPausesPlayInTheNestedServer) {
    struct Case {
        const char* name;
        bool sessionLocked;
        bool nestedBlank;
        bool expected;
    };
    const Case cases[] = {
        {"neither", false, false, false},
        {"session locked", true, false, true},
        {"nested server blanked", false, true, true},
    };
    for (const Case& c : cases) {
        FakeDesktop session(1280, 800);
        FakeDesktop nested(848, 600);
        SwitchableDesktop desktop(session);
        session.SetScreenLocked(c.sessionLocked);
        nested.SetScreenLocked(c.nestedBlank);
        // Before the switch only the session's lock counts, so a blanked nested screen alone reads
        // as unlocked.
        EXPECT_EQ(desktop.ScreenLocked(), c.sessionLocked) << c.name << ", before the switch";
        desktop.Use(nested);
        EXPECT_EQ(desktop.ScreenLocked(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tessaly
