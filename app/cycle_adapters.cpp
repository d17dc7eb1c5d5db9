#include "app/cycle_adapters.h"

#include "input/window_helpers.h"

namespace tessaly {

bool DesktopPointer::PrimaryButtonDown() const {
    return IsMouseButtonDown(desktop_, false);
}

bool PointOnControl(const Desktop& desktop, const MainWindowHost& window,
                    const WindowPlacement& placement, ControlId control, Point screenPoint) {
    const std::optional<Point> client = window.ClientPointFromScreen(screenPoint);
    if (!client) {
        return false;
    }
    const Bounds bounds = placement.ControlBounds(control);
    const Point p = *client;
    if (p.x < bounds.x || p.x >= bounds.Right() || p.y < bounds.y || p.y >= bounds.Bottom()) {
        return false;
    }
    const WindowHandle main = window.MainWindow();
    if (main == kNoWindow) {
        return true;
    }
    // The window under the point is the main window or one of its children (where buttons are
    // windows, as on Win32); anything else covers the button there.
    for (WindowHandle w = desktop.WindowFromPoint(screenPoint); w != kNoWindow;
         w = desktop.GetParent(w)) {
        if (w == main) {
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
