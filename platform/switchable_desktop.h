#pragma once

#include "platform/desktop.h"

namespace tessaly {

// A desktop that passes every call on to another one, which can be changed while the program
// runs: the program starts on the session's own X server and moves to an X server of its own
// once it has started the game's browser there (a Wayland session). Window handles of one
// desktop mean nothing on the other; after a change the old ones answer as windows that no
// longer exist, or as unrelated windows that discovery checks like any other.
// Not thread-safe, like the desktops it passes on to.
class SwitchableDesktop : public Desktop {
  public:
    explicit SwitchableDesktop(Desktop& first) : current_(&first) {}

    // Whoever calls this keeps the desktop alive as long as it is in use.
    void Use(Desktop& desktop) { current_ = &desktop; }
    Desktop& Current() const { return *current_; }

    std::vector<WindowHandle> TopLevelWindows() const override {
        return current_->TopLevelWindows();
    }
    std::vector<WindowHandle> ChildWindows(WindowHandle parent) const override {
        return current_->ChildWindows(parent);
    }
    std::string GetWindowTitle(WindowHandle window) const override {
        return current_->GetWindowTitle(window);
    }
    std::string GetWindowClass(WindowHandle window) const override {
        return current_->GetWindowClass(window);
    }
    std::optional<Rect> GetWindowRect(WindowHandle window) const override {
        return current_->GetWindowRect(window);
    }
    bool IsWindowVisible(WindowHandle window) const override {
        return current_->IsWindowVisible(window);
    }
    bool IsMinimized(WindowHandle window) const override { return current_->IsMinimized(window); }
    bool IsOnCurrentWorkspace(WindowHandle window) const override {
        return current_->IsOnCurrentWorkspace(window);
    }
    std::string GetWindowProgram(WindowHandle window) const override {
        return current_->GetWindowProgram(window);
    }
    WindowHandle GetParent(WindowHandle window) const override {
        return current_->GetParent(window);
    }
    bool IsWindow(WindowHandle window) const override { return current_->IsWindow(window); }
    WindowHandle WindowFromPoint(Point screenPoint) const override {
        return current_->WindowFromPoint(screenPoint);
    }
    WindowHandle GetDesktopWindow() const override { return current_->GetDesktopWindow(); }
    WindowHandle GetForegroundWindow() const override { return current_->GetForegroundWindow(); }
    bool SetForegroundWindow(WindowHandle window) override {
        return current_->SetForegroundWindow(window);
    }
    bool ResizeWindow(WindowHandle window, int width, int height) override {
        return current_->ResizeWindow(window, width, height);
    }
    std::optional<Image> CaptureScreen(const Rect& area) override {
        return current_->CaptureScreen(area);
    }
    int SendMouseInput(const MouseInput& input) override { return current_->SendMouseInput(input); }
    int SendKeyInput(const KeyInput& input) override { return current_->SendKeyInput(input); }
    Point GetCursorPos() const override { return current_->GetCursorPos(); }
    bool IsKeyDown(int virtualKey) const override { return current_->IsKeyDown(virtualKey); }
    bool MouseButtonsSwapped() const override { return current_->MouseButtonsSwapped(); }
    Size PrimaryScreenSize() const override { return current_->PrimaryScreenSize(); }
    std::uint32_t TickCount() const override { return current_->TickCount(); }
    void Sleep(std::uint32_t milliseconds) override { current_->Sleep(milliseconds); }

  private:
    Desktop* current_;
};

}  // namespace tessaly
