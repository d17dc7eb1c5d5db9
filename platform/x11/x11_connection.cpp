#include "platform/x11/x11_connection.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tessaly {
namespace {

// Xlib reports a lost connection in two steps: one process-wide I/O error handler, then the
// display's own exit handler, which is exit() unless replaced. GTK installs a process-wide
// handler that calls _exit() for any display, so the program's own connections are kept out of
// it: the handler below passes only the displays it does not own on to the one it replaced.
struct OwnedDisplays {
    std::mutex lock;
    std::vector<Display*> displays;
    XIOErrorHandler replaced = nullptr;
};

OwnedDisplays& Owned() {
    static OwnedDisplays owned;
    return owned;
}

int OnIoError(Display* display) {
    XIOErrorHandler passOn = nullptr;
    {
        OwnedDisplays& owned = Owned();
        const std::lock_guard<std::mutex> hold(owned.lock);
        if (std::ranges::find(owned.displays, display) != owned.displays.end()) {
            return 0;  // the display's exit handler marks the connection lost
        }
        passOn = owned.replaced;
    }
    return passOn != nullptr ? passOn(display) : 0;
}

void Own(Display* display) {
    OwnedDisplays& owned = Owned();
    const std::lock_guard<std::mutex> hold(owned.lock);
    owned.displays.push_back(display);
    // Installed again whenever someone else's handler has taken its place since (a toolkit
    // starting after the first connection), that handler becoming the one passed on to.
    const XIOErrorHandler previous = XSetIOErrorHandler(OnIoError);
    if (previous != OnIoError) {
        owned.replaced = previous;
    }
}

void Disown(Display* display) {
    OwnedDisplays& owned = Owned();
    const std::lock_guard<std::mutex> hold(owned.lock);
    std::erase(owned.displays, display);
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display)
    : display_(display),
      screen_(DefaultScreen(display)),
      root_(RootWindow(display, screen_)),
      atoms_(X11Atoms::Intern(display)) {
    Own(display_);
    XSetIOErrorExitHandler(display_, MarkLost, this);
}

X11Connection::~X11Connection() {
    // Closing a lost connection reports the loss once more: still this object's to swallow.
    XCloseDisplay(display_);
    Disown(display_);
}

void X11Connection::MarkLost(Display* /*display*/, void* connection) {
    static_cast<X11Connection*>(connection)->lost_ = true;
}

std::optional<Size> X11Connection::ScreenSize() const {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (XGetGeometry(display_, root_, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return std::nullopt;
    }
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace tessaly
