#pragma once

#include <dbus/dbus.h>

#include <memory>
#include <string>

namespace tessaly {

// The libdbus handles the desktop's bus clients hold, each let go however a call ends.

struct CloseDBusConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using DBusPrivateConnection = std::unique_ptr<DBusConnection, CloseDBusConnection>;

struct UnrefDBusMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using DBusMessageHandle = std::unique_ptr<DBusMessage, UnrefDBusMessage>;

class ScopedDBusError {
  public:
    ScopedDBusError() { dbus_error_init(&error_); }
    ~ScopedDBusError() { dbus_error_free(&error_); }
    ScopedDBusError(const ScopedDBusError&) = delete;
    ScopedDBusError& operator=(const ScopedDBusError&) = delete;
    DBusError* get() { return &error_; }

  private:
    DBusError error_;
};

// A private connection to the bus at this address, or none. Private: libdbus's shared one could
// be closed or flushed by anyone else in the process. It does not end the process when the bus
// goes, which libdbus's connections do unless told otherwise.
inline DBusPrivateConnection OpenPrivateDBusConnection(const std::string& busAddress) {
    ScopedDBusError error;
    DBusPrivateConnection connection(dbus_connection_open_private(busAddress.c_str(), error.get()));
    if (connection) {
        dbus_connection_set_exit_on_disconnect(connection.get(), FALSE);
    }
    return connection;
}

}  // namespace tessaly
