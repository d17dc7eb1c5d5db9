#include "platform/x11/dbus_screen_lock.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/x11/dbus_handles.h"

namespace tessaly {
namespace {

struct Locker {
    const char* busName;
    const char* path;
    const char* interface;
};

// GNOME Shell's own, the one KDE's locker and others share, and the desktops whose lockers
// descend from gnome-screensaver under their own names (Cinnamon, MATE, Xfce). The last three
// are as their clients' code names them, not checked on a running copy.
constexpr std::array<Locker, 5> kLockers = {{
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", "org.cinnamon.ScreenSaver"},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver"},
    {"org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver"},
}};

struct FreeString {
    void operator()(char* text) const { dbus_free(text); }
};

// A message's one boolean argument; nothing when it carries something else.
std::optional<bool> OnlyBoolean(DBusMessage& message) {
    dbus_bool_t value = FALSE;
    if (!dbus_message_get_args(&message, nullptr, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID)) {
        return std::nullopt;
    }
    return value != FALSE;
}

}  // namespace

std::optional<std::string> SessionBusAddress(std::string_view sessionBusVariable,
                                             std::string_view runtimeFolder) {
    if (!sessionBusVariable.empty()) {
        return std::string(sessionBusVariable);
    }
    if (runtimeFolder.empty() || runtimeFolder.front() != '/') {
        return std::nullopt;
    }
    const std::string socket = std::string(runtimeFolder) + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return std::nullopt;
    }
    const std::unique_ptr<char, FreeString> escaped(dbus_address_escape_value(socket.c_str()));
    if (!escaped) {
        return std::nullopt;
    }
    return "unix:path=" + std::string(escaped.get());
}

std::optional<std::string> SessionBusAddressOfProcess() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return SessionBusAddress(bus != nullptr ? bus : "", runtime != nullptr ? runtime : "");
}

struct DBusScreenLock::State {
    DBusPrivateConnection connection;
    std::array<bool, kLockers.size()> active{};
    // The serial of each locker's GetActive call still unanswered; 0 for none.
    std::array<dbus_uint32_t, kLockers.size()> unanswered{};
    bool busGone = false;

    // Sent, not waited for: the answer is read with the signals.
    void Ask(std::size_t locker) {
        const Locker& l = kLockers[locker];
        const DBusMessageHandle call(
            dbus_message_new_method_call(l.busName, l.path, l.interface, "GetActive"));
        if (!call) {
            return;
        }
        // Asking must never start a locker that is not running.
        dbus_message_set_auto_start(call.get(), FALSE);
        dbus_uint32_t serial = 0;
        if (dbus_connection_send(connection.get(), call.get(), &serial)) {
            unanswered[locker] = serial;
        }
    }

    void Take(DBusMessage& message) {
        const int type = dbus_message_get_type(&message);
        if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR) {
            const dbus_uint32_t serial = dbus_message_get_reply_serial(&message);
            for (std::size_t i = 0; i < kLockers.size(); ++i) {
                if (serial != 0 && unanswered[i] == serial) {
                    unanswered[i] = 0;
                    // An error (no such locker, no such call) says nothing is locked.
                    active[i] = type == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
                                OnlyBoolean(message).value_or(false);
                }
            }
            return;
        }
        if (type != DBUS_MESSAGE_TYPE_SIGNAL) {
            return;
        }
        if (dbus_message_is_signal(&message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
            busGone = true;
            return;
        }
        if (dbus_message_is_signal(&message, DBUS_INTERFACE_DBUS, "NameOwnerChanged")) {
            TakeOwnerChange(message);
            return;
        }
        for (std::size_t i = 0; i < kLockers.size(); ++i) {
            if (dbus_message_is_signal(&message, kLockers[i].interface, "ActiveChanged")) {
                // A signal that carries no boolean leaves what was known.
                active[i] = OnlyBoolean(message).value_or(active[i]);
            }
        }
    }

    // A locker that leaves (it ended, or it restarts) locks nothing; one that comes is asked.
    void TakeOwnerChange(DBusMessage& message) {
        const char* name = nullptr;
        const char* oldOwner = nullptr;
        const char* newOwner = nullptr;
        if (!dbus_message_get_args(&message, nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING,
                                   &oldOwner, DBUS_TYPE_STRING, &newOwner, DBUS_TYPE_INVALID)) {
            return;
        }
        for (std::size_t i = 0; i < kLockers.size(); ++i) {
            if (std::strcmp(name, kLockers[i].busName) != 0) {
                continue;
            }
            active[i] = false;
            unanswered[i] = 0;
            if (*newOwner != '\0') {
                Ask(i);
            }
        }
    }
};

std::unique_ptr<DBusScreenLock> DBusScreenLock::Connect(const std::string& busAddress) {
    DBusPrivateConnection connection = OpenPrivateDBusConnection(busAddress);
    if (!connection) {
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->connection = std::move(connection);
    DBusConnection* bus = state->connection.get();
    // Hello, the match rules and the questions are queued in order, none waited for
    // (dbus_bus_register would wait for the bus): the bus answers them in the order sent.
    const DBusMessageHandle hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                               DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello || !dbus_connection_send(bus, hello.get(), nullptr)) {
        return nullptr;
    }
    for (std::size_t i = 0; i < kLockers.size(); ++i) {
        const std::string changed = std::string("type='signal',interface='") +
                                    kLockers[i].interface + "',member='ActiveChanged'";
        const std::string owner =
            std::string("type='signal',sender='" DBUS_SERVICE_DBUS
                        "',interface='" DBUS_INTERFACE_DBUS "',member='NameOwnerChanged',arg0='") +
            kLockers[i].busName + "'";
        // Without an error to fill, adding a match does not wait for the bus.
        dbus_bus_add_match(bus, changed.c_str(), nullptr);
        dbus_bus_add_match(bus, owner.c_str(), nullptr);
        state->Ask(i);
    }
    dbus_connection_flush(bus);
    return std::unique_ptr<DBusScreenLock>(new DBusScreenLock(std::move(state)));
}

DBusScreenLock::DBusScreenLock(std::unique_ptr<State> state) : state_(std::move(state)) {}

DBusScreenLock::~DBusScreenLock() = default;

bool DBusScreenLock::Locked() {
    State& state = *state_;
    if (!state.busGone) {
        DBusConnection* bus = state.connection.get();
        // A timeout of 0: reads and writes what can be, without waiting.
        dbus_connection_read_write(bus, 0);
        while (const DBusMessageHandle message{dbus_connection_pop_message(bus)}) {
            state.Take(*message);
        }
        if (!dbus_connection_get_is_connected(bus)) {
            state.busGone = true;
        }
    }
    if (state.busGone) {
        return false;
    }
    return std::ranges::any_of(state.active, [](bool on) { return on; });
}

}  // namespace tessaly
