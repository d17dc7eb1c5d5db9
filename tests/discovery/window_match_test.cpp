/*
 * Exercises the text helpers used to identify windows: ContainsText and its ASCII-only case
 * folding, reading titles and classes into fixed buffers, MatchesWindowText with required and
 * forbidden texts, and the depth-first child searches built on them. The child searches run over
 * one fixed tree, so the visiting order decides which match is returned.
 */
#include "discovery/window_match.h"

#include <gtest/gtest.h>

#include "discovery/window_text.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

TEST(ContainsTextTest, FoldsOnlyAsciiLetters) {
    struct Case {
        const char* text;
        const char* part;
        bool caseSensitive;
        bool contains;
    };
    // Folding works per ASCII letter. '[' and '{' differ by the same bit as 'x' and 'X', yet must
    // not match. An empty part is found even in empty text.
    const Case cases[] = {
        {"Pogo - Microsoft Edge", "microsoft edge", false, true},
        {"Pogo - Microsoft Edge", "microsoft edge", true, false},
        {"Pogo - Microsoft Edge", "Microsoft Edge", true, true},
        {"CHROME_RENDERWIDGETHOSTHWND", "Chrome_RenderWidgetHostHWND", false, true},
        // '@' and '`' differ by the case bit but are not letters.
        {"a@b", "A`B", false, false},
        {"[x]", "{X}", false, false},
        {"Edge", "Microsoft Edge", false, false},
        {"", "", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainsText(c.text, c.part, c.caseSensitive), c.contains)
            << c.text << " / " << c.part << " / " << c.caseSensitive;
    }
}

TEST(ReadWindowTextTest, KeepsWhatFitsBesideTheTerminator) {
    FakeDesktop desktop;
    const WindowHandle window = desktop.OpenWindow({.title = std::string(300, 't'),
                                                    .className = std::string(120, 'c'),
                                                    .rect = {0, 0, 10, 10}});
    // The buffer sizes count the terminator: 300 title characters come back as 249 and 120 class
    // characters as 99, while the child-text buffer holds all 300.
    EXPECT_EQ(ReadWindowTitle(desktop, window, kTitleBufferChars).size(), 249u);
    EXPECT_EQ(ReadWindowClass(desktop, window, kClassBufferChars).size(), 99u);
    EXPECT_EQ(ReadWindowTitle(desktop, window, kChildTextBufferChars).size(), 300u);
}

TEST(MatchesWindowTextTest, RequiredAndForbiddenTexts) {
    // Every required text must appear and no forbidden one. The third call lacks "Pogo"; the
    // second holds "Beta".
    const WindowMatchSpec spec{
        .requiredTexts = {"Pogo", "Edge"}, .forbiddenTexts = {"Beta"}, .caseSensitive = false};
    EXPECT_TRUE(MatchesWindowText(spec, "pogo games - microsoft edge"));
    EXPECT_FALSE(MatchesWindowText(spec, "Pogo Games - Microsoft Edge Beta"));
    EXPECT_FALSE(MatchesWindowText(spec, "Microsoft Edge"));
    // No text asked for still needs a text to look at.
    EXPECT_TRUE(MatchesWindowText({}, "anything"));
    EXPECT_FALSE(MatchesWindowText({}, ""));
}

class FindChildWindowTest : public ::testing::Test {
  protected:
    // The tree under browser_, in order: untitled_ with no title, page_ with inner_ as its child,
    // then later_. This order decides each search below.
    FindChildWindowTest() {
        browser_ = desktop_.OpenWindow(
            {.title = "Microsoft Edge", .className = "Frame", .rect = {0, 0, 800, 600}});
        untitled_ = desktop_.AddChildWindow(browser_, {.className = "Toolbar"});
        page_ = desktop_.AddChildWindow(browser_, {.title = "Pogo", .className = "PageHost"});
        inner_ = desktop_.AddChildWindow(
            page_, {.title = "Pogo - Microsoft Edge", .className = "Chrome_RenderWidgetHostHWND"});
        later_ = desktop_.AddChildWindow(
            browser_, {.title = "Tab - MICROSOFT EDGE", .className = "TabStrip"});
    }

    FakeDesktop desktop_;
    WindowHandle browser_, untitled_, page_, inner_, later_;
};

TEST_F(FindChildWindowTest, FirstMatchDepthFirst) {
    // Folded, inner_ is reached through page_ before later_ is visited. Matched case-sensitively,
    // only later_ has the capitals.
    EXPECT_EQ(FindChildWindowByTitle(desktop_, browser_, "microsoft edge", false), inner_);
    EXPECT_EQ(FindChildWindowByTitle(desktop_, browser_, "MICROSOFT EDGE", true), later_);
    EXPECT_EQ(FindChildWindowByTitle(desktop_, browser_, "Firefox", false), kNoWindow);
    // Grandchildren count, the parent's own title does not.
    EXPECT_EQ(FindChildWindowByTitle(desktop_, page_, "Edge", true), inner_);
    // inner_ has no children, and its own title is not looked at.
    EXPECT_EQ(FindChildWindowByTitle(desktop_, inner_, "Edge", true), kNoWindow);
    EXPECT_EQ(FindChildWindowByClass(desktop_, browser_, "chrome_renderwidgethosthwnd", false),
              inner_);
    EXPECT_EQ(FindChildWindowByClass(desktop_, browser_, "chrome_renderwidgethosthwnd", true),
              kNoWindow);
}

TEST_F(FindChildWindowTest, WindowsWithoutTextAreSkipped) {
    // An empty search text matches any text. So the first child that has a title (page_) or a
    // class (untitled_) is returned.
    EXPECT_EQ(FindChildWindowByTitle(desktop_, browser_, "", true), page_);
    EXPECT_EQ(FindChildWindowByClass(desktop_, browser_, "", true), untitled_);
}

TEST_F(FindChildWindowTest, ForbiddenTextPassesOnToTheNextChild) {
    const WindowMatchSpec spec{.requiredTexts = {"Edge"}, .forbiddenTexts = {"Pogo"}};
    // Matched as written, inner_ holds "Edge" but also "Pogo", and later_ has only "EDGE", so
    // nothing matches. Folded, later_ passes.
    EXPECT_EQ(FindChildWindow(desktop_, browser_, spec, WindowTextKind::Title), kNoWindow);
    const WindowMatchSpec folded{
        .requiredTexts = {"Edge"}, .forbiddenTexts = {"Pogo"}, .caseSensitive = false};
    EXPECT_EQ(FindChildWindow(desktop_, browser_, folded, WindowTextKind::Title), later_);
}

}  // namespace
}  // namespace tessaly
