#include "platform/x11/x11_screen_grabber.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_image_convert.h"

namespace tessaly {
namespace {

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using XImagePtr = std::unique_ptr<XImage, XImageDeleter>;

}  // namespace

X11ScreenGrabber::Segment::~Segment() {
    if (attached) {
        XShmDetach(display, &info);
        XSync(display, False);
    }
    if (info.shmaddr != nullptr) {
        shmdt(info.shmaddr);
    }
}

X11ScreenGrabber::X11ScreenGrabber(const X11Connection& connection, bool trySharedMemory)
    : connection_(connection),
      sharedMemoryUsable_(trySharedMemory && XShmQueryExtension(connection.display())) {}

X11ScreenGrabber::~X11ScreenGrabber() = default;

X11ScreenGrabber::Segment* X11ScreenGrabber::SegmentOfSize(std::size_t bytes) {
    if (segment_ && segment_->size >= bytes) {
        return segment_.get();
    }
    segment_.reset();
    auto segment = std::make_unique<Segment>();
    segment->display = connection_.display();
    segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        return nullptr;
    }
    void* address = shmat(segment->info.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(segment->info.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    segment->info.shmaddr = static_cast<char*>(address);
    segment->info.readOnly = False;
    segment->size = bytes;
    ErrorTrap trap(connection_.display());
    segment->attached = XShmAttach(connection_.display(), &segment->info) != 0;
    if (trap.Failed()) {
        segment->attached = false;  // e.g. a server on another machine
    }
    // Both sides hold it now (or never will): marked for removal, it goes away with the last
    // detach, even when this process dies without detaching.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (!segment->attached) {
        return nullptr;
    }
    segment_ = std::move(segment);
    return segment_.get();
}

X11ScreenGrabber::SharedRead X11ScreenGrabber::ReadShared(Drawable source, const Rect& visible,
                                                          Image& target, int targetX, int targetY) {
    Display* display = connection_.display();
    const int screen = connection_.screen();
    const auto width = static_cast<unsigned int>(visible.Width());
    const auto height = static_cast<unsigned int>(visible.Height());
    // Room for 32-bit pixels plus row padding, the most any true-colour screen needs. The
    // segment is kept from one capture to the next and only grows.
    Segment* segment =
        SegmentOfSize((static_cast<std::size_t>(width) * 4 + 4) * static_cast<std::size_t>(height));
    if (segment == nullptr) {
        return SharedRead::Refused;
    }
    XImagePtr image(XShmCreateImage(display, DefaultVisual(display, screen),
                                    static_cast<unsigned int>(DefaultDepth(display, screen)),
                                    ZPixmap, segment->info.shmaddr, &segment->info, width, height));
    if (!image || static_cast<std::size_t>(image->bytes_per_line) * height > segment->size) {
        return SharedRead::Refused;
    }
    ErrorTrap trap(display);
    const bool read =
        XShmGetImage(display, source, image.get(), visible.left, visible.top, AllPlanes) != 0;
    if (!read || trap.Failed()) {
        return SharedRead::Failed;
    }
    CopyXImage(*image, target, targetX, targetY);
    // Destroying a shared image frees its header, never the segment.
    return SharedRead::Done;
}

bool X11ScreenGrabber::ReadPlain(Drawable source, const Rect& visible, Image& target, int targetX,
                                 int targetY) {
    // Its own trap: a failed read here may be retried, and must not fail the caller's trap.
    ErrorTrap trap(connection_.display());
    XImagePtr image(XGetImage(connection_.display(), source, visible.left, visible.top,
                              static_cast<unsigned int>(visible.Width()),
                              static_cast<unsigned int>(visible.Height()), AllPlanes, ZPixmap));
    if (!image || trap.Failed()) {
        return false;
    }
    CopyXImage(*image, target, targetX, targetY);
    return true;
}

bool X11ScreenGrabber::Read(Drawable source, const Rect& visible, Image& target, int targetX,
                            int targetY) {
    if (sharedMemoryUsable_) {
        switch (ReadShared(source, visible, target, targetX, targetY)) {
            case SharedRead::Done:
                return true;
            case SharedRead::Failed:
                // A window of another depth or visual than the screen's, or one gone since:
                // the plain request says which, and shared memory stays in use.
                return ReadPlain(source, visible, target, targetX, targetY);
            case SharedRead::Refused:
                break;
        }
        // Once refused, always refused: do not pay for the attempt on every capture.
        sharedMemoryUsable_ = false;
        segment_.reset();
    }
    return ReadPlain(source, visible, target, targetX, targetY);
}

bool X11ScreenGrabber::ReadWindow(Window window, const Rect& inWindow, Image& target, int targetX,
                                  int targetY) {
    if (inWindow.Width() <= 0 || inWindow.Height() <= 0) {
        return true;
    }
    return Read(window, inWindow, target, targetX, targetY);
}

std::optional<Image> X11ScreenGrabber::Capture(const Rect& area) {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return Image();
    }
    // A rectangle inside the screen as last measured is read without measuring again. A screen
    // that has grown since still holds it; one that has shrunk past it makes the read fail, and
    // the screen is measured before the read is tried again.
    if (knownScreen_ && area.left >= 0 && area.top >= 0 && area.right < knownScreen_->width &&
        area.bottom < knownScreen_->height) {
        Image picture(area.Width(), area.Height(), 0x000000);
        if (sharedMemoryUsable_) {
            const SharedRead outcome = ReadShared(connection_.root(), area, picture, 0, 0);
            if (outcome == SharedRead::Done) {
                return picture;
            }
            if (outcome == SharedRead::Refused) {
                sharedMemoryUsable_ = false;
                segment_.reset();
            }
        } else if (ReadPlain(connection_.root(), area, picture, 0, 0)) {
            return picture;
        }
    }
    knownScreen_ = connection_.ScreenSize();
    if (!knownScreen_) {
        return std::nullopt;
    }
    const Size screen = *knownScreen_;
    Image picture(area.Width(), area.Height(), 0x000000);
    const Rect visible{std::max(area.left, 0), std::max(area.top, 0),
                       std::min(area.right, screen.width - 1),
                       std::min(area.bottom, screen.height - 1)};
    if (visible.Width() <= 0 || visible.Height() <= 0) {
        return picture;
    }
    if (Read(connection_.root(), visible, picture, visible.left - area.left,
             visible.top - area.top)) {
        return picture;
    }
    return std::nullopt;
}

}  // namespace tessaly
