#include "ui/win32/c_corvane_dlg.h"

#include <wtsapi32.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/skin_layout.h"
#include "app/window_resources.h"
#include "platform/win32/win32_text.h"
#include "res/resource_ids.h"
#include "ui/win32/c_about_dlg.h"
#include "ui/win32/single_instance.h"

namespace tessaly {

namespace {

HICON LoadProgramIcon(int id, int width, int height) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                         IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

}  // namespace

CCorvaneDlg::CCorvaneDlg(MainWindowSetup setup)
    : CSkinDialog(kTemplateId, SkinLayout::kSkinId),
      setup_(std::move(setup)),
      support_(setup_.program.Places(), [this] { return assistant_->BugReport(); }) {}

CCorvaneDlg::~CCorvaneDlg() {
    Shutdown();
    for (HICON icon : {largeIcon_, smallIcon_, optionIcons_.play, optionIcons_.browse}) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

void CCorvaneDlg::Shutdown() {
    // The display calls into the assistant and may not outlive it; the assistant stops its
    // timers itself.
    display_.Detach();
    SetSkinLayout(nullptr);
    tray_.Remove();
    if (sessionNotifications_) {
        WTSUnRegisterSessionNotification(hwnd());
        sessionNotifications_ = false;
    }
    if (hwnd() != nullptr) {
        SingleInstance::UnmarkMainWindow(hwnd());
    }
    assistant_.reset();
}

BOOL CCorvaneDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    timers_.SetWindow(hwnd());
    pump_.SetDialog(hwnd());
    support_.SetOwner(hwnd());
    tray_.Prepare(hwnd());
    SingleInstance::MarkMainWindow(hwnd());
    // Lock and unlock of this session come as WM_WTSSESSION_CHANGE; sleep comes to every
    // top-level window as WM_POWERBROADCAST without asking.
    sessionNotifications_ =
        WTSRegisterSessionNotification(hwnd(), NOTIFY_FOR_THIS_SESSION) != FALSE;
    FrontEnd frontEnd{.window = *this,
                      .skin = *this,
                      .display = *this,
                      .placement = *this,
                      .tray = *this,
                      .sound = sound_,
                      .web = web_,
                      .support = support_,
                      .dialogs = *this,
                      .timers = timers_,
                      .pump = pump_};
    assistant_ = setup_.program.MakeAssistant(setup_.desktop, frontEnd, clock_);
    SetSkinLayout(&assistant_->Skin());
    FitClientToSkin();
    assistant_->Start();
    return TRUE;
}

void CCorvaneDlg::FitClientToSkin() {
    // The template's dialog units give the skin's size only with the 6 x 13 character cell of
    // the classic dialog font at 96 DPI; a substitute font rounds them otherwise (Wine's gives
    // 6 x 12), and at another DPI the dialog manager scales them by its own font's growth, not
    // by the DPI. The skin is pixels, so the client area is made the skin's size scaled to the
    // DPI, whatever the font, and the board display is placed over the skin's felt the same way.
    SetDeviceClientSize(Scale().ToDevice(MainWindowLayout::kClientSize));
    MoveControl(ControlId::Display, MainWindowLayout::kDisplay);
}

Size CCorvaneDlg::DeviceClientSize() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    return {client.right, client.bottom};
}

void CCorvaneDlg::SetDeviceClientSize(Size wanted) {
    // The frame keeps its size, but the menu bar may not: it wraps onto a second line when the
    // window is too narrow for it, and unwraps when widened. So the window is sized for the
    // client area with the menu bar as it is, then measured again, until the client area is
    // the wanted one (the second round only where the menu bar changed lines).
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Size client = DeviceClientSize();
        if (client == wanted) {
            break;
        }
        RECT window{};
        GetWindowRect(hwnd(), &window);
        SetWindowPos(hwnd(), nullptr, 0, 0,
                     window.right - window.left + wanted.width - client.width,
                     window.bottom - window.top + wanted.height - client.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CCorvaneDlg::OnDpiChanged(int dpi, const RECT& suggested) {
    // The program's layout stays as it was in the skin's pixels; only its device size changes.
    // The system's suggestion places the window on its new monitor; its size is the old one
    // scaled by the system's rule, which knows nothing of the skin, so the client area is then
    // made whole at the new scale.
    const Size client = ClientSize();
    std::vector<std::pair<ControlId, Bounds>> controls;
    for (const ControlId id : {ControlId::AutoPlay, ControlId::ShowHint, ControlId::PlayHint,
                               ControlId::Collapse, ControlId::Display}) {
        controls.emplace_back(id, ControlBounds(id));
    }
    SetScale(DpiScale(dpi));
    SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetDeviceClientSize(Scale().ToDevice(client));
    for (const auto& [id, bounds] : controls) {
        MoveControl(id, bounds);
    }
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CCorvaneDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (assistant_ == nullptr) {
        return false;
    }
    // Registered messages have no constant value to switch on.
    if (message == TrayIcon::TaskbarCreatedMessage()) {
        tray_.OnTaskbarCreated();
        result = 0;
        return true;
    }
    if (message == SingleInstance::ComeForwardMessage()) {
        // As the tray icon's double-click: out of the tray or the taskbar, and in front.
        assistant_->OnTrayMessage(TrayIcon::kIconId, WM_LBUTTONDBLCLK);
        result = 1;
        return true;
    }
    switch (message) {
        case WM_WTSSESSION_CHANGE:
            if (wParam == WTS_SESSION_LOCK || wParam == WTS_SESSION_UNLOCK) {
                assistant_->OnSessionLocked(wParam == WTS_SESSION_LOCK);
            }
            result = 0;
            return true;
        case WM_POWERBROADCAST:
            // A resume after an unattended wake comes as RESUMEAUTOMATIC alone; one the user
            // woke brings RESUMESUSPEND as well. Either ends the sleep.
            if (wParam == PBT_APMSUSPEND) {
                assistant_->OnSuspended(true);
            } else if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) {
                assistant_->OnSuspended(false);
            }
            result = TRUE;
            return true;
        case WM_PAINT:
            if (IsIconic(hwnd())) {
                // Minimized without a taskbar button to draw on: the icon, centred.
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd(), &paint);
                RECT client;
                GetClientRect(hwnd(), &client);
                const int width = GetSystemMetrics(SM_CXICON);
                const int height = GetSystemMetrics(SM_CYICON);
                DrawIcon(dc, (client.right - width + 1) / 2, (client.bottom - height + 1) / 2,
                         largeIcon_);
                EndPaint(hwnd(), &paint);
                result = 0;
                return true;
            }
            return OnSkinMessage(message, wParam, lParam, result);
        case WM_ERASEBKGND:
        case WM_DRAWITEM:
            return OnSkinMessage(message, wParam, lParam, result);
        case WM_QUERYDRAGICON:
            result = reinterpret_cast<LRESULT>(largeIcon_);
            return true;
        case WM_TIMER:
            assistant_->OnTimer(static_cast<TimerId>(wParam));
            result = 0;
            return true;
        case WM_SIZE:
            assistant_->OnSize(Scale().ToProgram(Size{LOWORD(lParam), HIWORD(lParam)}));
            return false;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            result = 0;
            return true;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                assistant_->OnMinimize();
            }
            return false;  // the system minimizes
        case TrayIcon::kCallbackMessage:
            result = assistant_->OnTrayMessage(static_cast<int>(wParam),
                                               static_cast<int>(LOWORD(lParam)));
            return true;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam));
            result = 0;
            return true;
        case WM_CLOSE:
            assistant_->OnClose();
            tray_.Remove();
            End(IDCANCEL);
            result = 0;
            return true;
        case WM_DESTROY:
            Shutdown();
            return false;
        default:
            return false;
    }
}

void CCorvaneDlg::OnCommand(int command) {
    if (command == IDCANCEL) {
        // Escape: the modal run ends at once, as the dialog's cancel does.
        tray_.Remove();
        End(IDCANCEL);
        return;
    }
    assistant_->OnCommand(command);
}

// MainWindowHost

void CCorvaneDlg::SetWindowIcons() {
    if (largeIcon_ == nullptr) {
        largeIcon_ = LoadProgramIcon(resource_ids::kPuzzleIcon, GetSystemMetrics(SM_CXICON),
                                     GetSystemMetrics(SM_CYICON));
        smallIcon_ = LoadProgramIcon(resource_ids::kPuzzleIcon, GetSystemMetrics(SM_CXSMICON),
                                     GetSystemMetrics(SM_CYSMICON));
    }
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_));
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void CCorvaneDlg::AttachDisplay() {
    display_.Attach(Item(static_cast<int>(ControlId::Display)), [this](Size size) -> const Image& {
        return assistant_->PaintDisplayPicture(size);
    });
}

void CCorvaneDlg::LoadOptionIcons() {
    if (optionIcons_.play == nullptr) {
        optionIcons_ = {.play = LoadProgramIcon(resource_ids::kPlayIcon, 16, 16),
                        .browse = LoadProgramIcon(resource_ids::kFolderIcon, 16, 16)};
    }
}

void CCorvaneDlg::RegisterMainWindow() {}

Size CCorvaneDlg::ClientSize() const {
    return Scale().ToProgram(DeviceClientSize());
}

int CCorvaneDlg::DensitySum() const {
    // The program sees the window in the skin's pixels, scaled to the screen's density as a
    // whole below it: to the program every screen is at the standard 96 pixels per inch, and
    // the density rule, made for a window whose dialog units grew with the screen's font, has
    // nothing left to adapt.
    return 2 * DpiScale::kStandardDpi;
}

Size CCorvaneDlg::SkinBitmapSize() const {
    const SIZE size = BitmapSize(SkinBitmap());
    return {size.cx, size.cy};
}

WindowHandle CCorvaneDlg::MainWindow() const {
    return reinterpret_cast<WindowHandle>(hwnd());
}

std::optional<Point> CCorvaneDlg::ClientOriginOnScreen() const {
    if (!IsWindowVisible(hwnd()) || IsIconic(hwnd())) {
        return std::nullopt;
    }
    POINT origin{0, 0};
    ClientToScreen(hwnd(), &origin);
    return Point{origin.x, origin.y};
}

std::optional<Point> CCorvaneDlg::ClientPointFromScreen(Point screenPoint) const {
    const std::optional<Point> origin = ClientOriginOnScreen();
    if (!origin) {
        return std::nullopt;
    }
    return Scale().ToProgram(Point{screenPoint.x - origin->x, screenPoint.y - origin->y});
}

// DisplayView

void CCorvaneDlg::InvalidateDisplay() {
    if (display_.hwnd() != nullptr) {
        InvalidateRect(display_.hwnd(), nullptr, TRUE);
    }
}

// WindowPlacement

Size CCorvaneDlg::WindowSize() const {
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    return Scale().ToProgram(Size{rect.right - rect.left, rect.bottom - rect.top});
}

void CCorvaneDlg::ResizeWindow(Size size) {
    // The program changes the window's size only to change its client area's (collapse,
    // expand): the frame and menu bar do not scale as the skin does, so the change is applied
    // to the client area, in the skin's pixels, and the frame put around it at the real DPI.
    const Size window = WindowSize();
    const Size client = ClientSize();
    const Size wanted{client.width + size.width - window.width,
                      client.height + size.height - window.height};
    SetDeviceClientSize(Scale().ToDevice(wanted));
}

Bounds CCorvaneDlg::ControlBounds(ControlId control) const {
    HWND window = Item(static_cast<int>(control));
    if (window == nullptr) {
        return {};
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return Scale().ToProgram(
        Bounds{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
}

void CCorvaneDlg::MoveControl(ControlId control, const Bounds& bounds) {
    if (HWND window = Item(static_cast<int>(control))) {
        const Bounds device = Scale().ToDevice(bounds);
        MoveWindow(window, device.x, device.y, device.width, device.height, TRUE);
    }
}

void CCorvaneDlg::ShowControl(ControlId control, bool shown) {
    if (HWND window = Item(static_cast<int>(control))) {
        ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
    }
}

void CCorvaneDlg::SetControlCaption(ControlId control, std::string_view caption) {
    // The buttons show pictures; the caption is their accessible name.
    SetDlgItemTextW(hwnd(), static_cast<int>(control), WideFromUtf8(caption).c_str());
}

void CCorvaneDlg::SetTopmost(bool topmost) {
    SetWindowPos(hwnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CCorvaneDlg::BringToForeground() {
    SetForegroundWindow(hwnd());
}

// TrayView

void CCorvaneDlg::HideWindow() {
    ShowWindow(hwnd(), SW_HIDE);
}

void CCorvaneDlg::RestoreWindow() {
    ShowWindow(hwnd(), SW_RESTORE);
}

void CCorvaneDlg::RequestClose() {
    PostMessageW(hwnd(), WM_CLOSE, 0, 0);
}

// DialogHost

void CCorvaneDlg::RunOptionsDialog(OptionsModel& model) {
    CProgramOptions dialog(model, optionIcons_, sound_, setup_.program.Places().programFolder);
    dialog.DoModal(hwnd());
}

void CCorvaneDlg::RunAboutBox() {
    CAboutDlg dialog(web_);
    dialog.DoModal(hwnd());
}

}  // namespace tessaly
