#include "discovery/browser_finder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "browser_scene.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {
namespace {

constexpr Point kNotLocated{0, 0};
// The game origin in window coordinates; it lies inside the page area of every browser below.
constexpr Point kOrigin{300, 400};

class BrowserFinderTest : public ::testing::Test {
  protected:
    // A window too small to be a candidate, put over a screen point.
    WindowHandle CoverPoint(Point screenPoint) {
        return desktop_.OpenWindow({.title = "Notepad",
                                    .className = "Notepad",
                                    .rect = {screenPoint.x - 50, screenPoint.y - 50,
                                             screenPoint.x + 50, screenPoint.y + 50}});
    }

    FakeDesktop desktop_{1920, 1080};
    BrowserFinder finder_{desktop_};
    // Side by side; the right one is opened last and so comes first in enumeration order.
    const Rect leftRect_{0, 0, 900, 700};
    const Rect rightRect_{960, 0, 1860, 700};
};

TEST_F(BrowserFinderTest, NoBrowserAmongTheCandidates) {
    desktop_.OpenWindow({.title = "Notes", .className = "Notepad", .rect = {0, 0, 900, 700}});
    EXPECT_EQ(finder_.FindBrowserWindow(kNotLocated), kNoWindow);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
}

TEST_F(BrowserFinderTest, OnlyTheFirstBrowserInEnumerationOrderCounts) {
    OpenChromium(desktop_, leftRect_);
    const ChromiumWindow front = OpenChromium(desktop_, rightRect_);
    EXPECT_EQ(finder_.FindBrowserWindow(kNotLocated), front.window);

    // With the front browser's game point covered, the one behind it is not tried instead.
    const WindowHandle cover =
        CoverPoint({rightRect_.left + kOrigin.x, rightRect_.top + kOrigin.y});
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
    EXPECT_EQ(finder_.confirmedBrowser(), kNoWindow);

    desktop_.DestroyWindow(cover);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), front.window);
    EXPECT_EQ(finder_.confirmedBrowser(), front.window);
}

// Electron applications have Chromium's window class; only the program tells them apart. Each
// case puts a window of Chromium's class in front of a Chrome window.
TEST_F(BrowserFinderTest, AWindowOfChromiumsClassIsABrowserByItsProgram) {
    struct Case {
        const char* program;
        const char* title;
        bool browser;
    };
    const Case cases[] = {
        {"msedge.exe", "Pogo Games - Microsoft Edge", true},
        {"brave.exe", "Pogo Games - Brave", true},
        {"Slack.exe", "Slack | general", false},
        {"Discord.exe", "#general - Discord", false},
        {"Code.exe", "main.cpp - Visual Studio Code", false},
        {"Spotify.exe", "Spotify Premium", false},
        // Linux: a Mint web app (--class=WebApp-Pogo) reports Chromium's class through the X11
        // desktop because its program is Chromium; an Electron application with a Chromium
        // class does not become a browser by it.
        {"chromium", "Pogo Games", true},
        {"electron", "Pogo Games", false},
        // A program the system cannot name is judged by its class, as before.
        {"", "Pogo Games", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        FakeDesktop desktop;
        BrowserFinder finder(desktop);
        const WindowHandle chrome = OpenChromium(desktop, leftRect_).window;
        const WindowHandle front = OpenChromium(desktop, rightRect_, c.title, c.program).window;
        EXPECT_EQ(finder.FindBrowserWindow(kNotLocated), c.browser ? front : chrome);
        EXPECT_EQ(finder.FindBrowserWindow(kOrigin), c.browser ? front : chrome);
    }
}

TEST_F(BrowserFinderTest, AnElectronApplicationAloneIsNoBrowserAndTheLogSaysWhyOnce) {
    Diagnostics().Clear();
    const WindowHandle slack =
        OpenChromium(desktop_, leftRect_, "Slack | general", "Slack.exe").window;
    desktop_.OpenWindow({.title = "Notes", .className = "Notepad", .rect = rightRect_});
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(finder_.FindBrowserWindow(kNotLocated), kNoWindow);
    }
    const std::vector<std::string> lines = Diagnostics().Lines();
    ASSERT_EQ(lines.size(), 1u);
    std::ostringstream expected;
    expected << "not a browser: window 0x" << std::hex << slack
             << " has Chromium's window class, but its program (Slack.exe)";
    EXPECT_NE(lines[0].find(expected.str()), std::string::npos) << lines[0];
}

TEST_F(BrowserFinderTest, ABrowserOnAnotherWorkspaceIsPassedOverAndAConfirmedOneLost) {
    const WindowHandle here = OpenChromium(desktop_, leftRect_).window;
    const WindowHandle away = OpenChromium(desktop_, rightRect_).window;
    desktop_.SetOnOtherWorkspace(away, true);
    EXPECT_EQ(finder_.FindBrowserWindow(kNotLocated), here);

    desktop_.SetOnOtherWorkspace(away, false);
    ASSERT_EQ(finder_.FindBrowserWindow(kOrigin), away);
    ASSERT_EQ(finder_.confirmedBrowser(), away);
    // Moved to another workspace it is off the screen the game is read from, like a minimized
    // browser: this call fails and the next one takes the browser that is on this workspace.
    desktop_.SetOnOtherWorkspace(away, true);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
    EXPECT_EQ(finder_.confirmedBrowser(), kNoWindow);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), here);
}

TEST_F(BrowserFinderTest, AppFrameIsABrowserOnlyWithAnEdgeWindowInside) {
    struct Case {
        const char* innerTitle;
        bool browser;
    };
    const Case cases[] = {
        {"Pogo Games - Microsoft Edge", true},
        {"pogo games - MICROSOFT EDGE", true},
        {"Calculator", false},
        {"", false},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        BrowserFinder finder(desktop);
        const WindowHandle chromium = OpenChromium(desktop, leftRect_).window;
        const WindowHandle frame = OpenAppFrame(desktop, rightRect_, c.innerTitle);
        desktop.SetTitle(frame, "Microsoft Edge");  // the frame's own title does not count
        EXPECT_EQ(finder.FindBrowserWindow(kNotLocated), c.browser ? frame : chromium)
            << c.innerTitle;
    }
}

TEST_F(BrowserFinderTest, UnlocatedGameTakesACoveredBrowserWithoutConfirming) {
    const ChromiumWindow browser = OpenChromium(desktop_, leftRect_);
    CoverPoint({kOrigin.x, kOrigin.y});
    EXPECT_EQ(finder_.FindBrowserWindow(kNotLocated), browser.window);
    EXPECT_EQ(finder_.confirmedBrowser(), kNoWindow);
}

TEST_F(BrowserFinderTest, KnownOriginUnderAnotherWindowFails) {
    const WindowHandle browser = OpenChromium(desktop_, leftRect_).window;
    CoverPoint({kOrigin.x, kOrigin.y});
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
    EXPECT_EQ(finder_.confirmedBrowser(), kNoWindow);
    // Off the covered point the same browser confirms; the point test climbs from the page
    // area under the point to its browser.
    EXPECT_EQ(finder_.FindBrowserWindow({600, 400}), browser);
    EXPECT_EQ(finder_.confirmedBrowser(), browser);
}

TEST_F(BrowserFinderTest, ConfirmedBrowserSurvivesCoveringButNotMinimizingOrHiding) {
    const WindowHandle browser = OpenChromium(desktop_, leftRect_).window;
    ASSERT_EQ(finder_.FindBrowserWindow(kOrigin), browser);
    ASSERT_EQ(finder_.confirmedBrowser(), browser);

    CoverPoint({kOrigin.x, kOrigin.y});
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), browser);

    desktop_.SetMinimized(browser, true);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
    desktop_.SetMinimized(browser, false);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), browser);

    desktop_.SetVisible(browser, false);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
}

TEST_F(BrowserFinderTest, AnotherBrowserIsConfirmedOneCallAfterTheFirstIsMinimized) {
    const WindowHandle back = OpenChromium(desktop_, leftRect_).window;
    const WindowHandle front = OpenChromium(desktop_, rightRect_).window;
    ASSERT_EQ(finder_.FindBrowserWindow(kOrigin), front);

    desktop_.SetMinimized(front, true);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), kNoWindow);
    EXPECT_EQ(finder_.confirmedBrowser(), kNoWindow);
    EXPECT_EQ(finder_.FindBrowserWindow(kOrigin), back);
    EXPECT_EQ(finder_.confirmedBrowser(), back);
}

}  // namespace
}  // namespace tessaly
