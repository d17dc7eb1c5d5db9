#include "ui/win32/tray_icon.h"

#include <string_view>

#include "app/window_resources.h"
#include "platform/win32/win32_text.h"
#include "res/resource_ids.h"

namespace tessaly {

TrayIcon::~TrayIcon() {
    Remove();
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
    }
}

void TrayIcon::Prepare(HWND window) {
    if (icon_ == nullptr) {
        icon_ = static_cast<HICON>(LoadImageW(
            GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource_ids::kPuzzleIcon), IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    data_ = {};
    data_.cbSize = sizeof data_;
    data_.hWnd = window;
    data_.uID = kIconId;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = kCallbackMessage;
    data_.hIcon = icon_;
    const std::wstring tip = WideFromUtf8(window_caption::kTrayTip);
    tip.copy(data_.szTip, std::size(data_.szTip) - 1);
}

void TrayIcon::Add() {
    if (!shown_ && data_.hWnd != nullptr) {
        shown_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
    }
}

void TrayIcon::Remove() {
    if (shown_) {
        Shell_NotifyIconW(NIM_DELETE, &data_);
        shown_ = false;
    }
}

UINT TrayIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

void TrayIcon::OnTaskbarCreated() {
    if (shown_) {
        shown_ = false;
        Add();
    }
}

void TrayIcon::ShowMenu() const {
    POINT cursor;
    GetCursorPos(&cursor);
    HWND window = data_.hWnd;
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window);
    HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TrayMenu().id));
    if (menu == nullptr) {
        return;
    }
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON,
                   cursor.x, cursor.y, 0, window, nullptr);
    // The system's advice for notification-area menus: a message after the menu so that it
    // closes properly the next time.
    PostMessageW(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

}  // namespace tessaly
