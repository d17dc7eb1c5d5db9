#include "ui/wx/tray_icon.h"

#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/menu_commands.h"
#include "ui/wx/menus.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

constexpr int kRightButtonDown = static_cast<int>(TrayMouse::RightButtonDown);
constexpr int kLeftDoubleClick = static_cast<int>(TrayMouse::LeftDoubleClick);
// How often the right button is looked at while the menu waits for its release.
constexpr int kReleasePollMs = 20;

}  // namespace

TrayPlacement PlacementForTray(bool trayAvailable) {
    return trayAvailable ? TrayPlacement::HiddenInTray : TrayPlacement::MinimizedOnTaskbar;
}

class TrayIcon::Icon : public wxTaskBarIcon {
  public:
    Icon(MouseHandler mouse, CommandHandler command)
        : mouse_(std::move(mouse)), command_(std::move(command)) {
        // GTK pops a menu up beside the pointer; a release outside its items more than half a
        // second after it opened closes it again. A right button held that long (measured on
        // an XEmbed tray: trayer, openbox) saw the menu flash and go. Windows keeps it open, so
        // the menu waits for the release here, as a click on Windows' own tray would.
        Bind(wxEVT_TASKBAR_RIGHT_DOWN, [this](wxTaskBarIconEvent&) {
            if (!releaseWait_.IsRunning()) {
                releaseWait_.Start(kReleasePollMs);
            }
        });
        releaseWait_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!wxGetMouseState().RightIsDown()) {
                releaseWait_.Stop();
                mouse_(kRightButtonDown);
            }
        });
        Bind(wxEVT_TASKBAR_LEFT_DCLICK, [this](wxTaskBarIconEvent&) { mouse_(kLeftDoubleClick); });
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { command_(event.GetId()); });
    }

  private:
    MouseHandler mouse_;
    CommandHandler command_;
    wxTimer releaseWait_;
};

TrayIcon::TrayIcon(MouseHandler mouse, CommandHandler command)
    : icon_(std::make_unique<Icon>(std::move(mouse), command)), command_(std::move(command)) {}

TrayIcon::~TrayIcon() {
    icon_->RemoveIcon();
}

bool TrayIcon::Available() {
    return wxTaskBarIcon::IsAvailable() || StatusNotifierItem::Usable();
}

void TrayIcon::Add() {
    if (Shown()) {
        return;
    }
    if (!item_ && StatusNotifierItem::Usable()) {
        item_ = StatusNotifierItem::Create(command_);
    }
    if (item_) {
        item_->Show();
        return;
    }
    if (!wxTaskBarIcon::IsAvailable()) {
        return;
    }
    const wxIconBundle icons = ProgramIcons();
    icon_->SetIcon(icons.GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NEAREST_LARGER), "Tessaly");
}

void TrayIcon::Remove() {
    if (item_) {
        item_->Hide();
    }
    if (icon_->IsIconInstalled()) {
        icon_->RemoveIcon();
    }
}

bool TrayIcon::Shown() const {
    return (item_ && item_->Shown()) || icon_->IsIconInstalled();
}

void TrayIcon::ShowMenu() {
    std::unique_ptr<wxMenu> menu = MakeTrayMenu();
    icon_->PopupMenu(menu.get());
}

}  // namespace tessaly
