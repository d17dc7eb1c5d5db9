/*
 * Asks the bus daemon whether a name has an owner over a private connection of its own. It first
 * registers with Hello, then calls NameHasOwner, each call blocking at most timeoutMs. Any
 * failure, from opening the connection to decoding the reply, yields false, and the connection is
 * closed when the function returns.
 */
#include "platform/x11/dbus_bus_name.h"

#include <dbus/dbus.h>

#include "platform/x11/dbus_handles.h"

namespace tessaly {
bool BusNameHasOwner(const std::string& busAddress, std::string_view name, int timeoutMs) {
    const DBusPrivateConnection connection = OpenPrivateDBusConnection(busAddress);
    if (!connection) {
        return false;
    }
    DBusConnection* bus = connection.get();
    ScopedDBusError error;
    // Hello first: the bus answers nothing else on a connection that has not said it.
    const DBusMessageHandle hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                               DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) {
        return false;
    }
    const DBusMessageHandle welcome(
        dbus_connection_send_with_reply_and_block(bus, hello.get(), timeoutMs, error.get()));
    if (!welcome) {
        return false;
    }
    const DBusMessageHandle question(dbus_message_new_method_call(
        DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner"));
    // The name is copied into a std::string because a string_view need not end in a NUL, while
    // libdbus reads the argument through a pointer to a C string.
    const std::string owned(name);
    const char* text = owned.c_str();
    if (!question ||
        !dbus_message_append_args(question.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
        return false;
    }
    const DBusMessageHandle answer(
        dbus_connection_send_with_reply_and_block(bus, question.get(), timeoutMs, error.get()));
    dbus_bool_t hasOwner = FALSE;
    if (!answer || !dbus_message_get_args(answer.get(), error.get(), DBUS_TYPE_BOOLEAN, &hasOwner,
                                          DBUS_TYPE_INVALID)) {
        return false;
    }
    return hasOwner != FALSE;
}

}  // namespace tessaly
