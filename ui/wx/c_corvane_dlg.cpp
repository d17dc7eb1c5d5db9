#include "ui/wx/c_corvane_dlg.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/session_kind.h"
#include "app/skin_layout.h"
#include "app/startup.h"
#include "app/web_pages.h"
#include "app/window_resources.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"
#include "ui/wx/c_about_dlg.h"
#include "ui/wx/menus.h"
#include "ui/wx/what_tessaly_sees.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

constexpr int kIconSize = 16;

}  // namespace

CCorvaneDlg::CCorvaneDlg(MainWindowSetup setup)
    : CSkinDialog(wxString::FromUTF8(window_caption::kMainWindow.data(),
                                     window_caption::kMainWindow.size()),
                  SkinLayout::kSkinId),
      setup_(std::move(setup)),
      timers_([this](TimerId id) {
          if (assistant_) {
              assistant_->OnTimer(id);
          }
      }),
      web_(setup_.openInOwnBrowser ? std::function<void()>([this] { OpenGamePage(); })
                                   : std::function<void()>()),
      support_(setup_.program.Places(), [this] { return assistant_->BugReport(); }),
      tray_([this](int mouse) { assistant_->OnTrayMessage(1, mouse); },
            [this](int command) { OnCommand(command); }) {
    support_.SetParent(this);
    SetMenuBar(MakeMainMenu().release());
    // The menu bar takes height from the client area; the skin needs all of it.
    FixClientSize({SkinLayout::kSkinSize.width, SkinLayout::kSkinSize.height});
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
                      .pump = pump_,
                      .hiddenBrowsers = setup_.browsersMayBeHidden ? this : nullptr};
    assistant_ = setup_.program.MakeAssistant(setup_.desktop, frontEnd, clock_);
    SetSkinLayout(&assistant_->Skin());
    BindEvents();
}

CCorvaneDlg::~CCorvaneDlg() {
    // The display calls into the assistant and may not outlive it; the assistant stops its
    // timers itself.
    if (display_ != nullptr) {
        display_->SetPainter(nullptr);
    }
    SetSkinLayout(nullptr);
    assistant_.reset();
}

void CCorvaneDlg::Start() {
    assistant_->Start();
}

void CCorvaneDlg::BindEvents() {
    // The four buttons and the menus carry their ids; the assistant tells them apart.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnCommand(event.GetId()); });
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnCommand(event.GetId()); });
    Bind(wxEVT_CLOSE_WINDOW, &CCorvaneDlg::OnClose, this);
    // Collapse, the density rule and the window manager all change the size; the text slots
    // follow it. The surface fills the client area. wx reports a size change inside the call that
    // made it, while the collapse rule moves the text slots itself right after resizing and expects
    // the confirmation later, as the window manager gives it elsewhere: the size is passed on
    // once the current event is done, and the skin repainted with it.
    Surface()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] {
            const wxSize client = Surface()->GetClientSize();
            assistant_->OnSize({client.x, client.y});
            Surface()->Refresh(false);
        });
        event.Skip();
    });
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        if (event.IsIconized()) {
            assistant_->OnMinimize();
        }
        event.Skip();
    });
    // Escape ends the program, as the dialog's cancel command did.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Close();
            return;
        }
        event.Skip();
    });
}

void CCorvaneDlg::OnCommand(int command) {
    if (assistant_->OnCommand(command)) {
        return;
    }
    switch (static_cast<ExtraCommand>(command)) {
        case ExtraCommand::WhatTessalySees:
            ShowWhatTessalySees(this, *assistant_);
            break;
        case ExtraCommand::PracticeGame:
            OpenPracticePage();
            break;
    }
}

void CCorvaneDlg::OpenInOwnBrowser(std::string_view address) {
    const LaunchOutcome outcome = setup_.openInOwnBrowser(address);
    if (outcome != LaunchOutcome::Started) {
        wxMessageBox(wxString::FromUTF8(std::string(LaunchOutcomeText(outcome))), "Tessaly",
                     wxOK | wxICON_WARNING, this);
    }
}

void CCorvaneDlg::OpenGamePage() {
    const std::string address(PageAddress(WebPage::GamePage));
    const LaunchOutcome outcome = setup_.openInOwnBrowser(address);
    if (outcome == LaunchOutcome::Started) {
        return;
    }
    // Where the user's own browsers are in sight, the default one still shows the game.
    if (outcome == LaunchOutcome::NoBrowser && !setup_.browsersMayBeHidden) {
        OpenInBrowser(address);
        return;
    }
    wxMessageBox(wxString::FromUTF8(std::string(LaunchOutcomeText(outcome))), "Tessaly",
                 wxOK | wxICON_WARNING, this);
}

void CCorvaneDlg::OpenPracticePage() {
    const std::filesystem::path& page = setup_.program.Places().practicePage;
    if (page.empty()) {
        wxMessageBox("The practice game's page is not installed beside Tessaly.", "Tessaly",
                     wxOK | wxICON_WARNING, this);
        return;
    }
    if (!setup_.openInOwnBrowser) {
        return;
    }
    std::string address = setup_.practiceAddress ? setup_.practiceAddress(page) : std::string();
    if (address.empty()) {
        address = "file://" + page.string();
    }
    OpenInOwnBrowser(address);
}

bool CCorvaneDlg::BrowsersMayBeHidden() const {
    return setup_.browsersMayBeHidden && setup_.browsersMayBeHidden();
}

void CCorvaneDlg::ShowExplanation() {
    // After the timer's handler: a modal dialog inside it would hold the monitor.
    CallAfter([this] {
        wxMessageBox(wxString::FromUTF8(BrowsersHiddenExplanation()), "Tessaly on Wayland",
                     wxOK | wxICON_INFORMATION, this);
    });
}

void CCorvaneDlg::OnClose(wxCloseEvent&) {
    assistant_->OnClose();
    tray_.Remove();
    Destroy();
}

// MainWindowHost

void CCorvaneDlg::SetWindowIcons() {
    SetIcons(ProgramIcons());
}

void CCorvaneDlg::AttachDisplay() {
    if (display_ == nullptr) {
        display_ = new OrvexDisplay(Surface(), MainWindowLayout::kDisplay);
        display_->SetPainter(
            [this](Size size) -> const Image& { return assistant_->PaintDisplayPicture(size); });
    }
}

void CCorvaneDlg::LoadOptionIcons() {
    const auto load = [](int id) {
        const Image* icon = ProgramIcon(id, kIconSize);
        return icon != nullptr ? ToWxBitmap(*icon) : wxBitmap();
    };
    optionIcons_ = {.play = load(resource_ids::kPlayIcon),
                    .browse = load(resource_ids::kFolderIcon)};
}

Size CCorvaneDlg::ClientSize() const {
    const wxSize size = GetClientSize();
    return {size.x, size.y};
}

int CCorvaneDlg::DensitySum() const {
    // GTK scales the whole window, skin included, by its scale factor; what is left for the
    // density rule is the density of the toolkit's own pixels.
    const wxSize dpi = GetDPI();
    const double scale = std::max(GetContentScaleFactor(), 1.0);
    return static_cast<int>((dpi.x + dpi.y) / scale + 0.5);
}

Size CCorvaneDlg::SkinBitmapSize() const {
    return {SkinBitmap().GetWidth(), SkinBitmap().GetHeight()};
}

WindowHandle CCorvaneDlg::MainWindow() const {
    // GTK's widgets are not X windows, and wx does not name the frame's one: it is found once
    // by its caption. Only this process shows that caption... unless a second copy runs, which
    // then answers for both and merely makes the hold test more lenient.
    if (mainWindow_ == kNoWindow || !setup_.desktop.IsWindow(mainWindow_)) {
        mainWindow_ = kNoWindow;
        for (const WindowHandle window : setup_.desktop.TopLevelWindows()) {
            if (setup_.desktop.GetWindowTitle(window) == window_caption::kMainWindow) {
                mainWindow_ = window;
                break;
            }
        }
    }
    return mainWindow_;
}

std::optional<Point> CCorvaneDlg::ClientOriginOnScreen() const {
    if (!IsShown() || IsIconized()) {
        return std::nullopt;
    }
    const wxPoint origin = Surface()->ClientToScreen(wxPoint(0, 0));
    // The desktop counts in device pixels; GTK places windows in its scaled ones.
    const double scale = GetContentScaleFactor();
    return Point{static_cast<int>(origin.x * scale), static_cast<int>(origin.y * scale)};
}

// DisplayView

void CCorvaneDlg::InvalidateDisplay() {
    if (display_ != nullptr) {
        display_->Refresh(false);
    }
}

// WindowPlacement

wxWindow* CCorvaneDlg::Control(ControlId id) const {
    if (id == ControlId::Display) {
        return display_;
    }
    return CSkinDialog::Control(id);
}

Size CCorvaneDlg::WindowSize() const {
    const wxSize size = GetSize();
    return {size.x, size.y};
}

void CCorvaneDlg::ResizeWindow(Size size) {
    // The frame's decorations and menu bar stay as they are: the change is the client area's.
    const wxSize window = GetSize();
    const wxSize client = GetClientSize();
    FixClientSize({client.x + size.width - window.x, client.y + size.height - window.y});
}

Bounds CCorvaneDlg::ControlBounds(ControlId control) const {
    const wxWindow* window = Control(control);
    if (window == nullptr) {
        return {};
    }
    const wxRect r = window->GetRect();
    return {r.x, r.y, r.width, r.height};
}

void CCorvaneDlg::MoveControl(ControlId control, const Bounds& bounds) {
    if (wxWindow* window = Control(control)) {
        window->SetSize(bounds.x, bounds.y, bounds.width, bounds.height);
        window->Refresh(false);
    }
}

void CCorvaneDlg::ShowControl(ControlId control, bool shown) {
    if (wxWindow* window = Control(control)) {
        window->Show(shown);
    }
}

void CCorvaneDlg::SetControlCaption(ControlId control, std::string_view caption) {
    // The buttons show pictures; the caption is their accessible name.
    if (wxWindow* window = Control(control)) {
        window->SetLabel(wxString::FromUTF8(caption.data(), caption.size()));
    }
}

void CCorvaneDlg::SetTopmost(bool topmost) {
    const long style = GetWindowStyleFlag();
    SetWindowStyleFlag(topmost ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
}

void CCorvaneDlg::BringToForeground() {
    Raise();
}

// TrayView

void CCorvaneDlg::HideWindow() {
    // Without a tray the window stays minimized on the taskbar: hidden, it could not come back.
    if (PlacementForTray(TrayIcon::Available()) == TrayPlacement::HiddenInTray) {
        Hide();
    }
}

void CCorvaneDlg::RestoreWindow() {
    // Out of the minimized state first: GTK maps a window hidden while minimized as minimized
    // again, which reads as a new minimize and sends it straight back to the tray. Seen when the
    // command comes from a StatusNotifierItem's menu; a click in the XEmbed tray's own menu
    // happened to escape it.
    Iconize(false);
    Show(true);
}

// DialogHost

void CCorvaneDlg::RunOptionsDialog(OptionsModel& model) {
    CProgramOptions dialog(IsShown() ? this : nullptr, model, optionIcons_, sound_,
                           setup_.program.Places().programFolder);
    dialog.ShowModal();
}

void CCorvaneDlg::RunAboutBox() {
    CAboutDlg dialog(this, web_);
    dialog.ShowModal();
}

}  // namespace tessaly
