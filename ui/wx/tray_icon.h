#pragma once

#include <wx/taskbar.h>

#include <functional>
#include <memory>

#include "ui/wx/status_notifier_item.h"

namespace tessaly {

// Where the main window goes when it is minimized into the tray. Without a notification area
// (a bare X server, many Wayland desktops) a hidden window could never come back, so it then
// stays minimized on the taskbar instead.
enum class TrayPlacement { HiddenInTray, MinimizedOnTaskbar };

TrayPlacement PlacementForTray(bool trayAvailable);

// The notification-area icon: picture 128, tip "Tessaly". Its mouse messages go to a callback
// in the system's notation (right button down 516, left double-click 515), and the commands
// of the menu it shows come back as menu commands.
// Where a StatusNotifierWatcher is on the session bus and libayatana-appindicator loads (KDE,
// GNOME with the AppIndicator extension), the icon is a StatusNotifierItem instead of an XEmbed
// tray icon: the desktop then shows the menu itself, and only its commands come back.
class TrayIcon {
  public:
    using MouseHandler = std::function<void(int mouseMessage)>;
    using CommandHandler = std::function<void(int command)>;

    TrayIcon(MouseHandler mouse, CommandHandler command);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Whether either kind of tray is there.
    static bool Available();

    // Both are harmless when repeated. Nothing is added where no tray exists.
    void Add();
    void Remove();
    bool Shown() const;

    // Menu 137 (Restore, Options, Exit) at the cursor (the XEmbed icon's; a StatusNotifierItem's
    // host shows the same menu on its own).
    void ShowMenu();

  private:
    class Icon;
    std::unique_ptr<Icon> icon_;
    CommandHandler command_;
    // Made on the first Add that finds a watcher, kept after: the watcher is asked only then.
    std::unique_ptr<StatusNotifierItem> item_;
};

}  // namespace tessaly
