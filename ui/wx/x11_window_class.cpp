/*
 * Sets the X11 WM_CLASS of this process's windows that carry a given title. It opens its own
 * display connection and walks the window tree three levels down from the root. Each window whose
 * _NET_WM_PID equals getpid() and whose WM_NAME equals the title gets both class hint strings set
 * to className. X errors are swallowed by a temporary handler until XSync has flushed every
 * request.
 */
#include "ui/wx/x11_window_class.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace tessaly {

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct XFreer {
    void operator()(void* data) const { XFree(data); }
};

long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr) {
        return -1;
    }
    std::unique_ptr<unsigned char, XFreer> owned(data);
    // Xlib returns format-32 data as longs, so the value is read as a long; any other count or
    // format gives -1.
    return count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : -1;
}

std::string WindowTitle(Display* display, Window window) {
    XTextProperty text{};
    if (XGetWMName(display, window, &text) == 0 || text.value == nullptr) {
        return {};
    }
    std::unique_ptr<unsigned char, XFreer> owned(text.value);
    // The length comes from nitems, so the text need not end in a null byte.
    return std::string(reinterpret_cast<const char*>(text.value), text.nitems);
}

// The window and its children down to the client windows under a window manager's frames.
void Collect(Display* display, Window window, int depth, std::vector<Window>& out) {
    out.push_back(window);
    if (depth == 0) {
        return;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return;
    }
    std::unique_ptr<Window, XFreer> owned(children);
    for (unsigned int i = 0; i < count; ++i) {
        Collect(display, children[i], depth - 1, out);
    }
}

int IgnoreErrors(Display*, XErrorEvent*) {
    // A window may go between listing it and reading it; that window is simply not ours.
    return 0;
}

}  // namespace

bool SetOwnWindowClass(const std::string& title, const std::string& className) {
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    const auto previous = XSetErrorHandler(IgnoreErrors);
    std::vector<Window> windows;
    // Depth 3 reaches root, then frame, then client, then the client's children, which are
    // recorded but not expanded.
    Collect(display.get(), DefaultRootWindow(display.get()), 3, windows);
    const long pid = static_cast<long>(getpid());
    bool found = false;
    for (const Window window : windows) {
        if (WindowPid(display.get(), window) != pid ||
            WindowTitle(display.get(), window) != title) {
            continue;
        }
        // XClassHint takes non-const char pointers, so a writable null-terminated copy serves as
        // both res_name and res_class.
        std::vector<char> name(className.begin(), className.end());
        name.push_back('\0');
        XClassHint hint{name.data(), name.data()};
        XSetClassHint(display.get(), window, &hint);
        found = true;
    }
    // Flushing first makes errors from the hint requests arrive while IgnoreErrors is still
    // installed.
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return found;
}

}  // namespace tessaly
