#pragma once

#include <cstdint>
#include <optional>

#include "input/geometry.h"
#include "scrape/image.h"

namespace tessaly {

// An opaque window identity; 0 is "no window".
using WindowHandle = std::uintptr_t;
constexpr WindowHandle kNoWindow = 0;

// Everything the program asks of the operating system. The core is written against this
// interface only, so it runs unchanged on X11, Win32 and the in-memory desktop of the tests.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The desktop window stands for the whole screen; capturing "from" it reads the screen.
    virtual WindowHandle GetDesktopWindow() const = 0;
    virtual bool IsWindow(WindowHandle window) const = 0;
    // The window rectangle in screen coordinates, frame included, right and bottom exclusive as
    // the system gives it; nothing for a window that no longer exists.
    virtual std::optional<Rect> GetWindowRect(WindowHandle window) const = 0;
    // A copy of the screen rectangle (inclusive bounds). Pixels outside the screen are black.
    // Nothing when the screen cannot be read at all.
    virtual std::optional<Image> CaptureScreen(const Rect& area) = 0;
};

}  // namespace tessaly
