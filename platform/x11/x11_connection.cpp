#include "platform/x11/x11_connection.h"

namespace tessaly {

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
      atoms_(X11Atoms::Intern(display)) {}

X11Connection::~X11Connection() {
    XCloseDisplay(display_);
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
