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

namespace tessaly {

// The front end of an assistant without a toolkit, and the base of every front end that serves
// only part of the interfaces (a headless host, a test's recorder): each call has an empty
// default that a subclass overrides where it needs more. It remembers the window size and the
// control places it is given, so start-up's layout rules work as with a window, and draws
// nothing. Dialogs close unanswered; web pages, sounds and support calls go nowhere. The
// AutoPlay button has no window, so no point on the screen is taken for it.
class NullFrontEnd : public MainWindowHost,
                     public SkinView,
                     public DisplayView,
                     public WindowPlacement,
                     public TrayView,
                     public SoundPlayer,
                     public WebOpener,
                     public SupportLibrary,
                     public DialogHost {
  public:
    NullFrontEnd();

    // The interfaces, all served by this object (and so by a subclass's overrides).
    FrontEnd Lend(TimerHost& timers, MessagePump& pump);

    // MainWindowHost
    void SetWindowIcons() override {}
    void AttachDisplay() override {}
    void LoadOptionIcons() override {}
    void RegisterMainWindow() override {}
    Size ClientSize() const override { return windowSize_; }
    int DensitySum() const override { return 192; }
    Size SkinBitmapSize() const override { return SkinLayout::kSkinSize; }
    WindowHandle MainWindow() const override { return kNoWindow; }
    std::optional<Point> ClientOriginOnScreen() const override { return std::nullopt; }

    // SkinView
    void InvalidateArea(const Bounds&) override {}
    void RedrawWindow() override {}
    void SetButtonImages(ControlId, const FaceImages&) override {}
    void EnableControl(ControlId, bool) override {}

    // DisplayView
    void InvalidateDisplay() override {}

    // WindowPlacement
    Size WindowSize() const override { return windowSize_; }
    void ResizeWindow(Size size) override { windowSize_ = size; }
    Bounds ControlBounds(ControlId control) const override;
    void MoveControl(ControlId control, const Bounds& bounds) override {
        controls_[control] = bounds;
    }
    void ShowControl(ControlId, bool) override {}
    void SetControlCaption(ControlId, std::string_view) override {}
    void SetTopmost(bool) override {}
    void BringToForeground() override {}

    // TrayView
    void AddTrayIcon() override {}
    void RemoveTrayIcon() override {}
    void HideWindow() override {}
    void RestoreWindow() override {}
    void ShowTrayMenu() override {}
    void RequestClose() override {}

    // SoundPlayer
    void PlayOnce(const std::string&) override {}

    // WebOpener
    void OpenWebPage(WebPage) override {}

    // SupportLibrary
    void HelpFile() override {}
    void Forum() override {}
    void RequestAFeature() override {}
    void BugReport(std::string_view, WindowHandle) override {}

    // DialogHost
    void RunOptionsDialog(OptionsModel&) override {}
    void RunAboutBox() override {}

  private:
    Size windowSize_;
    std::map<ControlId, Bounds> controls_;
};

}  // namespace tessaly
