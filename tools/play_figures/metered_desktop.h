#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/desktop.h"

namespace tessaly {

// CPU time of the calling thread, in seconds; of the whole process for ProcessCpuSeconds.
double ThreadCpuSeconds();
double ProcessCpuSeconds();

// A desktop that hands every call on to another one and adds up the CPU time spent inside the
// calls that do the world's work rather than the assistant's: composing and copying the screen
// for a capture, delivering input to the game, and advancing the game's time on Sleep. In an
// in-process session the practice game and the fake desktop run on the assistant's own thread,
// so the process's CPU time less this share is what the assistant itself spent.
//
// Calls made from inside a metered call (a Sleep the game's input handling makes, say) are not
// counted twice. Meant for one thread: the assistant's search thread never calls the desktop.
class MeteredDesktop : public Desktop {
  public:
    explicit MeteredDesktop(Desktop& inner) : inner_(inner) {}

    double WorldCpuSeconds() const { return worldCpuSeconds_; }
    // Called with every capture as it is handed on, outside the meter: a test's look at the
    // program between two reads, with the picture the next read will work from.
    using CaptureObserver = std::function<void(const std::optional<Image>&)>;
    void SetCaptureObserver(CaptureObserver observer) { captureObserver_ = std::move(observer); }
    std::uint64_t Captures() const { return captures_; }
    // Called with every mark taken, outside the meter, as the capture observer is.
    using MarkObserver = std::function<void(const std::optional<ScreenMark>&)>;
    void SetMarkObserver(MarkObserver observer) { markObserver_ = std::move(observer); }
    std::uint64_t Marks() const { return marks_; }

    std::vector<WindowHandle> TopLevelWindows() const override { return inner_.TopLevelWindows(); }
    std::vector<WindowHandle> ChildWindows(WindowHandle parent) const override {
        return inner_.ChildWindows(parent);
    }
    std::string GetWindowTitle(WindowHandle window) const override {
        return inner_.GetWindowTitle(window);
    }
    std::string GetWindowClass(WindowHandle window) const override {
        return inner_.GetWindowClass(window);
    }
    std::optional<Rect> GetWindowRect(WindowHandle window) const override {
        return inner_.GetWindowRect(window);
    }
    bool IsWindowVisible(WindowHandle window) const override {
        return inner_.IsWindowVisible(window);
    }
    bool IsMinimized(WindowHandle window) const override { return inner_.IsMinimized(window); }
    bool IsOnCurrentWorkspace(WindowHandle window) const override {
        return inner_.IsOnCurrentWorkspace(window);
    }
    std::string GetWindowProgram(WindowHandle window) const override {
        return inner_.GetWindowProgram(window);
    }
    WindowHandle GetParent(WindowHandle window) const override { return inner_.GetParent(window); }
    bool IsWindow(WindowHandle window) const override { return inner_.IsWindow(window); }
    WindowHandle WindowFromPoint(Point screenPoint) const override {
        return inner_.WindowFromPoint(screenPoint);
    }
    WindowHandle GetDesktopWindow() const override { return inner_.GetDesktopWindow(); }
    WindowHandle GetForegroundWindow() const override { return inner_.GetForegroundWindow(); }
    bool SetForegroundWindow(WindowHandle window) override {
        return inner_.SetForegroundWindow(window);
    }
    bool ResizeWindow(WindowHandle window, int width, int height) override {
        return inner_.ResizeWindow(window, width, height);
    }
    Point GetCursorPos() const override { return inner_.GetCursorPos(); }
    bool IsKeyDown(int virtualKey) const override { return inner_.IsKeyDown(virtualKey); }
    bool MouseButtonsSwapped() const override { return inner_.MouseButtonsSwapped(); }
    Size PrimaryScreenSize() const override { return inner_.PrimaryScreenSize(); }
    std::uint32_t TickCount() const override { return inner_.TickCount(); }

    std::optional<Image> CaptureScreen(const Rect& area) override;
    // The screen's watch is the world's work too: the X server's on a real desktop.
    std::optional<ScreenMark> MarkScreenArea(const Rect& area) override;
    bool ScreenLocked() const override { return inner_.ScreenLocked(); }
    bool InputReaches(WindowHandle window) const override { return inner_.InputReaches(window); }
    std::optional<double> DisplayScale(WindowHandle window) const override {
        return inner_.DisplayScale(window);
    }
    int SendMouseInput(const MouseInput& input) override;
    int SendKeyInput(const KeyInput& input) override;
    int SendKeyChord(std::span<const KeyInput> events) override;
    void Sleep(std::uint32_t milliseconds) override;

  private:
    // Adds the CPU time from construction to destruction to the world's share, unless an
    // outer meter is already running.
    class Meter {
      public:
        explicit Meter(MeteredDesktop& desktop);
        ~Meter();
        Meter(const Meter&) = delete;
        Meter& operator=(const Meter&) = delete;

      private:
        MeteredDesktop& desktop_;
        bool outermost_;
        double start_ = 0;
    };

    Desktop& inner_;
    double worldCpuSeconds_ = 0;
    CaptureObserver captureObserver_;
    std::uint64_t captures_ = 0;
    MarkObserver markObserver_;
    std::uint64_t marks_ = 0;
    int depth_ = 0;
};

}  // namespace tessaly
