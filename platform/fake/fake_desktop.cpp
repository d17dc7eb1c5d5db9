#include "platform/fake/fake_desktop.h"

#include "scrape/image_copy.h"

namespace tessaly {

FakeDesktop::FakeDesktop(int screenWidth, int screenHeight) : screen_(screenWidth, screenHeight) {}

bool FakeDesktop::IsWindow(WindowHandle window) const {
    return window == kDesktopWindow || windows_.contains(window);
}

std::optional<Rect> FakeDesktop::GetWindowRect(WindowHandle window) const {
    if (window == kDesktopWindow) {
        return Rect{0, 0, screen_.width(), screen_.height()};
    }
    const auto it = windows_.find(window);
    if (it == windows_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<Image> FakeDesktop::CaptureScreen(const Rect& area) {
    ++captureCount_;
    if (captureFails_) {
        return std::nullopt;
    }
    return CopyArea(screen_, area);
}

WindowHandle FakeDesktop::AddWindow(const Rect& windowRect) {
    const WindowHandle window = nextWindow_++;
    windows_[window] = windowRect;
    return window;
}

void FakeDesktop::MoveWindow(WindowHandle window, const Rect& windowRect) {
    if (windows_.contains(window)) {
        windows_[window] = windowRect;
    }
}

void FakeDesktop::DestroyWindow(WindowHandle window) { windows_.erase(window); }

}  // namespace tessaly
