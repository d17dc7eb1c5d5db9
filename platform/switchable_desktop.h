#pragma once

#include <functional>
#include <utility>

#include "platform/desktop.h"

namespace tessaly {

// A desktop that passes every call on to another one, which can be changed while the program
// runs: the program starts on the session's own X server and moves to an X server of its own
// once it has started the game's browser there (a Wayland session). Window handles of one
// desktop mean nothing on the other; after a change the old ones answer as windows that no
// longer exist, or as unrelated windows that discovery checks like any other.
// The other desktop can go away under the program (the user closes the nested server's window):
// from the first call after its `gone` test says so, every call goes back to the first desktop,
// where the program finds no game until the user opens it again.
// Not thread-safe, like the desktops it passes on to.
class SwitchableDesktop : public Desktop {
  public:
    explicit SwitchableDesktop(Desktop& first) : first_(&first), current_(&first) {}

    // Whoever calls this keeps the desktop alive as long as it is in use, which is until the
    // next Use or until `gone` (when given) answers true; it is asked before every call.
    void Use(Desktop& desktop, std::function<bool()> gone = {}) {
        current_ = &desktop;
        gone_ = std::move(gone);
    }
    Desktop& Current() const {
        if (gone_ && gone_()) {
            current_ = first_;
            gone_ = nullptr;
        }
        return *current_;
    }

    std::vector<WindowHandle> TopLevelWindows() const override {
        return Current().TopLevelWindows();
    }
    std::vector<WindowHandle> ChildWindows(WindowHandle parent) const override {
        return Current().ChildWindows(parent);
    }
    std::string GetWindowTitle(WindowHandle window) const override {
        return Current().GetWindowTitle(window);
    }
    std::string GetWindowClass(WindowHandle window) const override {
        return Current().GetWindowClass(window);
    }
    std::optional<Rect> GetWindowRect(WindowHandle window) const override {
        return Current().GetWindowRect(window);
    }
    bool IsWindowVisible(WindowHandle window) const override {
        return Current().IsWindowVisible(window);
    }
    bool IsMinimized(WindowHandle window) const override { return Current().IsMinimized(window); }
    bool IsOnCurrentWorkspace(WindowHandle window) const override {
        return Current().IsOnCurrentWorkspace(window);
    }
    std::string GetWindowProgram(WindowHandle window) const override {
        return Current().GetWindowProgram(window);
    }
    bool InputReaches(WindowHandle window) const override { return Current().InputReaches(window); }
    WindowHandle GetParent(WindowHandle window) const override {
        return Current().GetParent(window);
    }
    bool IsWindow(WindowHandle window) const override { return Current().IsWindow(window); }
    WindowHandle WindowFromPoint(Point screenPoint) const override {
        return Current().WindowFromPoint(screenPoint);
    }
    WindowHandle GetDesktopWindow() const override { return Current().GetDesktopWindow(); }
    WindowHandle GetForegroundWindow() const override { return Current().GetForegroundWindow(); }
    bool SetForegroundWindow(WindowHandle window) override {
        return Current().SetForegroundWindow(window);
    }
    bool ResizeWindow(WindowHandle window, int width, int height) override {
        return Current().ResizeWindow(window, width, height);
    }
    std::optional<Image> CaptureScreen(const Rect& area) override {
        return Current().CaptureScreen(area);
    }
    // Marks of the desktops behind never equal one another (see ScreenMark), so a change of
    // desktop between two marks reads as a change of the screen.
    std::optional<ScreenMark> MarkScreenArea(const Rect& area) override {
        return Current().MarkScreenArea(area);
    }
    int SendMouseInput(const MouseInput& input) override { return Current().SendMouseInput(input); }
    int SendKeyInput(const KeyInput& input) override { return Current().SendKeyInput(input); }
    int SendKeyChord(std::span<const KeyInput> events) override {
        return Current().SendKeyChord(events);
    }
    Point GetCursorPos() const override { return Current().GetCursorPos(); }
    bool IsKeyDown(int virtualKey) const override { return Current().IsKeyDown(virtualKey); }
    bool MouseButtonsSwapped() const override { return Current().MouseButtonsSwapped(); }
    Size PrimaryScreenSize() const override { return Current().PrimaryScreenSize(); }
    std::optional<double> DisplayScale(WindowHandle window) const override {
        return Current().DisplayScale(window);
    }
    // A lock belongs to the user's session, whichever server the game is in; a nested server
    // that blanks its own screen hides the game as well.
    bool ScreenLocked() const override {
        Desktop& current = Current();
        return first_->ScreenLocked() || (&current != first_ && current.ScreenLocked());
    }
    std::uint32_t TickCount() const override { return Current().TickCount(); }
    void Sleep(std::uint32_t milliseconds) override { Current().Sleep(milliseconds); }

  private:
    Desktop* first_;
    mutable Desktop* current_;
    mutable std::function<bool()> gone_;
};

}  // namespace tessaly
