/*
 * Checks CollectCandidateWindows against a FakeDesktop. Each case opens one window built from the
 * smallest acceptable spec with a single field changed, so a failure points at one filter. Every
 * entry of kIgnoredWindowClasses is tried wrapped in other characters. The result must follow the
 * desktop's front-to-back order rather than the order the windows were opened.
 */
#include "discovery/candidate_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "discovery/ignored_window_classes.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

// The smallest window that can be a candidate: 451 × 401 on the exclusive rectangle.
FakeWindowSpec SmallestBrowser() {
    // The rectangle spans 10..461 by 20..421, which is 451 × 401. The next cases pull right or
    // bottom in by one to show that 450 and 400 fail.
    return {.title = "Pogo Games - Google Chrome",
            .className = "Chrome_WidgetWin_1",
            .rect = {10, 20, 461, 421}};
}

TEST(CollectCandidateWindowsTest, EachFilterOnItsOwn) {
    struct Case {
        const char* what;
        std::function<void(FakeWindowSpec&)> change;
        bool candidate;
    };
    // Class tests are case-sensitive substring tests: "MyButtonHostWnd" holds "Button" and drops
    // out, while "ownerbutton" stays a candidate.
    const Case cases[] = {
        {"451 x 401", [](FakeWindowSpec&) {}, true},
        {"450 wide", [](FakeWindowSpec& s) { s.rect.right = 460; }, false},
        {"400 high", [](FakeWindowSpec& s) { s.rect.bottom = 420; }, false},
        {"invisible", [](FakeWindowSpec& s) { s.visible = false; }, false},
        {"minimized", [](FakeWindowSpec& s) { s.minimized = true; }, false},
        {"on another workspace", [](FakeWindowSpec& s) { s.onOtherWorkspace = true; }, false},
        {"empty title", [](FakeWindowSpec& s) { s.title.clear(); }, false},
        {"store title", [](FakeWindowSpec& s) { s.title = "Microsoft Store"; }, false},
        {"store title in other case", [](FakeWindowSpec& s) { s.title = "microsoft store"; }, true},
        {"store mark cut off by the title buffer",
         [](FakeWindowSpec& s) {
             // 240 characters plus the 16 of " Microsoft Store" make 256. A read that keeps 249
             // stops at " Microsof", so the mark is never seen and the window stays a candidate.
             s.title.assign(240, 'x');
             s.title += " Microsoft Store";
         },
         true},
        {"Button inside a longer class", [](FakeWindowSpec& s) { s.className = "MyButtonHostWnd"; },
         false},
        {"button in other case", [](FakeWindowSpec& s) { s.className = "ownerbutton"; }, true},
        {"any other program", [](FakeWindowSpec& s) { s.className = "Notepad"; }, true},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        FakeWindowSpec spec = SmallestBrowser();
        c.change(spec);
        const WindowHandle window = desktop.OpenWindow(spec);
        const std::vector<WindowHandle> expected =
            c.candidate ? std::vector<WindowHandle>{window} : std::vector<WindowHandle>{};
        EXPECT_EQ(CollectCandidateWindows(desktop), expected) << c.what;
    }
}

TEST(CollectCandidateWindowsTest, EveryIgnoredClassExcludesAnywhereInTheName) {
    // Pinning the count makes any change to the ignored list fail here until this test is looked
    // at again.
    ASSERT_EQ(kIgnoredWindowClasses.size(), 40u);
    for (const std::string_view ignored : kIgnoredWindowClasses) {
        FakeDesktop desktop;
        FakeWindowSpec spec = SmallestBrowser();
        // With "x" before and "1" after, only a match anywhere inside the class can exclude it.
        spec.className = "x" + std::string(ignored) + "1";
        desktop.OpenWindow(spec);
        EXPECT_TRUE(CollectCandidateWindows(desktop).empty()) << ignored;
    }
}

TEST(CollectCandidateWindowsTest, KeepsTheEnumerationOrder) {
    FakeDesktop desktop;
    FakeWindowSpec spec = SmallestBrowser();
    const WindowHandle back = desktop.OpenWindow(spec);
    // The tray window in the middle is excluded, so it must not show up between the two browsers.
    spec.className = "Shell_TrayWnd";
    desktop.OpenWindow(spec);
    spec.className = "Chrome_WidgetWin_1";
    const WindowHandle front = desktop.OpenWindow(spec);
    EXPECT_EQ(CollectCandidateWindows(desktop), (std::vector<WindowHandle>{front, back}));
    // Raising the back window reverses the result: the order comes from the desktop's current
    // stacking, not from opening order.
    desktop.BringToFront(back);
    EXPECT_EQ(CollectCandidateWindows(desktop), (std::vector<WindowHandle>{back, front}));
}

}  // namespace
}  // namespace tessaly
