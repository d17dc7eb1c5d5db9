#pragma once

#include <map>
#include <optional>

#include "app/null_front_end.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {

// The main window of an assistant that runs without a toolkit on the fake desktop: a window of
// the desktop with an AutoPlay button in it, so the desktop's stacking, foreground and "window
// under the cursor" treat it as the real one. It keeps what it is told and draws nothing;
// dialogs close unanswered, web pages and support calls go nowhere.
class HeadlessFrontEnd : public NullFrontEnd {
  public:
    // The frame around the client area: sides and bottom, and the caption.
    static constexpr int kFrame = 4;
    static constexpr int kCaption = 26;

    HeadlessFrontEnd(FakeDesktop& desktop, Point topLeft);

    // Where a press on a button lands: its centre, in screen pixels.
    Point ButtonPoint(ControlId button) const;
    bool ControlEnabled(ControlId control) const;

    // MainWindowHost
    Size ClientSize() const override;
    WindowHandle MainWindow() const override { return mainWindow_; }
    std::optional<Point> ClientOriginOnScreen() const override;

    // SkinView
    void SetButtonImages(ControlId button, const FaceImages& images) override {
        faces_[button] = images;
    }
    void EnableControl(ControlId control, bool enabled) override { enabled_[control] = enabled; }

    // WindowPlacement
    // A moved control's bounds follow (NullFrontEnd keeps them), but the AutoPlay button's
    // window stays where start-up put it, which is where it is while the window is expanded.
    Size WindowSize() const override;
    void ResizeWindow(Size size) override;
    void BringToForeground() override { desktop_.SetForegroundWindow(mainWindow_); }

    // TrayView
    void HideWindow() override { desktop_.SetVisible(mainWindow_, false); }
    void RestoreWindow() override { desktop_.SetVisible(mainWindow_, true); }

    // DialogHost
    void RunOptionsDialog(OptionsModel& model) override { model.Cancel(); }

  private:
    FakeDesktop& desktop_;
    WindowHandle mainWindow_ = kNoWindow;
    WindowHandle autoPlayButton_ = kNoWindow;
    std::map<ControlId, FaceImages> faces_;
    std::map<ControlId, bool> enabled_;
};

}  // namespace tessaly
