// A StatusNotifierWatcher and host of its own on a given bus, for the tray test: it owns
// org.kde.StatusNotifierWatcher, takes the first item that registers, prints the item's
// properties as a desktop would read them (and that its icon's picture is where it says), and
// then works through the steps it is given:
//   active | passive   wait until the item's Status says so
//   click=<label>      send "clicked" to the item of its menu with that label
//   (com.canonical.dbusmenu) run=<command>      run a shell command (the test's xdotool) and go on
// Exits 0 when every step was done, 1 with the reason on stderr otherwise.
// Usage: status_notifier_host <bus address> <step>...

#include <dbus/dbus.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The bus name this program owns; items call RegisterStatusNotifierItem on it.
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";
// kCallTimeoutMs bounds each blocking call; kStepTimeout bounds the wait for registration and each
// waiting step.
constexpr int kCallTimeoutMs = 2000;
constexpr auto kStepTimeout = std::chrono::seconds(10);

// Deleters, so replies and the connection are released when they go out of scope.
struct UnrefMessage {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, UnrefMessage>;

// A private connection is closed before its last reference is dropped, as libdbus requires for
// private connections.
struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};

// Every failure ends the program at once with status 1 and one line on stderr.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "status notifier host: %s\n", why.c_str());
    std::exit(1);
}

// Where the registered item answers: its bus name and its object path.
struct Item {
    std::string service;
    std::string path;
};

class Host {
  public:
    // Opens a private connection, registers on the bus, takes the watcher's name and only then
    // installs the filter; DO_NOT_QUEUE makes an already owned name fail at once instead of
    // queueing.
    explicit Host(const char* address) {
        DBusError error;
        dbus_error_init(&error);
        connection_.reset(dbus_connection_open_private(address, &error));
        if (!connection_ || !dbus_bus_register(bus(), &error)) {
            Fail(std::string("no bus: ") + (error.message != nullptr ? error.message : "?"));
        }
        // Stops libdbus from exiting the process on disconnect, so a lost bus shows as a failed
        // call with a reason.
        dbus_connection_set_exit_on_disconnect(bus(), FALSE);
        if (dbus_bus_request_name(bus(), kWatcher, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            Fail("could not own the watcher's name");
        }
        dbus_connection_add_filter(bus(), &Host::Filter, this, nullptr);
    }

    DBusConnection* bus() const { return connection_.get(); }

    // The condition is checked before each dispatch, so one that already holds returns without
    // touching the bus; each round blocks at most 50 ms.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + kStepTimeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            dbus_connection_read_write_dispatch(bus(), 50);
        }
        return true;
    }

    const std::optional<Item>& item() const { return item_; }

    // Blocks up to kCallTimeoutMs; an error or timeout ends the program, so the returned reply is
    // never null.
    Message Call(const std::string& service, const std::string& path, const char* interface,
                 const char* method, const std::function<void(DBusMessageIter&)>& arguments) {
        Message call(
            dbus_message_new_method_call(service.c_str(), path.c_str(), interface, method));
        DBusMessageIter iter;
        dbus_message_iter_init_append(call.get(), &iter);
        arguments(iter);
        DBusError error;
        dbus_error_init(&error);
        Message reply(
            dbus_connection_send_with_reply_and_block(bus(), call.get(), kCallTimeoutMs, &error));
        if (!reply) {
            Fail(std::string(method) +
                 " failed: " + (error.message != nullptr ? error.message : "?"));
        }
        return reply;
    }

    // Properties.Get returns a variant; strings and object paths both read as text, since Menu is
    // an object path.
    std::string StringProperty(const char* name) {
        Message reply =
            Call(item_->service, item_->path, DBUS_INTERFACE_PROPERTIES, "Get",
                 [&](DBusMessageIter& iter) {
                     const char* interface = kItemInterface;
                     dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &interface);
                     dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &name);
                 });
        DBusMessageIter iter;
        DBusMessageIter variant;
        dbus_message_iter_init(reply.get(), &iter);
        dbus_message_iter_recurse(&iter, &variant);
        const int type = dbus_message_iter_get_arg_type(&variant);
        if (type != DBUS_TYPE_STRING && type != DBUS_TYPE_OBJECT_PATH) {
            Fail(std::string("property ") + name + " is not text");
        }
        const char* value = nullptr;
        dbus_message_iter_get_basic(&variant, &value);
        // The value belongs to the reply, so it is copied into the returned string before the
        // reply is freed.
        return value;
    }

  private:
    // Takes only RegisterStatusNotifierItem calls with a string argument; other messages go on to
    // other handlers. Only the first registration is kept; later ones are answered but ignored.
    static DBusHandlerResult Filter(DBusConnection* connection, DBusMessage* message, void* data) {
        auto* host = static_cast<Host*>(data);
        if (!dbus_message_is_method_call(message, kWatcher, "RegisterStatusNotifierItem")) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        const char* named = nullptr;
        if (!dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &named, DBUS_TYPE_INVALID)) {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        // Items name either their object path (on the caller's connection) or a bus name.
        const std::string given = named;
        if (!host->item_) {
            // A path like "/x/Item" sent from ":1.5" becomes {":1.5", "/x/Item"}; a bus name
            // becomes that name with the path /StatusNotifierItem.
            host->item_ = given.starts_with('/') ? Item{dbus_message_get_sender(message), given}
                                                 : Item{given, "/StatusNotifierItem"};
        }
        // Every registration is answered, so the item's call does not wait out its timeout.
        Message reply(dbus_message_new_method_return(message));
        dbus_connection_send(connection, reply.get(), nullptr);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    std::unique_ptr<DBusConnection, CloseConnection> connection_;
    std::optional<Item> item_;
};

// The menu's labels and item ids, from GetLayout's (ia{sv}av) tree.
void CollectLabels(DBusMessageIter& node, std::map<std::string, int>& labels) {
    // The node is a struct: the id, then a dictionary of properties, then an array of variants,
    // each holding a child node read the same way, depth first.
    DBusMessageIter fields;
    dbus_message_iter_recurse(&node, &fields);
    int id = 0;
    dbus_message_iter_get_basic(&fields, &id);
    dbus_message_iter_next(&fields);
    DBusMessageIter properties;
    dbus_message_iter_recurse(&fields, &properties);
    while (dbus_message_iter_get_arg_type(&properties) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&properties, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        DBusMessageIter value;
        dbus_message_iter_recurse(&entry, &value);
        if (std::string(key) == "label" &&
            dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_STRING) {
            const char* label = nullptr;
            dbus_message_iter_get_basic(&value, &label);
            // If two items share a label, the one reached later in the walk keeps its id.
            labels[label] = id;
        }
        dbus_message_iter_next(&properties);
    }
    dbus_message_iter_next(&fields);
    DBusMessageIter children;
    dbus_message_iter_recurse(&fields, &children);
    while (dbus_message_iter_get_arg_type(&children) == DBUS_TYPE_VARIANT) {
        DBusMessageIter child;
        dbus_message_iter_recurse(&children, &child);
        CollectLabels(child, labels);
        dbus_message_iter_next(&children);
    }
}

// Asks for the whole tree from the root (parent 0, depth -1) with an empty name list; the reply is
// the revision followed by the root node.
std::map<std::string, int> MenuLabels(Host& host, const std::string& menu) {
    Message reply = host.Call(
        host.item()->service, menu, kMenuInterface, "GetLayout", [](DBusMessageIter& iter) {
            const dbus_int32_t parent = 0;
            const dbus_int32_t depth = -1;
            dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &parent);
            dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &depth);
            DBusMessageIter names;
            dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &names);
            dbus_message_iter_close_container(&iter, &names);
        });
    DBusMessageIter iter;
    dbus_message_iter_init(reply.get(), &iter);
    dbus_message_iter_next(&iter);  // the layout's revision
    std::map<std::string, int> labels;
    CollectLabels(iter, labels);
    return labels;
}

// Sent without waiting for the answer, as hosts do: "Exit" may end the item's program first.
void Click(Host& host, const std::string& menu, int id) {
    // Event takes the item's id, the event name, a variant of data (here int 0) and a timestamp
    // (here 0).
    Message event(dbus_message_new_method_call(host.item()->service.c_str(), menu.c_str(),
                                               kMenuInterface, "Event"));
    DBusMessageIter iter;
    dbus_message_iter_init_append(event.get(), &iter);
    const dbus_int32_t item = id;
    const char* name = "clicked";
    const dbus_uint32_t timestamp = 0;
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &item);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &name);
    DBusMessageIter data;
    dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, "i", &data);
    const dbus_int32_t none = 0;
    dbus_message_iter_append_basic(&data, DBUS_TYPE_INT32, &none);
    dbus_message_iter_close_container(&iter, &data);
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &timestamp);
    // No reply is asked for; the flush makes the message leave before the next step runs.
    dbus_message_set_no_reply(event.get(), TRUE);
    if (!dbus_connection_send(host.bus(), event.get(), nullptr)) {
        Fail("could not send the click");
    }
    dbus_connection_flush(host.bus());
}

}  // namespace

int main(int argc, char** argv) {
    // The bus address is required; the steps may be absent.
    if (argc < 2) {
        Fail("usage: status_notifier_host <bus address> <step>...");
    }
    Host host(argv[1]);
    std::printf("watcher: owns %s\n", kWatcher);
    // Flushed, so a reader of the output sees each line as soon as it is printed.
    std::fflush(stdout);
    if (!host.Until([&] { return host.item().has_value(); })) {
        Fail("no item registered");
    }
    std::printf("registered: %s %s\n", host.item()->service.c_str(), host.item()->path.c_str());
    for (const char* name : {"Id", "Title", "Status", "Menu", "IconName", "IconThemePath"}) {
        std::printf("  %s = %s\n", name, host.StringProperty(name).c_str());
    }
    // Where a host looks for the picture: the named icon in the item's own folder.
    const std::string folder = host.StringProperty("IconThemePath");
    const std::string picture = folder + "/" + host.StringProperty("IconName") + ".png";
    // An empty folder fails even if a picture exists under a relative path.
    if (folder.empty() || access(picture.c_str(), R_OK) != 0) {
        Fail("no icon picture at " + picture);
    }
    const std::string menu = host.StringProperty("Menu");
    std::string labelList;
    // The map keeps labels sorted, so the line lists them in label order, not menu order.
    for (const auto& [label, id] : MenuLabels(host, menu)) {
        labelList += " \"" + label + "\"=" + std::to_string(id);
    }
    std::printf("  menu:%s\n", labelList.c_str());
    std::fflush(stdout);

    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "active" || step == "passive") {
            const std::string wanted = step == "active" ? "Active" : "Passive";
            // Each poll reads Status again with a blocking call.
            if (!host.Until([&] { return host.StringProperty("Status") == wanted; })) {
                Fail("Status stayed " + host.StringProperty("Status") + ", not " + wanted);
            }
        } else if (step.starts_with("click=")) {
            const std::string label = step.substr(6);
            // The menu is read again for each click, so labels that changed after earlier steps
            // are found.
            const std::map<std::string, int> labels = MenuLabels(host, menu);
            const auto found = labels.find(label);
            if (found == labels.end()) {
                Fail("no menu item \"" + label + "\"");
            }
            Click(host, menu, found->second);
        } else if (step.starts_with("run=")) {
            // A command that exits with a nonzero status fails the whole run.
            if (std::system(step.substr(4).c_str()) != 0) {
                Fail("failed: " + step.substr(4));
            }
        } else {
            Fail("unknown step " + step);
        }
        std::printf("step done: %s\n", step.c_str());
        std::fflush(stdout);
    }
    // Reached only after every step has printed its line.
    return 0;
}
