#include "discovery/browser_adjuster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser_scene.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {
namespace {

const std::vector<KeyInput> kControlZero = {
    {virtual_keys::kControl, false},
    {virtual_keys::kDigit0, false},
    {virtual_keys::kDigit0, true},
    {virtual_keys::kControl, true},
};

std::vector<KeyInput> KeysSent(const FakeDesktop& desktop) {
    std::vector<KeyInput> keys;
    for (const FakeInputRecord& record : desktop.inputLog()) {
        if (record.kind == FakeInputRecord::Kind::Key) {
            keys.push_back(record.key);
        }
    }
    return keys;
}

Size PageSize(const FakeDesktop& desktop, const ChromiumWindow& browser) {
    const Rect page = desktop.GetWindowRect(browser.page).value();
    return {page.right - page.left, page.bottom - page.top};
}

TEST(BrowserAdjusterTest, ZoomResetOnceThreeSecondsAfterTheBrowserChange) {
    // The second start lets the three seconds run across the wrap of the tick counter.
    for (const std::uint32_t start : {100000u, 0xFFFFFFFFu - 1000u}) {
        FakeDesktop desktop;
        desktop.SetTickCount(start);
        BrowserAdjuster adjuster(desktop);
        const WindowHandle browser = OpenChromiumWithPage(desktop, 0, 0, 848, 600).window;
        desktop.SetForegroundWindow(browser);

        EXPECT_TRUE(adjuster.AdjustBrowser(browser, false)) << start;
        desktop.SetTickCount(start + 2999);
        EXPECT_FALSE(adjuster.AdjustBrowser(browser, false)) << start;
        EXPECT_TRUE(KeysSent(desktop).empty()) << start;

        desktop.SetTickCount(start + 3000);
        adjuster.AdjustBrowser(browser, false);
        EXPECT_EQ(KeysSent(desktop), kControlZero) << start;
        EXPECT_EQ(desktop.inputLog().size(), 4u) << "four separate injections";

        desktop.SetTickCount(start + 9000);
        adjuster.AdjustBrowser(browser, false);
        EXPECT_EQ(KeysSent(desktop).size(), 4u) << start;
    }
}

TEST(BrowserAdjusterTest, ZoomResetWaitsForTheBrowserToBeInFront) {
    FakeDesktop desktop;
    BrowserAdjuster adjuster(desktop);
    const WindowHandle browser = OpenChromiumWithPage(desktop, 0, 0, 848, 600).window;
    adjuster.AdjustBrowser(browser, false);
    desktop.Sleep(60000);
    adjuster.AdjustBrowser(browser, false);
    EXPECT_TRUE(KeysSent(desktop).empty());

    desktop.SetForegroundWindow(browser);
    adjuster.AdjustBrowser(browser, false);
    EXPECT_EQ(KeysSent(desktop), kControlZero);
}

// Neither knows the keystroke or has a page area to size: the store frame is not Chromium's,
// and an Electron application only has Chromium's class.
TEST(BrowserAdjusterTest, AppFrameAndElectronWindowsNeverGetTheKeystrokeNorASize) {
    struct Case {
        const char* what;
        std::function<WindowHandle(FakeDesktop&, const Rect&)> open;
    };
    const Case cases[] = {
        {"app frame",
         [](FakeDesktop& desktop, const Rect& rect) {
             return OpenAppFrame(desktop, rect, "Pogo - Microsoft Edge");
         }},
        {"Electron application",
         [](FakeDesktop& desktop, const Rect& rect) {
             return OpenChromium(desktop, rect, "Slack | general", "Slack.exe").window;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop desktop;
        BrowserAdjuster adjuster(desktop);
        const Rect rect{0, 0, 1000, 800};
        const WindowHandle window = c.open(desktop, rect);
        desktop.SetForegroundWindow(window);
        adjuster.AdjustBrowser(window, false);
        adjuster.SetHomeIconFound(true);
        for (int call = 0; call < 3; ++call) {
            desktop.Sleep(3000);
            adjuster.AdjustBrowser(window, false);
        }
        EXPECT_TRUE(desktop.inputLog().empty());
        EXPECT_EQ(desktop.GetWindowRect(window), rect);
        EXPECT_EQ(adjuster.resizedBrowser(), kNoWindow);
    }
}

TEST(BrowserAdjusterTest, AutomaticPlayHoldsBackKeystrokeAndResize) {
    FakeDesktop desktop;
    BrowserAdjuster adjuster(desktop);
    const ChromiumWindow browser = OpenChromiumWithPage(desktop, 0, 0, 900, 600);
    desktop.SetForegroundWindow(browser.window);
    adjuster.AdjustBrowser(browser.window, true);
    adjuster.SetHomeIconFound(true);
    for (int call = 0; call < 3; ++call) {
        desktop.Sleep(3000);
        adjuster.AdjustBrowser(browser.window, true);
    }
    EXPECT_TRUE(desktop.inputLog().empty());
    EXPECT_EQ(PageSize(desktop, browser), (Size{900, 600}));
    EXPECT_EQ(adjuster.resizedBrowser(), kNoWindow);

    // Off again, the pending keystroke goes first; the resize waits for the next call.
    adjuster.AdjustBrowser(browser.window, false);
    EXPECT_EQ(KeysSent(desktop), kControlZero);
    EXPECT_EQ(PageSize(desktop, browser), (Size{900, 600}));
    adjuster.AdjustBrowser(browser.window, false);
    EXPECT_EQ(PageSize(desktop, browser), (Size{843, 600}));
}

TEST(BrowserAdjusterTest, PageAreaReaches848By600InAtMostTwoCalls) {
    struct Case {
        Size page;
        Size afterFirst;
    };
    const Case cases[] = {
        {{900, 600}, {843, 600}},  // too wide: 57 narrower, then 5 wider
        {{848, 500}, {843, 600}},  // wrong height: fixed at once, width 5 short
        {{900, 700}, {843, 600}}, {{800, 600}, {848, 600}},  // too narrow: straight to the width
        {{848, 600}, {848, 600}},                            // already right: no resize
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        BrowserAdjuster adjuster(desktop);
        const ChromiumWindow browser =
            OpenChromiumWithPage(desktop, 30, 40, c.page.width, c.page.height);
        adjuster.AdjustBrowser(browser.window, false);
        adjuster.AdjustBrowser(browser.window, false);
        EXPECT_EQ(PageSize(desktop, browser), c.page) << "not before the home icon was seen";

        adjuster.SetHomeIconFound(true);
        adjuster.AdjustBrowser(browser.window, false);
        EXPECT_EQ(PageSize(desktop, browser), c.afterFirst) << c.page.width << "x" << c.page.height;
        EXPECT_EQ(adjuster.resizedBrowser(), browser.window);
        adjuster.AdjustBrowser(browser.window, false);
        adjuster.AdjustBrowser(browser.window, false);
        EXPECT_EQ(PageSize(desktop, browser), (Size{848, 600}))
            << c.page.width << "x" << c.page.height;
        const Rect window = desktop.GetWindowRect(browser.window).value();
        EXPECT_EQ((Point{window.left, window.top}), (Point{30, 40})) << "a resize never moves";
        EXPECT_FALSE(adjuster.sizeKept());
    }
}

bool LogHas(const std::string& text) {
    for (const std::string& line : Diagnostics().Lines()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A tiling window manager keeps a tiled window at its size: one request, then the adjuster
// says so and stops asking, until the size changes by other means (the user floats the window
// or sizes it by hand), when sizing starts over.
TEST(BrowserAdjusterTest, ABrowserKeptAtItsSizeGetsOneResizeUntilItsSizeChanges) {
    FakeDesktop desktop;
    Diagnostics().Clear();
    BrowserAdjuster adjuster(desktop);
    const ChromiumWindow browser = OpenChromiumWithPage(desktop, 0, 0, 900, 700);
    desktop.SetKeepsSize(browser.window, true);
    adjuster.AdjustBrowser(browser.window, false);
    adjuster.SetHomeIconFound(true);

    adjuster.AdjustBrowser(browser.window, false);
    EXPECT_EQ(desktop.resizeRequests(), 1);
    EXPECT_FALSE(adjuster.sizeKept()) << "not known before the next look";
    for (int call = 0; call < 5; ++call) {
        adjuster.AdjustBrowser(browser.window, false);
    }
    EXPECT_EQ(desktop.resizeRequests(), 1);
    EXPECT_TRUE(adjuster.sizeKept());
    EXPECT_TRUE(LogHas("browser size kept")) << "and the page's size: 900 x 700";
    EXPECT_EQ(Diagnostics().EventsRecorded(), 1u) << "one line, not one a read";

    // Floated and sized by hand: no longer the kept size, so sizing goes on to 848 x 600.
    desktop.SetKeepsSize(browser.window, false);
    desktop.ResizeWindow(browser.window, 1000, 800);
    for (int call = 0; call < 3; ++call) {
        adjuster.AdjustBrowser(browser.window, false);
    }
    EXPECT_FALSE(adjuster.sizeKept());
    EXPECT_EQ(PageSize(desktop, browser), (Size{848, 600}));

    // Another browser starts with a clean slate.
    const ChromiumWindow other = OpenChromiumWithPage(desktop, 0, 0, 900, 700);
    desktop.ResizeWindow(browser.window, 1000, 800);
    desktop.SetKeepsSize(browser.window, true);
    adjuster.AdjustBrowser(browser.window, false);
    adjuster.AdjustBrowser(browser.window, false);
    ASSERT_TRUE(adjuster.sizeKept());
    adjuster.AdjustBrowser(other.window, false);
    EXPECT_FALSE(adjuster.sizeKept());
}

// Chromium has render widgets besides the page: a hidden one for a page kept in the background
// and one for docked DevTools, both ahead of the page in the child order. The page sized is the
// one the user sees.
TEST(BrowserAdjusterTest, TheVisiblePageIsSizedNotTheFirstRenderWidget) {
    FakeDesktop desktop;
    BrowserAdjuster adjuster(desktop);
    const WindowHandle browser = desktop.OpenWindow({.title = "Pogo Games - Google Chrome",
                                                     .className = "Chrome_WidgetWin_1",
                                                     .rect = {0, 0, 1100, 1000},
                                                     .program = "chrome.exe"});
    const auto renderWidget = [&](int insetTop, int insetBottom) {
        return desktop.AddChildWindow(browser, {.className = "Chrome_RenderWidgetHostHWND",
                                                .insetLeft = kFrameInset,
                                                .insetTop = insetTop,
                                                .insetRight = kFrameInset,
                                                .insetBottom = insetBottom});
    };
    const WindowHandle background = renderWidget(kToolbarInset, kFrameInset);
    desktop.SetVisible(background, false);
    const WindowHandle devTools = renderWidget(700, kFrameInset);  // docked below the page
    const WindowHandle page = renderWidget(kToolbarInset, 1000 - 700);
    adjuster.AdjustBrowser(browser, false);
    adjuster.SetHomeIconFound(true);
    for (int call = 0; call < 3; ++call) {
        adjuster.AdjustBrowser(browser, false);
    }
    const Rect pageRect = desktop.GetWindowRect(page).value();
    EXPECT_EQ((Size{pageRect.right - pageRect.left, pageRect.bottom - pageRect.top}),
              (Size{848, 600}));
    const Rect devToolsRect = desktop.GetWindowRect(devTools).value();
    EXPECT_NE(devToolsRect.bottom - devToolsRect.top, 600);
}

TEST(BrowserAdjusterTest, ChromiumWithoutPageAreaIsLeftAlone) {
    FakeDesktop desktop;
    BrowserAdjuster adjuster(desktop);
    const Rect rect{0, 0, 1000, 800};
    const WindowHandle browser =
        desktop.OpenWindow({.title = "Pogo", .className = "Chrome_WidgetWin_1", .rect = rect});
    adjuster.AdjustBrowser(browser, false);
    adjuster.SetHomeIconFound(true);
    adjuster.AdjustBrowser(browser, false);
    EXPECT_EQ(desktop.GetWindowRect(browser), rect);
    EXPECT_EQ(adjuster.resizedBrowser(), kNoWindow);
}

TEST(BrowserAdjusterTest, ABrowserChangeIsReportedAndForgetsTheOldBrowsersState) {
    FakeDesktop desktop;
    BrowserAdjuster adjuster(desktop);
    const ChromiumWindow first = OpenChromiumWithPage(desktop, 0, 0, 848, 600);
    const ChromiumWindow second = OpenChromiumWithPage(desktop, 900, 0, 848, 600);

    EXPECT_TRUE(adjuster.AdjustBrowser(first.window, false));
    adjuster.SetHomeIconFound(true);
    EXPECT_FALSE(adjuster.AdjustBrowser(first.window, false));
    ASSERT_EQ(adjuster.resizedBrowser(), first.window);

    EXPECT_TRUE(adjuster.AdjustBrowser(second.window, false));
    EXPECT_EQ(adjuster.resizedBrowser(), kNoWindow);
    EXPECT_FALSE(adjuster.homeIconFound());
    EXPECT_FALSE(adjuster.AdjustBrowser(second.window, false));
    EXPECT_TRUE(adjuster.AdjustBrowser(first.window, false));

    adjuster.SetHomeIconFound(true);
    adjuster.AdjustBrowser(first.window, false);
    ASSERT_EQ(adjuster.resizedBrowser(), first.window);
    adjuster.ForgetBrowserState();
    EXPECT_EQ(adjuster.resizedBrowser(), kNoWindow);
    EXPECT_FALSE(adjuster.homeIconFound());
    // Losing the browser is not a change of browser: the same one found again is no news.
    EXPECT_FALSE(adjuster.AdjustBrowser(first.window, false));
}

}  // namespace
}  // namespace tessaly
