#include "platform/fake/fake_desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaly {
namespace {

// Records the mouse events a window receives.
class RecordingContent : public FakeWindowContent {
  public:
    explicit RecordingContent(Color color) : color_(color) {}
    void Paint(Image& window) const override { window.Fill(color_); }
    void OnMouse(FakeMouseAction action, Point windowPoint) override {
        events.push_back({action, windowPoint});
    }
    void OnKey(const KeyInput& key) override { keys.push_back(key); }
    std::vector<std::pair<FakeMouseAction, Point>> events;
    std::vector<KeyInput> keys;

  private:
    Color color_;
};

TEST(FakeDesktopTest, StackingDecidesWhatTheScreenShowsAndWhereThePointLands) {
    FakeDesktop desktop(400, 300);
    const WindowHandle back = desktop.OpenWindow({.title = "Back", .rect = {0, 0, 200, 200}});
    const WindowHandle front = desktop.OpenWindow({.title = "Front", .rect = {100, 100, 300, 300}});
    desktop.SetContent(back, std::make_shared<RecordingContent>(0x0000FF));
    desktop.SetContent(front, std::make_shared<RecordingContent>(0x00FF00));

    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{front, back}));
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x00FF00u);
    EXPECT_EQ(desktop.WindowFromPoint({150, 150}), front);
    EXPECT_EQ(desktop.WindowFromPoint({50, 50}), back);
    EXPECT_EQ(desktop.WindowFromPoint({350, 50}), desktop.GetDesktopWindow());

    ASSERT_TRUE(desktop.SetForegroundWindow(back));
    EXPECT_EQ(desktop.GetForegroundWindow(), back);
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x0000FFu);

    desktop.SetMinimized(back, true);
    EXPECT_EQ(desktop.ComposeScreen().pixel(150, 150), 0x00FF00u);
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), desktop.screen().pixel(50, 50));
    desktop.SetVisible(front, false);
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

    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowHandle>{away, back}));
    EXPECT_TRUE(desktop.IsWindowVisible(away));
    EXPECT_FALSE(desktop.IsMinimized(away));
    EXPECT_FALSE(desktop.IsOnCurrentWorkspace(away));
    EXPECT_FALSE(desktop.IsOnCurrentWorkspace(child));
    EXPECT_TRUE(desktop.IsOnCurrentWorkspace(back));
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), 0x0000FFu);
    EXPECT_EQ(desktop.WindowFromPoint({50, 50}), back);

    desktop.SetOnOtherWorkspace(away, false);
    EXPECT_TRUE(desktop.IsOnCurrentWorkspace(child));
    EXPECT_EQ(desktop.ComposeScreen().pixel(50, 50), 0x00FF00u);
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

    EXPECT_EQ(desktop.ChildWindows(browser), (std::vector<WindowHandle>{page, inner, toolbar}));
    EXPECT_EQ(desktop.GetParent(inner), page);
    EXPECT_EQ(desktop.GetParent(browser), kNoWindow);
    EXPECT_EQ(desktop.GetWindowRect(page), (Rect{14, 107, 906, 716}));

    ASSERT_TRUE(desktop.ResizeWindow(browser, 852, 691));
    EXPECT_EQ(desktop.GetWindowRect(browser), (Rect{10, 20, 862, 711}));
    EXPECT_EQ(desktop.GetWindowRect(page), (Rect{14, 107, 858, 707}));

    desktop.DestroyWindow(browser);
    EXPECT_FALSE(desktop.IsWindow(page));
    EXPECT_FALSE(desktop.GetWindowRect(inner));
    EXPECT_EQ(desktop.GetWindowTitle(browser), "");
}

TEST(FakeDesktopTest, MouseInputMovesTheCursorAndReachesTheWindowUnderIt) {
    FakeDesktop desktop(1920, 1080);
    const WindowHandle window = desktop.OpenWindow({.rect = {100, 100, 500, 500}});
    auto content = std::make_shared<RecordingContent>(0);
    desktop.SetContent(window, content);

    desktop.SendMouseInput({65535, 65535, mouse_flags::kMove | mouse_flags::kAbsolute});
    EXPECT_EQ(desktop.GetCursorPos(), (Point{1919, 1079}));
    // 65535 / 1919 * 200 truncated, the way the mouse layer normalises.
    desktop.SendMouseInput({6830, 12148, mouse_flags::kMove | mouse_flags::kAbsolute});
    EXPECT_EQ(desktop.GetCursorPos(), (Point{200, 200}));
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown});
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kLeftButton));
    // Moves during a press go to the pressed window even outside it.
    desktop.SendMouseInput({0, 0, mouse_flags::kMove | mouse_flags::kAbsolute});
    desktop.SendMouseInput({0, 0, mouse_flags::kLeftUp});
    EXPECT_FALSE(desktop.IsKeyDown(virtual_keys::kLeftButton));

    ASSERT_EQ(content->events.size(), 4u);
    EXPECT_EQ(content->events[0], std::make_pair(FakeMouseAction::Move, Point{100, 100}));
    EXPECT_EQ(content->events[1], std::make_pair(FakeMouseAction::LeftDown, Point{100, 100}));
    EXPECT_EQ(content->events[2], std::make_pair(FakeMouseAction::Move, Point{-100, -100}));
    EXPECT_EQ(content->events[3].first, FakeMouseAction::LeftUp);
    EXPECT_EQ(desktop.inputLog().size(), 5u);

    desktop.SetInputBlocked(true);
    EXPECT_EQ(desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown}), 0);
    EXPECT_EQ(desktop.inputLog().size(), 5u);
}

// The log tells one injection from several: a chord's events share the number of the call that
// brought them, and each other call has a number of its own.
TEST(FakeDesktopTest, AChordIsOneInjectionDeliveredToTheForegroundWindow) {
    FakeDesktop desktop;
    const WindowHandle window = desktop.OpenWindow({.rect = {0, 0, 200, 200}});
    auto content = std::make_shared<RecordingContent>(0);
    desktop.SetContent(window, content);
    desktop.SetForegroundWindow(window);
    const auto chord = KeyChordEvents(virtual_keys::kControl, virtual_keys::kDigit0);

    ASSERT_EQ(desktop.SendMouseInput({0, 0, mouse_flags::kLeftDown}), 1);
    ASSERT_EQ(desktop.SendKeyChord(chord), 4);
    ASSERT_EQ(desktop.SendKeyInput({virtual_keys::kControl, false}), 1);
    std::vector<int> injections;
    for (const FakeInputRecord& record : desktop.inputLog()) {
        injections.push_back(record.injection);
    }
    EXPECT_EQ(injections, (std::vector<int>{1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(content->keys,
              (std::vector<KeyInput>{
                  chord[0], chord[1], chord[2], chord[3], {virtual_keys::kControl, false}}));

    desktop.SetInputBlocked(true);
    EXPECT_EQ(desktop.SendKeyChord(chord), 0) << "a refused chord is refused whole";
    EXPECT_EQ(desktop.inputLog().size(), 6u);
    EXPECT_EQ(content->keys.size(), 5u);
}

TEST(FakeDesktopTest, SwappedButtonsAndTheUsersOwnButton) {
    FakeDesktop desktop;
    desktop.SetButtonsSwapped(true);
    desktop.SendMouseInput({0, 0, mouse_flags::kRightDown});
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kLeftButton));
    EXPECT_FALSE(desktop.IsKeyDown(virtual_keys::kRightButton));
    desktop.SendMouseInput({0, 0, mouse_flags::kRightUp});
    desktop.SetUserButton(virtual_keys::kRightButton, true);
    EXPECT_TRUE(desktop.IsKeyDown(virtual_keys::kRightButton));
    EXPECT_TRUE(desktop.inputLog().size() == 2);
}

TEST(FakeDesktopTest, SleepAdvancesVirtualTimeAcrossTheWrap) {
    FakeDesktop desktop;
    desktop.SetTickCount(0xFFFFFF00u);
    std::uint32_t observed = 0;
    desktop.SetSleepObserver([&](std::uint32_t tick) { observed = tick; });
    desktop.Sleep(0x200);
    EXPECT_EQ(desktop.TickCount(), 0x100u);
    EXPECT_EQ(observed, 0x100u);
    desktop.SendKeyInput({virtual_keys::kControl, false});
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
        desktop.UserActivates(front);

        EXPECT_EQ(desktop.SetForegroundWindow(browser), c.granted);
        const WindowHandle expectedFront = c.granted ? browser : front;
        EXPECT_EQ(desktop.GetForegroundWindow(), expectedFront);
        EXPECT_EQ(desktop.TopLevelWindows().front(), expectedFront);
        EXPECT_EQ(desktop.refusedForegroundRequests(), c.granted ? 0 : 1);

        // Asking for the window already in front, and the user's click, are never refused.
        EXPECT_TRUE(desktop.SetForegroundWindow(expectedFront));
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

    EXPECT_FALSE(desktop.InputReaches(elevated));
    EXPECT_FALSE(desktop.InputReaches(page));
    EXPECT_EQ(desktop.SendMouseInput(
                  {.dx = 16000, .dy = 16000, .flags = mouse_flags::kMove | mouse_flags::kAbsolute}),
              1);
    EXPECT_EQ(desktop.SendMouseInput({.flags = mouse_flags::kLeftDown}), 1);
    EXPECT_EQ(desktop.SendMouseInput({.flags = mouse_flags::kLeftUp}), 1);
    EXPECT_TRUE(content->events.empty());

    const WindowHandle plain = desktop.OpenWindow({.rect = {0, 0, 200, 200}});
    EXPECT_TRUE(desktop.InputReaches(plain));
    desktop.DestroyWindow(plain);
    EXPECT_TRUE(desktop.InputReaches(plain)) << "a window gone is not one that drops input";
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// A content that keeps a revision, as the practice browser does, and one that does not.
class RevisedContent : public FakeWindowContent {
  public:
    void Paint(Image& window) const override {
        window.Fill(0x102030 + static_cast<Color>(revision_));
    }
    std::optional<std::uint64_t> Revision() const override { return revision_; }
    void Change() { ++revision_; }

  private:
    std::uint64_t revision_ = 0;
};

struct MarkedScene {
    FakeDesktop desktop{400, 300};
    std::shared_ptr<RevisedContent> content = std::make_shared<RevisedContent>();
    std::shared_ptr<RevisedContent> otherContent = std::make_shared<RevisedContent>();
    WindowHandle watched = desktop.OpenWindow({.rect = {50, 50, 150, 150}});
    WindowHandle other = desktop.OpenWindow({.rect = {250, 50, 350, 150}});
    static constexpr Rect kArea{50, 50, 150, 150};  // the watched window's, as a frame takes it

    MarkedScene() {
        desktop.SetContent(watched, content);
        desktop.SetContent(other, otherContent);
        desktop.SetForegroundWindow(watched);
    }
};

// Equal marks must mean an unchanged picture of the area; every way the fake's screen can change
// there makes the next mark differ, and what leaves the area's pixels alone does not.
TEST(FakeDesktopMarks, EqualMarksOnlyWhileNothingInTheAreaChanged) {
    struct Case {
        const char* name;
        std::function<void(MarkedScene&)> act;
        bool changes;
    };
    const Case cases[] = {
        {"nothing happens", [](MarkedScene&) {}, false},
        {"the window in front is asked to the front again",
         [](MarkedScene& s) { s.desktop.SetForegroundWindow(s.watched); }, false},
        {"a window outside the area changes", [](MarkedScene& s) { s.otherContent->Change(); },
         false},
        // The scene is followed as a whole: a move anywhere starts a new watch.
        {"a window outside the area moves",
         [](MarkedScene& s) {
             s.desktop.MoveWindow(s.other, {260, 60, 360, 160});
         },
         true},
        {"the window's content changes", [](MarkedScene& s) { s.content->Change(); }, true},
        {"the window moves",
         [](MarkedScene& s) {
             s.desktop.MoveWindow(s.watched, {60, 50, 160, 150});
         },
         true},
        {"the window is resized",
         [](MarkedScene& s) { s.desktop.ResizeWindow(s.watched, 90, 100); }, true},
        {"another window comes in front",
         [](MarkedScene& s) { s.desktop.SetForegroundWindow(s.other); }, true},
        {"the window is minimized", [](MarkedScene& s) { s.desktop.SetMinimized(s.watched, true); },
         true},
        {"the window is hidden", [](MarkedScene& s) { s.desktop.SetVisible(s.watched, false); },
         true},
        {"the window goes to another workspace",
         [](MarkedScene& s) { s.desktop.SetOnOtherWorkspace(s.watched, true); }, true},
        {"a child window opens",
         [](MarkedScene& s) { s.desktop.AddChildWindow(s.watched, {.insetRight = 50}); }, true},
        {"the window gets another content",
         [](MarkedScene& s) {
             s.desktop.SetContent(s.watched, std::make_shared<RevisedContent>());
         },
         true},
        {"the wallpaper is painted",
         [](MarkedScene& s) { s.desktop.screen().setPixel(150, 150, 0xFFFFFF); }, true},
        {"captures start failing", [](MarkedScene& s) { s.desktop.SetCaptureFails(true); }, true},
        {"the window closes", [](MarkedScene& s) { s.desktop.DestroyWindow(s.watched); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkedScene scene;
        const std::optional<ScreenMark> before = scene.desktop.MarkScreenArea(MarkedScene::kArea);
        ASSERT_TRUE(before.has_value());
        c.act(scene);
        const std::optional<ScreenMark> after = scene.desktop.MarkScreenArea(MarkedScene::kArea);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*before != *after, c.changes);
    }
}

TEST(FakeDesktopMarks, AnotherAreaOrAnotherDesktopNeverGivesAnEqualMark) {
    MarkedScene scene;
    MarkedScene twin;
    const Rect smaller{50, 50, 149, 150};
    EXPECT_NE(scene.desktop.MarkScreenArea(MarkedScene::kArea),
              scene.desktop.MarkScreenArea(smaller));
    // Built the same way, yet a switch from one to the other must read as a change.
    EXPECT_NE(scene.desktop.MarkScreenArea(MarkedScene::kArea),
              twin.desktop.MarkScreenArea(MarkedScene::kArea));
}

TEST(FakeDesktopMarks, AContentWithoutRevisionInTheAreaLeavesTheDesktopUnableToTell) {
    MarkedScene scene;
    const WindowHandle plain = scene.desktop.OpenWindow({.rect = {100, 100, 200, 200}});
    scene.desktop.SetContent(plain, std::make_shared<RecordingContent>(0x00FF00));
    EXPECT_FALSE(scene.desktop.MarkScreenArea(MarkedScene::kArea).has_value());
    // Elsewhere it does not matter.
    EXPECT_TRUE(scene.desktop.MarkScreenArea({250, 50, 350, 99}).has_value());
}

}  // namespace
}  // namespace tessaly
