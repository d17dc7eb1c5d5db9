#pragma once

#include "platform/desktop.h"

namespace tessaly {

// The Desktop of the Windows session the program runs in. Window handles are the system's
// HWNDs; texts are UTF-8. Queries about a window that is gone answer "nothing", as the
// interface asks: the system's calls already fail quietly for a stale handle, and a handle that
// was reused for a new window answers for that window (the system gives no way to tell).
//
// Coordinates are those of the system for this process: the program declares per-monitor DPI
// awareness in its manifest, so they are physical pixels and captures match them one to one.
class Win32Desktop final : public Desktop {
  public:
    std::vector<WindowHandle> TopLevelWindows() const override;
    std::vector<WindowHandle> ChildWindows(WindowHandle parent) const override;
    std::string GetWindowTitle(WindowHandle window) const override;
    std::string GetWindowClass(WindowHandle window) const override;
    std::optional<Rect> GetWindowRect(WindowHandle window) const override;
    bool IsWindowVisible(WindowHandle window) const override;
    bool IsMinimized(WindowHandle window) const override;
    // A window cloaked by the compositor (kept on another virtual desktop) is not on the current
    // one; GetWindowProgram names the executable (see win32_process.h).
    bool IsOnCurrentWorkspace(WindowHandle window) const override;
    std::string GetWindowProgram(WindowHandle window) const override;
    WindowHandle GetParent(WindowHandle window) const override;
    bool IsWindow(WindowHandle window) const override;
    WindowHandle WindowFromPoint(Point screenPoint) const override;
    WindowHandle GetDesktopWindow() const override;
    WindowHandle GetForegroundWindow() const override;
    // Raises the window and asks for it to become the foreground window; true when it is the
    // foreground window afterwards. Windows grants the request only to a process that is itself
    // in the foreground (or was given the right by it), so a background caller gets false.
    bool SetForegroundWindow(WindowHandle window) override;
    // Compares the integrity levels of this process and the window's.
    bool InputReaches(WindowHandle window) const override;
    bool ResizeWindow(WindowHandle window, int width, int height) override;

    std::optional<Image> CaptureScreen(const Rect& area) override;

    // An absolute move arrives spread over the primary screen (the interface's notation) and is
    // sent spread over the virtual desktop instead, so a browser on another monitor gets its
    // clicks where it is.
    int SendMouseInput(const MouseInput& input) override;
    int SendKeyInput(const KeyInput& input) override;
    // One SendInput call with a record for each event.
    int SendKeyChord(std::span<const KeyInput> events) override;
    Point GetCursorPos() const override;
    bool IsKeyDown(int virtualKey) const override;
    bool MouseButtonsSwapped() const override;
    Size PrimaryScreenSize() const override;
    // The system's dots per inch over 96 (Wine's LogPixels); one value for every monitor.
    std::optional<double> DisplayScale(WindowHandle window) const override;

    std::uint32_t TickCount() const override;
    void Sleep(std::uint32_t milliseconds) override;
};

}  // namespace tessaly
