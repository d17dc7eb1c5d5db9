#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/fake/fake_window_content.h"

namespace tessaly {

struct FakeWindowSpec {
    std::string title;
    std::string className;
    Rect rect;  // screen coordinates, right and bottom exclusive
    bool visible = true;
    bool minimized = false;
    // The file name of the program that owns the window, as GetWindowProgram reports it; empty
    // for a program the system cannot tell.
    std::string program;
    // Kept on a workspace (virtual desktop) the user does not see now: not on the screen, not
    // under any point, yet visible and not minimized to the queries, as the system reports it.
    bool onOtherWorkspace = false;
    // The window manager keeps the window at its size, as a tiling one does with the windows it
    // tiles: a resize request is accepted and changes nothing.
    bool keepsSize = false;
    // Owned by a program running at a higher integrity level than the caller (an elevated
    // browser): input sent to it is reported as accepted, yet never arrives.
    bool aboveCallersIntegrity = false;
};

// Whether the desktop grants the caller's requests to change the foreground window. Windows
// grants them only to the program the user is working with: a program in the background is
// refused (its request leaves the foreground as it is and flashes the window's taskbar button).
struct FakeForegroundRule {
    enum class Grant { Always, OnlyWhileCallerInFront };
    Grant grant = Grant::Always;
    // The program the requests come from, by GetWindowProgram's name; its windows in front
    // make a request granted.
    std::string callerProgram;
};

// A child window's place inside its parent, as distances from the parent's four edges, so the
// child follows when the parent is resized (the way a browser's page area does).
struct FakeChildSpec {
    std::string title;
    std::string className;
    int insetLeft = 0;
    int insetTop = 0;
    int insetRight = 0;
    int insetBottom = 0;
};

// One input event as the fake desktop received it.
struct FakeInputRecord {
    enum class Kind { Mouse, Key };
    Kind kind = Kind::Mouse;
    std::uint32_t tick = 0;
    MouseInput mouse;
    KeyInput key;
    Point cursor;  // the cursor after the event
    // Which call to the desktop brought the event, counted from 1: the events of one chord
    // share it, so a test can tell one injection from several.
    int injection = 0;
};

// An in-memory desktop for tests: windows with a stacking order, visibility and minimize, a
// screen composed from the windows' contents over a wallpaper the test may paint, virtual time
// that Sleep advances, and a log of every input event. Kept small and obvious on purpose: it is
// the ground truth that reading, input and play tests are checked against.
class FakeDesktop : public Desktop {
  public:
    explicit FakeDesktop(int screenWidth = 1280, int screenHeight = 800);

    // Desktop
    std::vector<WindowHandle> TopLevelWindows() const override;
    std::vector<WindowHandle> ChildWindows(WindowHandle parent) const override;
    std::string GetWindowTitle(WindowHandle window) const override;
    std::string GetWindowClass(WindowHandle window) const override;
    std::optional<Rect> GetWindowRect(WindowHandle window) const override;
    bool IsWindowVisible(WindowHandle window) const override;
    bool IsMinimized(WindowHandle window) const override;
    bool IsOnCurrentWorkspace(WindowHandle window) const override;
    bool InputReaches(WindowHandle window) const override;
    // A child window belongs to its top-level window's program.
    std::string GetWindowProgram(WindowHandle window) const override;
    WindowHandle GetParent(WindowHandle window) const override;
    bool IsWindow(WindowHandle window) const override;
    WindowHandle WindowFromPoint(Point screenPoint) const override;
    WindowHandle GetDesktopWindow() const override { return kDesktopWindow; }
    WindowHandle GetForegroundWindow() const override { return foreground_; }
    // The program's request, subject to the foreground rule.
    bool SetForegroundWindow(WindowHandle window) override;
    bool ResizeWindow(WindowHandle window, int width, int height) override;
    std::optional<Image> CaptureScreen(const Rect& area) override;
    // Follows the scene as it is built and every content's revision: equal marks when no
    // window in the area changed place, stacking, visibility or content and the wallpaper was
    // not asked for; nothing when a window shown there has a content that keeps no revision.
    std::optional<ScreenMark> MarkScreenArea(const Rect& area) override;
    int SendMouseInput(const MouseInput& input) override;
    int SendKeyInput(const KeyInput& input) override;
    int SendKeyChord(std::span<const KeyInput> events) override;
    Point GetCursorPos() const override { return cursor_; }
    bool IsKeyDown(int virtualKey) const override;
    bool MouseButtonsSwapped() const override { return buttonsSwapped_; }
    Size PrimaryScreenSize() const override { return wallpaper_.size(); }
    bool ScreenLocked() const override { return screenLocked_; }
    std::optional<double> DisplayScale(WindowHandle /*window*/) const override {
        return displayScale_;
    }
    std::uint32_t TickCount() const override { return tick_; }
    void Sleep(std::uint32_t milliseconds) override;

    // Building the scene. A new top-level window goes to the front of the stacking order.
    WindowHandle AddWindow(const Rect& windowRect);
    WindowHandle OpenWindow(const FakeWindowSpec& spec);
    WindowHandle AddChildWindow(WindowHandle parent, const FakeChildSpec& spec);
    void SetContent(WindowHandle window, std::shared_ptr<FakeWindowContent> content);
    void MoveWindow(WindowHandle window, const Rect& windowRect);
    void DestroyWindow(WindowHandle window);
    void SetVisible(WindowHandle window, bool visible);
    void SetMinimized(WindowHandle window, bool minimized);
    void SetOnOtherWorkspace(WindowHandle window, bool onOtherWorkspace);
    void SetKeepsSize(WindowHandle window, bool keepsSize);
    void SetTitle(WindowHandle window, std::string title);
    void BringToFront(WindowHandle window);
    // The user clicks a window: it comes to the front whatever the foreground rule says.
    void UserActivates(WindowHandle window);

    // What the user does and how the machine is set up.
    void SetCursorPos(Point screenPoint) { cursor_ = screenPoint; }
    void SetUserButton(int virtualKey, bool down);
    void SetButtonsSwapped(bool swapped) { buttonsSwapped_ = swapped; }
    void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
    void SetCaptureFails(bool fails) {
        if (fails != captureFails_) {
            SceneChanged();
        }
        captureFails_ = fails;
    }
    void SetScreenLocked(bool locked) { screenLocked_ = locked; }
    // The scale the system would name for every window; none by default, as where it cannot say.
    void SetDisplayScale(std::optional<double> scale) { displayScale_ = scale; }
    void SetForegroundRule(FakeForegroundRule rule) { foregroundRule_ = std::move(rule); }
    // Requests the foreground rule refused, so a test can tell a refusal from no request.
    int refusedForegroundRequests() const { return refusedForegroundRequests_; }
    void SetTickCount(std::uint32_t tick) { tick_ = tick; }
    // Called after every Sleep with the new tick count, e.g. to let a fake game animate.
    void SetSleepObserver(std::function<void(std::uint32_t)> observer) {
        sleepObserver_ = std::move(observer);
    }

    // The wallpaper under all windows; tests may paint it directly. Asking for it to paint
    // counts as a change of the screen for the marks, so paint through a fresh call, not
    // through a reference kept from before a mark.
    Image& screen() {
        SceneChanged();
        return wallpaper_;
    }
    const Image& screen() const { return wallpaper_; }
    // The screen as a capture would show it now.
    Image ComposeScreen() const;
    const std::vector<FakeInputRecord>& inputLog() const { return inputLog_; }
    void ClearInputLog() { inputLog_.clear(); }
    int captureCount() const { return captureCount_; }
    // Resize requests made of top-level windows, kept or carried out.
    int resizeRequests() const { return resizeRequests_; }

  private:
    static constexpr WindowHandle kDesktopWindow = 1;

    struct Window {
        WindowHandle parent = kNoWindow;
        std::string title;
        std::string className;
        Rect rect;  // top-level: screen rectangle; child: insets from the parent's edges
        bool visible = true;
        bool minimized = false;
        std::vector<WindowHandle> children;  // back to front
        std::shared_ptr<FakeWindowContent> content;
        std::string program;  // top-level windows only
        bool onOtherWorkspace = false;
        bool keepsSize = false;
        bool aboveCallersIntegrity = false;  // top-level windows only
    };

    // Whatever a capture would show may have changed outside the contents: marks start anew.
    void SceneChanged() { sceneWatch_ = NewScreenWatch(); }
    // Sets a field of the scene, a change for the marks only when the value differs.
    template <typename T, typename U>
    void SetSceneField(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            SceneChanged();
        }
    }
    const Window* Find(WindowHandle window) const;
    Window* Find(WindowHandle window);
    WindowHandle TopLevelOf(WindowHandle window) const;
    bool IsShown(WindowHandle window) const;
    void PaintWindow(Image& screen, WindowHandle window) const;
    void CollectDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const;
    WindowHandle DeepestChildAt(WindowHandle window, Point screenPoint) const;
    void DeliverMouse(FakeMouseAction action);

    Image wallpaper_;
    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> stacking_;  // top-level windows, front first
    WindowHandle nextWindow_ = kDesktopWindow + 1;
    WindowHandle foreground_ = kNoWindow;
    WindowHandle mouseCapture_ = kNoWindow;  // the window that got the last press
    Point cursor_{0, 0};
    std::map<int, bool> userButtons_;
    std::map<int, bool> injectedButtons_;
    bool buttonsSwapped_ = false;
    bool inputBlocked_ = false;
    bool captureFails_ = false;
    bool screenLocked_ = false;
    std::optional<double> displayScale_;
    FakeForegroundRule foregroundRule_;
    int refusedForegroundRequests_ = 0;
    int captureCount_ = 0;
    int resizeRequests_ = 0;
    int injections_ = 0;
    std::uint64_t sceneWatch_ = NewScreenWatch();
    std::uint32_t tick_ = 100000;
    std::function<void(std::uint32_t)> sleepObserver_;
    std::vector<FakeInputRecord> inputLog_;
};

}  // namespace tessaly
