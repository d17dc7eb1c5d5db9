// A screen locker that says it is locked: owns org.freedesktop.ScreenSaver on the given bus and
// answers GetActive with true until it is ended. Prints "locker: owns <name>" once it does.
// Usage: fake_screen_locker <bus address>

#include <dbus/dbus.h>

#include <cstdio>
#include <memory>

namespace {

constexpr const char* kName = "org.freedesktop.ScreenSaver";

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake_screen_locker <bus address>\n");
        return 2;
    }
    DBusError error;
    dbus_error_init(&error);
    std::unique_ptr<DBusConnection, CloseConnection> connection(
        dbus_connection_open_private(argv[1], &error));
    DBusConnection* bus = connection.get();
    if (bus == nullptr || !dbus_bus_register(bus, &error) ||
        dbus_bus_request_name(bus, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        std::fprintf(stderr, "fake_screen_locker: could not own %s\n", kName);
        dbus_error_free(&error);
        return 1;
    }
    std::printf("locker: owns %s\n", kName);
    std::fflush(stdout);
    while (dbus_connection_read_write(bus, -1)) {
        while (DBusMessage* popped = dbus_connection_pop_message(bus)) {
            const Message message(popped);
            if (dbus_message_is_method_call(popped, kName, "GetActive")) {
                const Message reply(dbus_message_new_method_return(popped));
                const dbus_bool_t active = TRUE;
                dbus_message_append_args(reply.get(), DBUS_TYPE_BOOLEAN, &active,
                                         DBUS_TYPE_INVALID);
                dbus_connection_send(bus, reply.get(), nullptr);
            }
        }
        dbus_connection_flush(bus);
    }
    return 0;
}
