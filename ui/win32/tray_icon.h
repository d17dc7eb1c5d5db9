#pragma once

#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

namespace tessaly {

// The notification-area icon of the main window: id 1, icon 128, tip "Tessaly", its mouse
// messages sent to the window as kCallbackMessage. Adding or removing it twice is harmless;
// it goes with the object at the latest.
class TrayIcon {
  public:
    static constexpr UINT kCallbackMessage = WM_USER + 25;
    static constexpr UINT kIconId = 1;

    TrayIcon() = default;
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Fills the record for the window; the icon is not shown yet.
    void Prepare(HWND window);
    void Add();
    void Remove();
    bool Shown() const { return shown_; }
    // The message Explorer broadcasts when its taskbar (re)starts: the icons it showed are gone
    // and each program must add its own again.
    static UINT TaskbarCreatedMessage();
    // Shows the icon again if it was shown before the taskbar restarted.
    void OnTaskbarCreated();
    // Menu 137's popup at the cursor, its bottom-right corner there, tracking the right
    // button; a chosen item comes to the window as WM_COMMAND.
    void ShowMenu() const;

  private:
    NOTIFYICONDATAW data_{};
    HICON icon_ = nullptr;
    bool shown_ = false;
};

}  // namespace tessaly
