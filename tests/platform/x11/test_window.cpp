/*
 * Creates and watches a real X window for tests, on the test's own connection. The constructor
 * sets the window's title, class, size hints and input mask, then maps it. IsReady then reads the
 * map state and, when a window manager is expected to manage the window, the WM_STATE and
 * _NET_FRAME_EXTENTS properties that manager sets. Events drains this window's queued mouse and
 * key events into `events_`, which keeps them across calls.
 */
#include "test_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace tessaly {
namespace {

// Returns the first 32-bit item of the property, or -1 when the property is missing or has another
// format. Xlib hands format-32 data over as an array of long, so the first item is read as one.
long ReadLong(Display* display, Window window, const char* property) {
    const Atom atom = XInternAtom(display, property, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, atom, 0, 4, False, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    long value = -1;
    if (data != nullptr && format == 32 && count > 0) {
        value = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return value;
}

}  // namespace

// An override-redirect window is never managed, so `managed_` is true only when a window manager
// runs and the window does not use override redirect.
TestWindow::TestWindow(Display* display, const TestWindowSpec& spec, bool windowManagerRuns)
    : display_(display), managed_(windowManagerRuns && !spec.overrideRedirect) {
    window_ = XCreateSimpleWindow(
        display, DefaultRootWindow(display), spec.x, spec.y, static_cast<unsigned int>(spec.width),
        static_cast<unsigned int>(spec.height), static_cast<unsigned int>(spec.border), 0xFFFFFF,
        spec.background);
    // Set before mapping, so the window manager never sees a map request for this window.
    if (spec.overrideRedirect) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display, window_, CWOverrideRedirect, &attributes);
    }
    XStoreName(display, window_, spec.title.c_str());
    // WM_NAME is always stored; _NET_WM_NAME in UTF-8 is added unless the spec asks for the legacy
    // title only.
    if (!spec.legacyTitleOnly) {
        const std::string& title = spec.title;
        XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    }
    // Local copies, because XClassHint holds non-const char pointers.
    std::string instance = "tessaly-test";
    std::string className = spec.wmClass;
    XClassHint hint{instance.data(), className.data()};
    XSetClassHint(display, window_, &hint);
    // A position the user chose: the window manager puts the window there.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = spec.x;
    size.y = spec.y;
    size.width = spec.width;
    size.height = spec.height;
    XSetWMNormalHints(display, window_, &size);
    XSelectInput(
        display, window_,
        ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapWindow(display, window_);
    // Waits until the server has handled every request, so the window exists and has been asked to
    // map when the constructor returns.
    XSync(display, False);
}

TestWindow::~TestWindow() {
    Destroy();
}

bool TestWindow::IsReady() const {
    if (window_ == None) {
        return false;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    if (attributes.map_state != IsViewable) {
        return false;
    }
    // A first WM_STATE item of 1 is NormalState. ReadLong gives -1 for a missing property, so the
    // >= 0 test only asks that the frame extents be set.
    return !managed_ || (ReadLong(display_, window_, "WM_STATE") == 1 &&
                         ReadLong(display_, window_, "_NET_FRAME_EXTENTS") >= 0);
}

void TestWindow::Destroy() {
    // Resetting to None makes a second call, including the one from the destructor, do nothing.
    if (window_ != None) {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
        window_ = None;
    }
}

void TestWindow::Iconify() {
    XIconifyWindow(display_, window_, DefaultScreen(display_));
    XSync(display_, False);
}

void TestWindow::Raise() {
    XRaiseWindow(display_, window_);
    XSync(display_, False);
}

std::vector<XEvent> TestWindow::Events(int type) {
    XEvent event;
    // Only button and key events are drained; the StructureNotify events the window also selected
    // stay in the queue.
    while (XCheckWindowEvent(display_, window_,
                             ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask,
                             &event)) {
        events_.push_back(event);
    }
    // Filtered from every event kept so far, so a later call still returns events that an earlier
    // call already returned.
    std::vector<XEvent> matching;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(matching),
                 [type](const XEvent& e) { return e.type == type; });
    return matching;
}

}  // namespace tessaly
