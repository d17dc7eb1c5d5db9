#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "platform/screen_mark.h"

namespace tessaly {

// An opaque window identity; 0 is "no window".
using WindowHandle = std::uintptr_t;
constexpr WindowHandle kNoWindow = 0;

// Mouse event flags, in the system's own notation, so the mouse layer's records mean the same
// thing on every platform.
namespace mouse_flags {
constexpr std::uint32_t kMove = 0x0001;
constexpr std::uint32_t kLeftDown = 0x0002;
constexpr std::uint32_t kLeftUp = 0x0004;
constexpr std::uint32_t kRightDown = 0x0008;
constexpr std::uint32_t kRightUp = 0x0010;
constexpr std::uint32_t kMiddleDown = 0x0020;
constexpr std::uint32_t kMiddleUp = 0x0040;
constexpr std::uint32_t kAbsolute = 0x8000;
}  // namespace mouse_flags

// One synthesized mouse event. An absolute move carries dx, dy in 0..65535 over the primary
// screen; a button event carries no movement and acts at the cursor.
struct MouseInput {
    int dx = 0;
    int dy = 0;
    std::uint32_t flags = 0;
    friend bool operator==(const MouseInput&, const MouseInput&) = default;
};

// Virtual key codes the program sends or asks about.
namespace virtual_keys {
constexpr int kLeftButton = 0x01;
constexpr int kRightButton = 0x02;
constexpr int kControl = 0x11;
constexpr int kDigit0 = 0x30;
}  // namespace virtual_keys

struct KeyInput {
    int virtualKey = 0;
    bool keyUp = false;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

// The events of a key typed while a modifier is held, as a user types Control+0: the modifier
// goes down, the key goes down and up, the modifier comes up.
constexpr std::array<KeyInput, 4> KeyChordEvents(int modifier, int key) {
    return {{{modifier, false}, {key, false}, {key, true}, {modifier, true}}};
}

// Everything the program asks of the operating system. The core is written against this
// interface only, so it runs unchanged on X11, Win32 and the in-memory desktop of the tests.
// Queries about a window that no longer exists answer "nothing" (empty text, no rectangle,
// false) rather than failing.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // Top-level windows in the system's enumeration order (front of the stacking order first).
    virtual std::vector<WindowHandle> TopLevelWindows() const = 0;
    // Every descendant of a window, depth first, each child before its own children.
    virtual std::vector<WindowHandle> ChildWindows(WindowHandle parent) const = 0;
    virtual std::string GetWindowTitle(WindowHandle window) const = 0;
    virtual std::string GetWindowClass(WindowHandle window) const = 0;
    // The window rectangle in screen coordinates, frame included, right and bottom exclusive as
    // the system gives it; nothing for a window that no longer exists.
    virtual std::optional<Rect> GetWindowRect(WindowHandle window) const = 0;
    virtual bool IsWindowVisible(WindowHandle window) const = 0;
    virtual bool IsMinimized(WindowHandle window) const = 0;
    // Whether the window belongs to the workspace (virtual desktop) the user sees now: false for
    // one kept on another workspace, true for one shown on all of them, and true wherever the
    // system has no workspaces or does not say. A window on another workspace still counts as
    // visible and not minimized, as the system reports it, yet is not on the screen.
    virtual bool IsOnCurrentWorkspace(WindowHandle window) const = 0;
    // The file name, without its folder, of the program whose process owns the window, as the
    // system names it ("chrome.exe", "chromium"); empty when the system cannot tell (the process
    // is gone, or runs on another machine or out of this program's sight).
    virtual std::string GetWindowProgram(WindowHandle window) const = 0;
    // Whether input this program sends can reach the window. Where the system ranks processes
    // (Windows' integrity levels), input to a window of a higher-ranked process is dropped
    // while the sending call still reports it accepted, so only this question tells. True
    // wherever the system has no such rule or cannot say.
    virtual bool InputReaches(WindowHandle /*window*/) const { return true; }
    // The parent of a child window; no window for a top-level one.
    virtual WindowHandle GetParent(WindowHandle window) const = 0;
    virtual bool IsWindow(WindowHandle window) const = 0;
    // The deepest visible window under a screen point.
    virtual WindowHandle WindowFromPoint(Point screenPoint) const = 0;
    // The desktop window stands for the whole screen; capturing "from" it reads the screen.
    virtual WindowHandle GetDesktopWindow() const = 0;
    virtual WindowHandle GetForegroundWindow() const = 0;
    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    // Changes the size of a window's rectangle and keeps its position and stacking place.
    virtual bool ResizeWindow(WindowHandle window, int width, int height) = 0;

    // A copy of the screen rectangle (inclusive bounds). Pixels outside the screen are black.
    // Nothing when the screen cannot be read at all.
    virtual std::optional<Image> CaptureScreen(const Rect& area) = 0;
    // Marks what the screen shows in a rectangle (inclusive bounds) without reading it. Two
    // marks that compare equal mean that nothing in the rectangle changed between the two calls,
    // so a capture taken between them still holds what the screen shows; marks that differ say
    // only that something may have changed. Taking a mark may end the watch behind an earlier
    // one (a mark of another area, say), which makes the next mark differ: a lost watch costs a
    // capture, never a stale picture. Nothing where the system cannot tell; the caller then
    // reads the screen to know.
    virtual std::optional<ScreenMark> MarkScreenArea(const Rect& /*area*/) { return std::nullopt; }

    // Each returns the number of events the system accepted (0 or 1).
    virtual int SendMouseInput(const MouseInput& input) = 0;
    virtual int SendKeyInput(const KeyInput& input) = 0;
    // Sends key events as one injection, in order and back to back, so that what the user
    // types cannot come between them (where the system offers no such unit, as X11 does not,
    // as close to it as the system allows). Sent one by one, a key the user types while the
    // chord's Control is down would reach the browser as a shortcut, and the user's own Control
    // could turn the chord into another one. Returns the number of events the system accepted:
    // all of them, or none when any of them cannot be sent (a key the keyboard does not have),
    // so a modifier is never left held.
    virtual int SendKeyChord(std::span<const KeyInput> events) = 0;
    virtual Point GetCursorPos() const = 0;
    // The physical state of a mouse button's virtual key right now.
    virtual bool IsKeyDown(int virtualKey) const = 0;
    virtual bool MouseButtonsSwapped() const = 0;
    virtual Size PrimaryScreenSize() const = 0;
    // The display scale the system asks programs to draw the window at (1.25 for 120 dpi), a
    // hint of the scale a browser draws its pages at; nothing where the system does not say.
    // Only an order to try scales in: what the screen shows decides.
    virtual std::optional<double> DisplayScale(WindowHandle /*window*/) const {
        return std::nullopt;
    }
    // Whether the screen is locked or its screen saver runs: nothing the user sees is the game,
    // and synthesized input would wake the screen. False where the system cannot tell.
    virtual bool ScreenLocked() const { return false; }

    // Milliseconds since an arbitrary start; wraps modulo 2^32.
    virtual std::uint32_t TickCount() const = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

}  // namespace tessaly
