#pragma once

#include <map>

#include "platform/desktop.h"

namespace tessaly {

// An in-memory desktop for tests: a screen framebuffer the test paints and a set of windows
// that are rectangles on it. Kept small and obvious on purpose: it is the ground truth that
// capture and reading tests are checked against.
class FakeDesktop : public Desktop {
public:
    explicit FakeDesktop(int screenWidth = 1280, int screenHeight = 800);

    WindowHandle GetDesktopWindow() const override { return kDesktopWindow; }
    bool IsWindow(WindowHandle window) const override;
    std::optional<Rect> GetWindowRect(WindowHandle window) const override;
    std::optional<Image> CaptureScreen(const Rect& area) override;

    // Window rectangles are exclusive on the right and bottom, as the system reports them.
    WindowHandle AddWindow(const Rect& windowRect);
    void MoveWindow(WindowHandle window, const Rect& windowRect);
    void DestroyWindow(WindowHandle window);

    Image& screen() { return screen_; }
    const Image& screen() const { return screen_; }
    void SetCaptureFails(bool fails) { captureFails_ = fails; }
    int captureCount() const { return captureCount_; }

private:
    static constexpr WindowHandle kDesktopWindow = 1;

    Image screen_;
    std::map<WindowHandle, Rect> windows_;
    WindowHandle nextWindow_ = kDesktopWindow + 1;
    bool captureFails_ = false;
    int captureCount_ = 0;
};

}  // namespace tessaly
