#pragma once

#include "base/resource_registry.h"
#include "platform/fake/fake_desktop.h"
#include "scrape/capture.h"
#include "screen/board_reader.h"

namespace tessaly {

// A game window on the fake desktop whose picture a test paints in window coordinates and then
// captures as the frame the reader works from. The window does not sit at the screen's corner,
// so window and screen coordinates differ.
class BoardScene {
  public:
    static constexpr Point kWindowCorner{40, 30};
    // Puts the play area at (177, 61) - (807, 596) of the window.
    static constexpr Point kOrigin{100, 560};

    BoardScene() : desktop_(1000, 720), capture_(desktop_) {
        window_ = desktop_.AddWindow({kWindowCorner.x, kWindowCorner.y, 940, 680});
    }

    void Fill(Color colour) { desktop_.screen().Fill(colour); }
    void FillRect(const Rect& area, Color colour) {
        desktop_.screen().FillRect(ToScreen(area), colour);
    }
    void SetPixel(Point at, Color colour) {
        desktop_.screen().setPixel(at.x + kWindowCorner.x, at.y + kWindowCorner.y, colour);
    }
    // The picture painted so far becomes the current frame.
    void Capture() { capture_.CaptureWindowFrame(window_); }

    BoardReadContext Context(Point origin = kOrigin) const {
        return {capture_, window_, origin, resources_};
    }
    ResourceRegistry& resources() { return resources_; }
    const Image& frame() const { return capture_.CurrentFrame(); }

    static Rect ToScreen(const Rect& area) {
        return {area.left + kWindowCorner.x, area.top + kWindowCorner.y,
                area.right + kWindowCorner.x, area.bottom + kWindowCorner.y};
    }

  private:
    FakeDesktop desktop_;
    FrameCapture capture_;
    WindowHandle window_ = kNoWindow;
    ResourceRegistry resources_;
};

// A rectangle of the given size with its top-left corner at the point.
inline Rect RectAt(Point corner, int width, int height) {
    return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
}

inline Rect Shifted(const Rect& area, Point by) {
    return {area.left + by.x, area.top + by.y, area.right + by.x, area.bottom + by.y};
}

}  // namespace tessaly
