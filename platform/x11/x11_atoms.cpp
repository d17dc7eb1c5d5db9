#include "platform/x11/x11_atoms.h"

#include <array>

namespace tessaly {

X11Atoms X11Atoms::Intern(Display* display) {
    std::array<char*, 15> names = {
        const_cast<char*>("WM_STATE"),
        const_cast<char*>("UTF8_STRING"),
        const_cast<char*>("_NET_SUPPORTING_WM_CHECK"),
        const_cast<char*>("_NET_CLIENT_LIST_STACKING"),
        const_cast<char*>("_NET_ACTIVE_WINDOW"),
        const_cast<char*>("_NET_WM_NAME"),
        const_cast<char*>("_NET_FRAME_EXTENTS"),
        const_cast<char*>("_NET_WM_STATE"),
        const_cast<char*>("_NET_WM_STATE_HIDDEN"),
        const_cast<char*>("WM_WINDOW_ROLE"),
        const_cast<char*>("_GTK_FRAME_EXTENTS"),
        const_cast<char*>("_NET_WM_STATE_FULLSCREEN"),
        const_cast<char*>("_NET_WM_PID"),
        const_cast<char*>("_NET_WM_DESKTOP"),
        const_cast<char*>("_NET_CURRENT_DESKTOP"),
    };
    std::array<Atom, 15> atoms{};
    // One round trip for all of them.
    XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
    X11Atoms result;
    result.wmState = atoms[0];
    result.utf8String = atoms[1];
    result.netSupportingWmCheck = atoms[2];
    result.netClientListStacking = atoms[3];
    result.netActiveWindow = atoms[4];
    result.netWmName = atoms[5];
    result.netFrameExtents = atoms[6];
    result.netWmState = atoms[7];
    result.netWmStateHidden = atoms[8];
    result.wmWindowRole = atoms[9];
    result.gtkFrameExtents = atoms[10];
    result.netWmStateFullscreen = atoms[11];
    result.netWmPid = atoms[12];
    result.netWmDesktop = atoms[13];
    result.netCurrentDesktop = atoms[14];
    return result;
}

}  // namespace tessaly
