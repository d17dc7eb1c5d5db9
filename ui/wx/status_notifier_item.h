#pragma once

#include <functional>
#include <memory>

namespace tessaly {

// The program's icon as a StatusNotifierItem, the tray of KDE and of GNOME with the
// AppIndicator extension, through libayatana-appindicator loaded when first needed: the program
// runs without that library and builds without its headers. Its menu is the tray menu (137);
// the desktop shows it on a click of its own, so no mouse messages come from here, only the
// commands chosen, each delivered from the program's event loop after the click's handling has
// ended (so Exit can end the item that reported it).
// User-interface thread only.
class StatusNotifierItem {
  public:
    using CommandHandler = std::function<void(int command)>;

    // Whether a StatusNotifierWatcher is on the session bus and the library loads: then the
    // desktop shows such items, and this kind of icon is the one to use.
    static bool Usable();

    // Nothing where the library or GTK's functions cannot be found. The item starts hidden.
    static std::unique_ptr<StatusNotifierItem> Create(CommandHandler command);
    ~StatusNotifierItem();
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Shown is the item's "Active" status, hidden its "Passive" one, which hosts leave out.
    void Show();
    void Hide();
    bool Shown() const { return shown_; }

  private:
    struct Parts;
    explicit StatusNotifierItem(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
    bool shown_ = false;
};

}  // namespace tessaly
