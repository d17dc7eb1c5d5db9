#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The session bus address to use: DBUS_SESSION_BUS_ADDRESS, else the bus that systemd's user
// session keeps at $XDG_RUNTIME_DIR/bus where that socket exists; nothing otherwise. Never
// libdbus's own default, which would start a bus of its own (autolaunch) for a program that
// only wants to listen.
std::optional<std::string> SessionBusAddress(std::string_view sessionBusVariable,
                                             std::string_view runtimeFolder);
// The same, from this process's DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR.
std::optional<std::string> SessionBusAddressOfProcess();

// The screen lockers that do not use the X screen saver tell whether they lock over D-Bus:
// GNOME Shell as org.gnome.ScreenSaver, KDE's and others as org.freedesktop.ScreenSaver,
// Cinnamon's, MATE's and Xfce's under their desktops' names, each with GetActive and an
// ActiveChanged signal. This keeps what they said, asking each locker
// once when it joins the bus and then following its signals, so that asking is cheap: it reads
// what has arrived on the connection without waiting for anything.
// Not thread-safe: one thread asks, like the desktop it serves.
class DBusScreenLock {
  public:
    // Nothing when no bus answers at that address or it refuses the connection.
    static std::unique_ptr<DBusScreenLock> Connect(const std::string& busAddress);
    ~DBusScreenLock();
    DBusScreenLock(const DBusScreenLock&) = delete;
    DBusScreenLock& operator=(const DBusScreenLock&) = delete;

    // Whether any locker said it is active. False once a locker leaves the bus, and for good
    // once the bus is gone.
    bool Locked();

  private:
    struct State;
    explicit DBusScreenLock(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace tessaly
