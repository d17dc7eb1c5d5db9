#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/assistant.h"
#include "app/browser_launcher.h"
#include "app/program_start.h"
#include "platform/desktop.h"
#include "ui/wx/c_program_options.h"
#include "ui/wx/c_skin_dialog.h"
#include "ui/wx/orvex_display.h"
#include "ui/wx/support_services.h"
#include "ui/wx/tray_icon.h"
#include "ui/wx/wx_services.h"
#include "ui/wx/wx_timer_host.h"

namespace tessaly {

// Where the main window finds what it needs of the system.
struct MainWindowSetup {
    Desktop& desktop;
    // Where the program's files are and the pictures it reads the game with; borrowed for the
    // window's life.
    const ProgramStart& program;
    // The program's own browser, for the game's page and the practice page; none: the game's
    // page goes to the default browser and the practice page cannot be opened.
    std::function<LaunchOutcome(std::string_view address)> openInOwnBrowser;
    // The address the practice page is served at (see LoopbackPageServer); none, or an empty
    // answer: its file:// address.
    std::function<std::string(const std::filesystem::path& page)> practiceAddress;
    // Whether browsers the user started may be out of sight (see HiddenBrowsersNotice); none:
    // never.
    std::function<bool()> browsersMayBeHidden;
};

// The main window (its caption is window_caption::kMainWindow): the skin, the board display, the
// four buttons, menu 129 and the tray icon, as the views of the assistant behind it. Everything the
// assistant decides arrives here through the front-end interfaces; every event of the window goes
// to it.
class CCorvaneDlg : public CSkinDialog,
                    public MainWindowHost,
                    public DisplayView,
                    public WindowPlacement,
                    public TrayView,
                    public DialogHost,
                    public HiddenBrowsersNotice {
  public:
    explicit CCorvaneDlg(MainWindowSetup setup);
    ~CCorvaneDlg() override;

    // Runs the assistant's start-up; the window should be shown first, so that its place on
    // the screen is known.
    void Start();

    Assistant& Program() { return *assistant_; }
    OrvexDisplay* Display() const { return display_; }
    TrayIcon& Tray() { return tray_; }
    const WxTimerHost& Timers() const { return timers_; }

    // MainWindowHost
    void SetWindowIcons() override;
    void AttachDisplay() override;
    void LoadOptionIcons() override;
    void RegisterMainWindow() override {}
    Size ClientSize() const override;
    int DensitySum() const override;
    Size SkinBitmapSize() const override;
    WindowHandle MainWindow() const override;
    std::optional<Point> ClientOriginOnScreen() const override;

    // DisplayView
    void InvalidateDisplay() override;

    // WindowPlacement
    Size WindowSize() const override;
    void ResizeWindow(Size size) override;
    Bounds ControlBounds(ControlId control) const override;
    void MoveControl(ControlId control, const Bounds& bounds) override;
    void ShowControl(ControlId control, bool shown) override;
    void SetControlCaption(ControlId control, std::string_view caption) override;
    void SetTopmost(bool topmost) override;
    void BringToForeground() override;

    // TrayView
    void AddTrayIcon() override { tray_.Add(); }
    void RemoveTrayIcon() override { tray_.Remove(); }
    void HideWindow() override;
    void RestoreWindow() override;
    void ShowTrayMenu() override { tray_.ShowMenu(); }
    void RequestClose() override { Close(); }

    // DialogHost
    void RunOptionsDialog(OptionsModel& model) override;
    void RunAboutBox() override;

    // HiddenBrowsersNotice
    bool BrowsersMayBeHidden() const override;
    void ShowExplanation() override;

  protected:
    wxWindow* Control(ControlId id) const override;

  private:
    void BindEvents();
    void OnCommand(int command);
    void OnClose(wxCloseEvent& event);
    // Opens an address in the program's own browser; a failure is shown to the user.
    void OpenInOwnBrowser(std::string_view address);
    void OpenGamePage();
    void OpenPracticePage();

    MainWindowSetup setup_;
    SystemWallClock clock_;
    WxTimerHost timers_;
    WxMessagePump pump_;
    WxSoundPlayer sound_;
    WxWebOpener web_;
    SupportServices support_;
    TrayIcon tray_;
    CProgramOptions::Icons optionIcons_;
    OrvexDisplay* display_ = nullptr;
    // The main window's X window, once the desktop has shown it.
    mutable WindowHandle mainWindow_ = kNoWindow;
    // Last: made once every view exists, gone before them.
    std::unique_ptr<Assistant> assistant_;
};

}  // namespace tessaly
