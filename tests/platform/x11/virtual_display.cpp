#include "virtual_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace tessaly {
namespace {

constexpr int kFirstDisplay = 90;
constexpr int kDisplaysToTry = 100;
constexpr auto kStartTimeout = std::chrono::seconds(30);

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool PollUntil(const std::function<bool()>& done, ChildProcess& process) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!done()) {
        if (!process.Running() || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The server that holds a display's lock file writes its process id there.
bool HoldsLock(int display, pid_t pid) {
    std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
    pid_t owner = -1;
    return static_cast<bool>(lock >> owner) && owner == pid;
}

// Openbox announces what it supports on the root window once it manages the screen.
bool WindowManagerReady(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 1, False, AnyPropertyType,
                       &type, &format, &count, &after, &data);
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return type != None;
}

// _NET_SUPPORTED appears before openbox handles map requests, and a window mapped in between
// is never managed. A probe window that gets managed shows the manager is really at work; one
// that does not is mapped again.
bool ManagesWindows(Display* display, ChildProcess& windowManager) {
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const auto managed = [&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, probe, wmState, 0, 2, False, wmState, &type, &format, &count,
                           &after, &data);
        if (data != nullptr) {
            XFree(data);
        }
        return type == wmState;
    };
    bool ready = false;
    for (int attempt = 0; attempt < 30 && !ready; ++attempt) {
        XUnmapWindow(display, probe);
        XMapWindow(display, probe);
        XSync(display, False);
        for (int poll = 0; poll < 50 && !ready && windowManager.Running(); ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ready = managed();
        }
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return ready;
}

}  // namespace

std::string VirtualDisplay::MissingPrograms() {
    std::string missing;
    for (const char* program : {"Xvfb", "openbox"}) {
        if (!IsInstalled(program)) {
            missing += missing.empty() ? program : std::string(" ") + program;
        }
    }
    return missing;
}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(bool withWindowManager, std::string& whyNot) {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysToTry; ++number) {
        const std::string digits = std::to_string(number);
        if (Exists("/tmp/.X11-unix/X" + digits) || Exists("/tmp/.X" + digits + "-lock")) {
            continue;
        }
        const std::string name = ":" + digits;
        std::optional<ChildProcess> server = ChildProcess::Start(
            // No screen saver: Tessaly reads a running one as a locked screen and pauses.
            {"Xvfb", name, "-s", "0", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {});
        if (!server) {
            whyNot = "Xvfb could not be started";
            return nullptr;
        }
        // Another run may have taken the number meanwhile: then this server gives up, or the
        // one answering is not this one.
        Connection keeper;
        if (!PollUntil(
                [&] {
                    keeper.reset(XOpenDisplay(name.c_str()));
                    return keeper != nullptr;
                },
                *server) ||
            !HoldsLock(number, server->pid())) {
            continue;
        }
        if (!withWindowManager) {
            return std::unique_ptr<VirtualDisplay>(
                new VirtualDisplay(name, std::move(*server), std::move(keeper), std::nullopt));
        }
        std::optional<ChildProcess> windowManager =
            ChildProcess::Start({"openbox", "--sm-disable"}, {"DISPLAY=" + name});
        if (!windowManager ||
            !PollUntil([&] { return WindowManagerReady(name); }, *windowManager) ||
            !ManagesWindows(keeper.get(), *windowManager)) {
            whyNot = "openbox did not come up on " + name;
            return nullptr;
        }
        return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(
            name, std::move(*server), std::move(keeper), std::move(windowManager)));
    }
    whyNot = "no free display number";
    return nullptr;
}

}  // namespace tessaly
