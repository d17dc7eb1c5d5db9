#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/assistant.h"
#include "app/program_start.h"
#include "platform/desktop.h"
#include "ui/win32/c_program_options.h"
#include "ui/win32/c_skin_dialog.h"
#include "ui/win32/orvex_display.h"
#include "ui/win32/support_services.h"
#include "ui/win32/tray_icon.h"
#include "ui/win32/win32_services.h"

namespace tessaly {

// Where the main window finds what it needs of the system.
struct MainWindowSetup {
    Desktop& desktop;
    // Where the program's files are and the pictures it reads the game with; borrowed for the
    // window's life.
    const ProgramStart& program;
};

// The main window, "Tessaly 4.0 - Pogo version" (dialog 102 with menu 129): the skin, the board
// display, the four buttons and the tray icon, as the views of the assistant behind it.
// Everything the assistant decides arrives through the front-end interfaces; every event of
// the window goes to it. The assistant sees the window in the skin's pixels; the window is
// drawn at its monitor's DPI (see DpiScale), which it follows when moved to another monitor.
class CCorvaneDlg : public CSkinDialog,
                    public MainWindowHost,
                    public DisplayView,
                    public WindowPlacement,
                    public TrayView,
                    public DialogHost {
  public:
    static constexpr int kTemplateId = 102;

    explicit CCorvaneDlg(MainWindowSetup setup);
    ~CCorvaneDlg() override;

    // The assistant exists from the dialog's initialization until the window goes.
    Assistant* Program() { return assistant_.get(); }
    const TrayIcon& Tray() const { return tray_; }
    const OrvexDisplay& Display() const { return display_; }

    // MainWindowHost
    void SetWindowIcons() override;
    void AttachDisplay() override;
    void LoadOptionIcons() override;
    void RegisterMainWindow() override;
    Size ClientSize() const override;
    int DensitySum() const override;
    Size SkinBitmapSize() const override;
    WindowHandle MainWindow() const override;
    std::optional<Point> ClientOriginOnScreen() const override;
    std::optional<Point> ClientPointFromScreen(Point screenPoint) const override;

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
    void RequestClose() override;

    // DialogHost
    void RunOptionsDialog(OptionsModel& model) override;
    void RunAboutBox() override;

  protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void OnCommand(int command);
    // The client area at the skin's size in pixels, the board display over the skin's felt.
    void FitClientToSkin();
    Size DeviceClientSize() const;
    // The client area this size in device pixels, whatever the frame and the menu bar take.
    void SetDeviceClientSize(Size wanted);
    void OnDpiChanged(int dpi, const RECT& suggested);
    void Shutdown();

    MainWindowSetup setup_;
    SystemWallClock clock_;
    Win32TimerHost timers_;
    Win32MessagePump pump_;
    Win32SoundPlayer sound_;
    Win32WebOpener web_;
    SupportServices support_;
    TrayIcon tray_;
    OrvexDisplay display_;
    HICON largeIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    CProgramOptions::Icons optionIcons_;
    bool sessionNotifications_ = false;
    // Last: made once the window exists, gone before the views it uses.
    std::unique_ptr<Assistant> assistant_;
};

}  // namespace tessaly
