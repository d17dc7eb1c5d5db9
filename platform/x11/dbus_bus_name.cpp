#include "platform/x11/dbus_bus_name.h"

#include <dbus/dbus.h>

#include <memory>

namespace tessaly {
namespace {

struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// Frees the error whichever way the call ends.
class ScopedError {
  public:
    ScopedError() { dbus_error_init(&error_); }
    ~ScopedError() { dbus_error_free(&error_); }
    ScopedError(const ScopedError&) = delete;
    ScopedError& operator=(const ScopedError&) = delete;
    DBusError* get() { return &error_; }

  private:
    DBusError error_;
};

}  // namespace

bool BusNameHasOwner(const std::string& busAddress, std::string_view name, int timeoutMs) {
    ScopedError error;
    // Private, as the screen lock's: the shared connection ends the process when the bus goes.
    std::unique_ptr<DBusConnection, CloseConnection> connection(
        dbus_connection_open_private(busAddress.c_str(), error.get()));
    if (!connection) {
        return false;
    }
    DBusConnection* bus = connection.get();
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    // Hello first: the bus answers nothing else on a connection that has not said it.
    const Message hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                     DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) {
        return false;
    }
    const Message welcome(
        dbus_connection_send_with_reply_and_block(bus, hello.get(), timeoutMs, error.get()));
    if (!welcome) {
        return false;
    }
    const Message question(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                        DBUS_INTERFACE_DBUS, "NameHasOwner"));
    const std::string owned(name);
    const char* text = owned.c_str();
    if (!question ||
        !dbus_message_append_args(question.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
        return false;
    }
    const Message answer(
        dbus_connection_send_with_reply_and_block(bus, question.get(), timeoutMs, error.get()));
    dbus_bool_t hasOwner = FALSE;
    if (!answer || !dbus_message_get_args(answer.get(), error.get(), DBUS_TYPE_BOOLEAN, &hasOwner,
                                          DBUS_TYPE_INVALID)) {
        return false;
    }
    return hasOwner != FALSE;
}

}  // namespace tessaly
