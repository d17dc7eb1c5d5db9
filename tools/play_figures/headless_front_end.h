#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/assistant.h"
#include "app/front_end.h"
#include "app/menu_commands.h"
#include "app/support_library.h"
#include "app/web_pages.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {

// The main window of an assistant that runs without a toolkit on the fake desktop: a window of
// the desktop with an AutoPlay button in it, so the desktop's stacking, foreground and "window
// under the cursor" treat it as the real one. It keeps what it is told and draws nothing;
// dialogs close unanswered, web pages and support calls go nowhere.
class HeadlessFrontEnd : public MainWindowHost,
                         public SkinView,
                         public DisplayView,
                         public WindowPlacement,
                         public TrayView,
                         public SoundPlayer,
                         public WebOpener,
                         public SupportLibrary,
                         public DialogHost {
  public:
    // The frame around the client area: sides and bottom, and the caption.
    static constexpr int kFrame = 4;
    static constexpr int kCaption = 26;

    HeadlessFrontEnd(FakeDesktop& desktop, Point topLeft);

    FrontEnd Lend(TimerHost& timers, MessagePump& pump);

    // Where a press on a button lands: its centre, in screen pixels.
    Point ButtonPoint(ControlId button) const;
    bool ControlEnabled(ControlId control) const;

    // MainWindowHost
    void SetWindowIcons() override {}
    void AttachDisplay() override {}
    void LoadOptionIcons() override {}
    void RegisterMainWindow() override {}
    Size ClientSize() const override;
    int DensitySum() const override { return 192; }
    Size SkinBitmapSize() const override { return SkinLayout::kSkinSize; }
    WindowHandle MainWindow() const override { return mainWindow_; }
    std::optional<Point> ClientOriginOnScreen() const override;

    // SkinView
    void InvalidateArea(const Bounds&) override {}
    void RedrawWindow() override {}
    void SetButtonImages(ControlId button, const FaceImages& images) override {
        faces_[button] = images;
    }
    void EnableControl(ControlId control, bool enabled) override { enabled_[control] = enabled; }

    // DisplayView
    void InvalidateDisplay() override {}

    // WindowPlacement
    Size WindowSize() const override;
    void ResizeWindow(Size size) override;
    Bounds ControlBounds(ControlId control) const override;
    void MoveControl(ControlId control, const Bounds& bounds) override;
    void ShowControl(ControlId, bool) override {}
    void SetControlCaption(ControlId, std::string_view) override {}
    void SetTopmost(bool) override {}
    void BringToForeground() override { desktop_.SetForegroundWindow(mainWindow_); }

    // TrayView
    void AddTrayIcon() override {}
    void RemoveTrayIcon() override {}
    void HideWindow() override { desktop_.SetVisible(mainWindow_, false); }
    void RestoreWindow() override { desktop_.SetVisible(mainWindow_, true); }
    void ShowTrayMenu() override {}
    void RequestClose() override {}

    // SoundPlayer, WebOpener, SupportLibrary
    void PlayOnce(const std::string&) override {}
    void OpenWebPage(WebPage) override {}
    void HelpFile() override {}
    void Forum() override {}
    void RequestAFeature() override {}
    void BugReport(std::string_view, WindowHandle) override {}

    // DialogHost
    void RunOptionsDialog(OptionsModel& model) override { model.Cancel(); }
    void RunAboutBox() override {}

  private:
    FakeDesktop& desktop_;
    WindowHandle mainWindow_ = kNoWindow;
    WindowHandle autoPlayButton_ = kNoWindow;
    std::map<ControlId, Bounds> controls_;
    std::map<ControlId, FaceImages> faces_;
    std::map<ControlId, bool> enabled_;
};

}  // namespace tessaly
