#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <memory>
#include <optional>

#include "base/image.h"
#include "platform/x11/x11_connection.h"

namespace tessaly {

// Reads rectangles of the root window, which holds whatever the screen shows. Shared memory
// (MIT-SHM) saves copying the pixels through the socket; a server without it, or one on
// another machine, is read with plain GetImage requests instead.
class X11ScreenGrabber {
  public:
    X11ScreenGrabber(const X11Connection& connection, bool trySharedMemory);
    ~X11ScreenGrabber();
    X11ScreenGrabber(const X11ScreenGrabber&) = delete;
    X11ScreenGrabber& operator=(const X11ScreenGrabber&) = delete;

    // A copy of an inclusive screen rectangle; pixels outside the screen are black, an empty
    // or inverted rectangle gives an empty picture. Nothing when the screen cannot be read.
    std::optional<Image> Capture(const Rect& area);

    // The part of a window's own contents inside an inclusive rectangle of the window's
    // coordinates (lying inside the window), copied into the target at a position. A server
    // that keeps every window's contents apart (rootless Xwayland) can read a window where it
    // cannot read the root. False when the read fails (unmapped or destroyed window).
    bool ReadWindow(Window window, const Rect& inWindow, Image& target, int targetX, int targetY);

    bool usesSharedMemory() const { return sharedMemoryUsable_; }

  private:
    // A System V shared memory segment attached to both this process and the server.
    struct Segment {
        Display* display = nullptr;
        XShmSegmentInfo info{};
        std::size_t size = 0;
        bool attached = false;
        ~Segment();
    };

    enum class SharedRead {
        Done,
        Failed,   // the request failed, e.g. for a rectangle past the screen's edge
        Refused,  // no segment the server can use: shared memory is out for this connection
    };

    // Reads a rectangle that lies on the screen into the target at the given position.
    bool Read(Drawable source, const Rect& visible, Image& target, int targetX, int targetY);
    SharedRead ReadShared(Drawable source, const Rect& visible, Image& target, int targetX,
                          int targetY);
    bool ReadPlain(Drawable source, const Rect& visible, Image& target, int targetX, int targetY);
    Segment* SegmentOfSize(std::size_t bytes);

    const X11Connection& connection_;
    bool sharedMemoryUsable_;
    std::unique_ptr<Segment> segment_;
    // The screen's size when last asked; asking costs a round trip to the server per capture.
    std::optional<Size> knownScreen_;
};

}  // namespace tessaly
