#include "platform/x11/x11_window_info.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/x11/x11_properties.h"

namespace tessaly {
namespace {

constexpr unsigned long kIconicState = 3;
constexpr unsigned long kAllWorkspaces = 0xFFFFFFFF;

std::string LocalHostName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0) {
        return {};
    }
    return name.data();
}

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

// COMPOUND_TEXT and other encodings, through Xlib's own converter.
std::string ConvertTextProperty(Display* display, const PropertyValue& value) {
    std::vector<unsigned char> bytes = value.bytes;
    XTextProperty text{bytes.data(), value.type, value.format, bytes.size()};
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) < Success || list == nullptr) {
        return {};
    }
    std::string joined;
    for (int i = 0; i < count; ++i) {
        joined += list[i];
    }
    XFreeStringList(list);
    return joined;
}

}  // namespace

std::string ReadWindowTitle(const X11Connection& connection, Window window) {
    Display* display = connection.display();
    const X11Atoms& atoms = connection.atoms();
    if (const auto name = ReadProperty(display, window, atoms.netWmName, atoms.utf8String);
        name && name->format == 8) {
        return {name->bytes.begin(), name->bytes.end()};
    }
    const auto name = ReadProperty(display, window, XA_WM_NAME);
    if (!name || name->format != 8) {
        return {};
    }
    if (name->type == XA_STRING) {
        return Latin1ToUtf8(name->bytes);
    }
    if (name->type == atoms.utf8String) {
        return {name->bytes.begin(), name->bytes.end()};
    }
    return ConvertTextProperty(display, *name);
}

std::string ReadWmClass(const X11Connection& connection, Window window) {
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(connection.display(), window, &hint) == 0) {
        return {};
    }
    const std::unique_ptr<char, XFreeDeleter> name(hint.res_name);
    const std::unique_ptr<char, XFreeDeleter> className(hint.res_class);
    return className ? std::string(className.get()) : std::string();
}

std::optional<long> ReadLocalProcessId(const X11Connection& connection, Window window) {
    Display* display = connection.display();
    if (const auto machine = ReadProperty(display, window, XA_WM_CLIENT_MACHINE);
        machine && machine->format == 8) {
        const std::string name(machine->bytes.begin(), machine->bytes.end());
        if (name != LocalHostName()) {
            return std::nullopt;
        }
    }
    const std::vector<unsigned long> pid =
        ReadItems(display, window, connection.atoms().netWmPid, XA_CARDINAL);
    if (pid.empty() || pid[0] == 0) {
        return std::nullopt;
    }
    return static_cast<long>(pid[0] & 0xFFFFFFFF);
}

bool ReadOnCurrentWorkspace(const X11Connection& connection, Window window) {
    Display* display = connection.display();
    const X11Atoms& atoms = connection.atoms();
    const std::vector<unsigned long> workspace =
        ReadItems(display, window, atoms.netWmDesktop, XA_CARDINAL);
    const std::vector<unsigned long> current =
        ReadItems(display, connection.root(), atoms.netCurrentDesktop, XA_CARDINAL);
    if (workspace.empty() || current.empty()) {
        return true;
    }
    // Xlib hands 32-bit items over in longs; keep only the protocol's 32 bits.
    const unsigned long own = workspace[0] & 0xFFFFFFFF;
    return own == kAllWorkspaces || own == (current[0] & 0xFFFFFFFF);
}

namespace {

FrameExtents ReadSides(const X11Connection& connection, Window window, Atom property) {
    const std::vector<unsigned long> sides =
        ReadItems(connection.display(), window, property, XA_CARDINAL);
    if (sides.size() < 4) {
        return {};
    }
    // Left, right, top, bottom: both properties list the sides in that order.
    return {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
            static_cast<int>(sides[3])};
}

}  // namespace

FrameExtents ReadFrameExtents(const X11Connection& connection, Window window) {
    return ReadSides(connection, window, connection.atoms().netFrameExtents);
}

FrameExtents ReadClientDrawnFrame(const X11Connection& connection, Window window) {
    return ReadSides(connection, window, connection.atoms().gtkFrameExtents);
}

std::string ReadWindowRole(const X11Connection& connection, Window window) {
    const auto role = ReadProperty(connection.display(), window, connection.atoms().wmWindowRole);
    if (!role || role->format != 8) {
        return {};
    }
    return {role->bytes.begin(), role->bytes.end()};
}

std::optional<WindowPlacement> ReadPlacement(const X11Connection& connection, Window window) {
    Display* display = connection.display();
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = None;
    if (XTranslateCoordinates(display, window, connection.root(), 0, 0, &x, &y, &child) == 0) {
        return std::nullopt;
    }
    return WindowPlacement{{x, y, x + attributes.width, y + attributes.height},
                           attributes.border_width,
                           attributes.map_state != IsUnmapped};
}

std::optional<unsigned long> ReadWmState(const X11Connection& connection, Window window) {
    const Atom wmState = connection.atoms().wmState;
    const std::vector<unsigned long> state =
        ReadItems(connection.display(), window, wmState, wmState);
    if (state.empty()) {
        return std::nullopt;
    }
    return state[0];
}

bool ReadIconic(const X11Connection& connection, Window window) {
    const X11Atoms& atoms = connection.atoms();
    const std::vector<unsigned long> states =
        ReadItems(connection.display(), window, atoms.netWmState, XA_ATOM);
    if (std::find(states.begin(), states.end(), atoms.netWmStateHidden) != states.end()) {
        return true;
    }
    return ReadWmState(connection, window) == kIconicState;
}

bool ReadFullScreen(const X11Connection& connection, Window window) {
    const X11Atoms& atoms = connection.atoms();
    const std::vector<unsigned long> states =
        ReadItems(connection.display(), window, atoms.netWmState, XA_ATOM);
    return std::find(states.begin(), states.end(), atoms.netWmStateFullscreen) != states.end();
}

}  // namespace tessaly
