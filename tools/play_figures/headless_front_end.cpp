/*
 * Backs the headless assistant's main window with a window on the FakeDesktop. The constructor
 * opens a dialog-classed top-level window sized for the skin plus frame, and adds an AutoPlay
 * child window at that button's skin bounds. Geometry queries read the desktop's current rect and
 * add or remove the fixed frame, kFrame on the sides and bottom and kCaption on top, so a move or
 * resize on the desktop is followed. Enable states are kept in a map.
 */
#include "headless_front_end.h"

namespace tessaly {

namespace {

// The window's size before start-up adapts it: the skin plus the frame.
constexpr Size kFirstWindowSize{
    SkinLayout::kSkinSize.width + 2 * HeadlessFrontEnd::kFrame,
    SkinLayout::kSkinSize.height + HeadlessFrontEnd::kCaption + HeadlessFrontEnd::kFrame};

}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(FakeDesktop& desktop, Point topLeft) : desktop_(desktop) {
    mainWindow_ =
        desktop_.OpenWindow({.title = "Tessaly 4.0 - Pogo version",
                             .className = "#32770",
                             .rect = {topLeft.x, topLeft.y, topLeft.x + kFirstWindowSize.width,
                                      topLeft.y + kFirstWindowSize.height}});
    const Bounds b = ControlBounds(ControlId::AutoPlay);
    // Each inset is measured from its own window edge, so the right inset is the window width
    // minus the button's right edge in window coordinates.
    autoPlayButton_ = desktop_.AddChildWindow(
        mainWindow_, {.title = "AutoPlay",
                      .className = "Button",
                      .insetLeft = kFrame + b.x,
                      .insetTop = kCaption + b.y,
                      .insetRight = kFirstWindowSize.width - (kFrame + b.Right()),
                      .insetBottom = kFirstWindowSize.height - (kCaption + b.Bottom())});
}

Point HeadlessFrontEnd::ButtonPoint(ControlId button) const {
    // With no rect from the desktop, an empty rect is used. For a window at (100, 50) and a 60 x
    // 30 button at (10, 20), the point is (144, 111).
    const Rect window = desktop_.GetWindowRect(mainWindow_).value_or(Rect{});
    const Bounds b = ControlBounds(button);
    return {window.left + kFrame + b.x + b.width / 2, window.top + kCaption + b.y + b.height / 2};
}

bool HeadlessFrontEnd::ControlEnabled(ControlId control) const {
    const auto it = enabled_.find(control);
    // A control that was never enabled or disabled counts as enabled.
    return it == enabled_.end() || it->second;
}

std::optional<Point> HeadlessFrontEnd::ClientOriginOnScreen() const {
    // A hidden or minimized window has no client origin.
    if (!desktop_.IsWindowVisible(mainWindow_) || desktop_.IsMinimized(mainWindow_)) {
        return std::nullopt;
    }
    const Rect window = desktop_.GetWindowRect(mainWindow_).value_or(Rect{});
    return Point{window.left + kFrame, window.top + kCaption};
}

Size HeadlessFrontEnd::ClientSize() const {
    const Size window = WindowSize();
    // A 500 x 400 window gives a 492 x 370 client area.
    return {window.width - 2 * kFrame, window.height - kCaption - kFrame};
}

Size HeadlessFrontEnd::WindowSize() const {
    return WindowRectSize(desktop_.GetWindowRect(mainWindow_).value_or(Rect{}));
}

void HeadlessFrontEnd::ResizeWindow(Size size) {
    desktop_.ResizeWindow(mainWindow_, size.width, size.height);
}

}  // namespace tessaly
