#include "ui/wx/status_notifier_item.h"

#include <dlfcn.h>
#include <wx/event.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/window_resources.h"
#include "paint/png_file.h"
#include "platform/x11/dbus_bus_name.h"
#include "platform/x11/dbus_screen_lock.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kLibraryName = "libayatana-appindicator3.so.1";
constexpr const char* kItemId = "tessaly";
constexpr const char* kIconName = "tessaly";
constexpr int kIconSize = 32;
// AppIndicatorCategory and AppIndicatorStatus as the library numbers them.
constexpr int kApplicationStatus = 0;
constexpr int kPassive = 0;
constexpr int kActive = 1;

// The few calls made of the library, of GTK and of GObject, declared here: the library comes
// without headers in its run-time package, and wxWidgets' development package brings no GTK
// headers. All are plain C functions that have kept these signatures since GTK 3.0 and the
// first libappindicator.
using NewIndicator = void* (*)(const char* id, const char* iconName, int category,
                               const char* iconThemePath);
using SetStatus = void (*)(void* indicator, int status);
using SetMenu = void (*)(void* indicator, void* menu);
using SetTitle = void (*)(void* indicator, const char* title);
using NewWidget = void* (*)();
using NewLabelledItem = void* (*)(const char* label);
using Append = void (*)(void* shell, void* child);
using WidgetCall = void (*)(void* widget);
using SetSensitive = void (*)(void* widget, int sensitive);
using Callback = void (*)(void* item, void* data);
using ConnectSignal = unsigned long (*)(void* instance, const char* signal, Callback handler,
                                        void* data, void* destroyData, int flags);
using ObjectCall = void* (*)(void* object);
using Unref = void (*)(void* object);

struct Calls {
    NewIndicator newIndicator = nullptr;
    SetStatus setStatus = nullptr;
    SetMenu setMenu = nullptr;
    SetTitle setTitle = nullptr;
    NewWidget newMenu = nullptr;
    NewLabelledItem newMenuItem = nullptr;
    NewWidget newSeparator = nullptr;
    Append append = nullptr;
    WidgetCall showAll = nullptr;
    WidgetCall destroy = nullptr;
    SetSensitive setSensitive = nullptr;
    ConnectSignal connect = nullptr;
    ObjectCall refSink = nullptr;
    Unref unref = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loaded on first use and kept for the rest of the process: the library registers GObject
// types, which cannot be taken back, so unloading it would leave the type system pointing
// into unmapped code. GTK and GObject are the ones wxWidgets has already loaded.
const Calls* LoadCalls() {
    static const std::optional<Calls> calls = []() -> std::optional<Calls> {
        void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        Calls found;
        const bool complete =
            Find(library, "app_indicator_new_with_path", found.newIndicator) &&
            Find(library, "app_indicator_set_status", found.setStatus) &&
            Find(library, "app_indicator_set_menu", found.setMenu) &&
            Find(library, "app_indicator_set_title", found.setTitle) &&
            Find(RTLD_DEFAULT, "gtk_menu_new", found.newMenu) &&
            Find(RTLD_DEFAULT, "gtk_menu_item_new_with_label", found.newMenuItem) &&
            Find(RTLD_DEFAULT, "gtk_separator_menu_item_new", found.newSeparator) &&
            Find(RTLD_DEFAULT, "gtk_menu_shell_append", found.append) &&
            Find(RTLD_DEFAULT, "gtk_widget_show_all", found.showAll) &&
            Find(RTLD_DEFAULT, "gtk_widget_destroy", found.destroy) &&
            Find(RTLD_DEFAULT, "gtk_widget_set_sensitive", found.setSensitive) &&
            Find(RTLD_DEFAULT, "g_signal_connect_data", found.connect) &&
            Find(RTLD_DEFAULT, "g_object_ref_sink", found.refSink) &&
            Find(RTLD_DEFAULT, "g_object_unref", found.unref);
        if (!complete) {
            return std::nullopt;
        }
        return found;
    }();
    return calls ? &*calls : nullptr;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : std::string();
}

// A folder of the user's own for the icon's picture, which the desktop reads by file name
// (the item names its icon and a folder to look in); gone with the item. In the user's runtime
// folder where there is one, which the session empties at its end should the program be killed.
class IconFolder {
  public:
    static std::optional<IconFolder> Make() {
        std::error_code error;
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        const std::filesystem::path base = runtime.empty()
                                               ? std::filesystem::temp_directory_path(error)
                                               : std::filesystem::path(runtime);
        if (error) {
            return std::nullopt;
        }
        std::string pattern = (base / "tessaly-tray-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return std::nullopt;
        }
        IconFolder folder(pattern);
        const Image* picture = ProgramIcon(resource_ids::kPuzzleIcon, kIconSize);
        if (picture == nullptr ||
            !WritePngFile(folder.path_ / (std::string(kIconName) + ".png"), *picture)) {
            return std::nullopt;
        }
        return folder;
    }
    IconFolder(IconFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    IconFolder& operator=(IconFolder&&) = delete;
    IconFolder(const IconFolder&) = delete;
    IconFolder& operator=(const IconFolder&) = delete;
    ~IconFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    explicit IconFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace

struct StatusNotifierItem::Parts {
    // What a menu item's signal carries back.
    struct Entry {
        Parts* parts;
        int command;
    };

    Parts(const Calls& c, CommandHandler handler, IconFolder folder)
        : calls(c), command(std::move(handler)), icons(std::move(folder)) {}
    ~Parts() {
        // The indicator leaves the bus when its last reference goes; the menu after it, as the
        // indicator holds it. A menu is destroyed, not only let go: GTK keeps it in a window of
        // its own, which holds it too.
        if (indicator != nullptr) {
            calls.unref(indicator);
        }
        if (menu != nullptr) {
            calls.destroy(menu);
            calls.unref(menu);
        }
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    // GTK emits "activate" inside the handling of the desktop's click; the command runs after
    // it, from the event loop. Pending calls go with `deferred` if the item ends first.
    static void OnActivate(void* /*item*/, void* data) {
        const Entry* entry = static_cast<const Entry*>(data);
        Parts* parts = entry->parts;
        const int chosen = entry->command;
        parts->deferred.CallAfter([parts, chosen] { parts->command(chosen); });
    }

    // Menu 137's items, as the XEmbed tray's menu shows them.
    void BuildMenu() {
        menu = calls.refSink(calls.newMenu());
        for (const MenuItem& item : TrayMenu().popups.front().items) {
            if (item.IsSeparator()) {
                calls.append(menu, calls.newSeparator());
                continue;
            }
            void* widget = calls.newMenuItem(std::string(item.text).c_str());
            calls.setSensitive(widget, item.enabled ? 1 : 0);
            entries.push_back(std::make_unique<Entry>(Entry{this, item.command}));
            calls.connect(widget, "activate", &Parts::OnActivate, entries.back().get(), nullptr, 0);
            calls.append(menu, widget);
        }
        calls.showAll(menu);
    }

    const Calls& calls;
    CommandHandler command;
    IconFolder icons;
    wxEvtHandler deferred;
    std::vector<std::unique_ptr<Entry>> entries;
    void* menu = nullptr;
    void* indicator = nullptr;
};

bool StatusNotifierItem::Usable() {
    const std::optional<std::string> bus = SessionBusAddressOfProcess();
    // The watcher first: the library stays unloaded on desktops that would not show its item.
    return bus && BusNameHasOwner(*bus, kWatcherName) && LoadCalls() != nullptr;
}

std::unique_ptr<StatusNotifierItem> StatusNotifierItem::Create(CommandHandler command) {
    const Calls* calls = LoadCalls();
    if (calls == nullptr) {
        return nullptr;
    }
    std::optional<IconFolder> icons = IconFolder::Make();
    if (!icons) {
        return nullptr;
    }
    auto parts = std::make_unique<Parts>(*calls, std::move(command), std::move(*icons));
    parts->BuildMenu();
    parts->indicator =
        calls->newIndicator(kItemId, kIconName, kApplicationStatus, parts->icons.path().c_str());
    if (parts->indicator == nullptr) {
        return nullptr;
    }
    calls->setTitle(parts->indicator, "Tessaly");
    calls->setMenu(parts->indicator, parts->menu);
    calls->setStatus(parts->indicator, kPassive);
    return std::unique_ptr<StatusNotifierItem>(new StatusNotifierItem(std::move(parts)));
}

StatusNotifierItem::StatusNotifierItem(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

StatusNotifierItem::~StatusNotifierItem() = default;

void StatusNotifierItem::Show() {
    parts_->calls.setStatus(parts_->indicator, kActive);
    shown_ = true;
}

void StatusNotifierItem::Hide() {
    parts_->calls.setStatus(parts_->indicator, kPassive);
    shown_ = false;
}

}  // namespace tessaly
