#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/desktop.h"

namespace tessaly {

// What the application models ask of a front end (wxWidgets, Win32, or a test's recorder). The
// models decide; these interfaces only carry the decisions out. Each is small so that a front
// end, or a test, implements just the part it serves.

// The main window's controls that the models name.
enum class ControlId : int {
    AutoPlay = 1003,
    ShowHint = 1004,
    PlayHint = 1005,
    Collapse = 1006,
    Display = 1009,
};

// A placement in pixels: top-left corner and size. Used wherever a window or control is moved
// or a drawing area is named, so that no one has to guess whether an edge is inclusive.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }    // exclusive
    int Bottom() const { return y + height; }  // exclusive
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The four pictures of a bitmap button, by resource id.
struct FaceImages {
    int normal = 0;
    int mouseOver = 0;
    int pressed = 0;
    int disabled = 0;
    friend bool operator==(const FaceImages&, const FaceImages&) = default;
};

// The skinned main window: its text slots, button pictures and enabled states.
class SkinView {
  public:
    virtual ~SkinView() = default;
    // Repaint this part of the client area (with erasing) at the next paint.
    virtual void InvalidateArea(const Bounds& area) = 0;
    // Paint what is pending at once, then invalidate the whole client area (with erasing).
    virtual void RedrawWindow() = 0;
    // Give a button its four pictures; does not repaint the button by itself.
    virtual void SetButtonImages(ControlId button, const FaceImages& images) = 0;
    virtual void EnableControl(ControlId control, bool enabled) = 0;
};

// The board display control.
class DisplayView {
  public:
    virtual ~DisplayView() = default;
    // Repaint the whole control at the next paint (with erasing).
    virtual void InvalidateDisplay() = 0;
};

// Placement of the main window and its controls, in pixels of the screen (window) or of the
// client area (controls).
class WindowPlacement {
  public:
    virtual ~WindowPlacement() = default;
    virtual Size WindowSize() const = 0;
    // Resizes without moving the top-left corner.
    virtual void ResizeWindow(Size size) = 0;
    virtual Bounds ControlBounds(ControlId control) const = 0;
    // Moves and sizes a control, redrawing it.
    virtual void MoveControl(ControlId control, const Bounds& bounds) = 0;
    virtual void ShowControl(ControlId control, bool shown) = 0;
    virtual void SetControlCaption(ControlId control, std::string_view caption) = 0;
    // Top-most or not, without moving, resizing or activating the window.
    virtual void SetTopmost(bool topmost) = 0;
    virtual void BringToForeground() = 0;
};

// The notification-area icon and the window's hidden state.
class TrayView {
  public:
    virtual ~TrayView() = default;
    // The icon is id 1, picture 128, tip "Tessaly"; adding or removing it twice is harmless.
    virtual void AddTrayIcon() = 0;
    virtual void RemoveTrayIcon() = 0;
    virtual void HideWindow() = 0;
    virtual void RestoreWindow() = 0;
    // Shows the tray menu (Restore, Options, Exit) at the cursor, its bottom-right corner there,
    // tracking the right button; a chosen item comes back as an ordinary command.
    virtual void ShowTrayMenu() = 0;
    // Asks the main window to close, as its close box does.
    virtual void RequestClose() = 0;
};

// What the assistant asks of the front end's main window beyond its views: the window's own
// steps of start-up, and where it is on the screen.
class MainWindowHost {
  public:
    virtual ~MainWindowHost() = default;
    virtual void SetWindowIcons() = 0;
    virtual void AttachDisplay() = 0;
    virtual void LoadOptionIcons() = 0;
    virtual void RegisterMainWindow() = 0;
    virtual Size ClientSize() const = 0;
    // The screen's horizontal plus vertical logical pixels per inch, as the window's
    // coordinates have them (see StartupHost).
    virtual int DensitySum() const = 0;
    virtual Size SkinBitmapSize() const = 0;
    // The main window as the desktop names it (what Desktop::WindowFromPoint answers over it),
    // or no window when the front end cannot tell.
    virtual WindowHandle MainWindow() const = 0;
    // The screen position of the client area's top-left pixel; nothing while the window is
    // hidden or minimized.
    virtual std::optional<Point> ClientOriginOnScreen() const = 0;
    // A screen point in the client area's coordinates, those the program places controls in;
    // nothing while the window is hidden or minimized. Where the front end draws the window
    // scaled, it maps the point back through that scale.
    virtual std::optional<Point> ClientPointFromScreen(Point screenPoint) const {
        const std::optional<Point> origin = ClientOriginOnScreen();
        if (!origin) {
            return std::nullopt;
        }
        return Point{screenPoint.x - origin->x, screenPoint.y - origin->y};
    }
};

// Plays a wave file once, without waiting; a file that cannot be played is ignored.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void PlayOnce(const std::string& path) = 0;
};

}  // namespace tessaly
