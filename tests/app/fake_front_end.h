#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/null_front_end.h"

namespace tessaly {

// A front end that keeps what it was told: the state a real window would show, plus a log of
// the calls in order for the tests where order matters.
class FakeFrontEnd : public NullFrontEnd {
  public:
    // SkinView
    void InvalidateArea(const Bounds& area) override {
        invalidatedAreas.push_back(area);
        Log("InvalidateArea");
    }
    void RedrawWindow() override {
        ++redraws;
        Log("RedrawWindow");
    }
    void SetButtonImages(ControlId button, const FaceImages& images) override {
        faces[button] = images;
        Log("SetButtonImages " + std::to_string(static_cast<int>(button)));
    }
    void EnableControl(ControlId control, bool on) override { enabled[control] = on; }

    // DisplayView
    void InvalidateDisplay() override { ++displayInvalidations; }

    // WindowPlacement
    Size WindowSize() const override { return windowSize; }
    void ResizeWindow(Size size) override {
        windowSize = size;
        Log("ResizeWindow " + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
    Bounds ControlBounds(ControlId control) const override { return controls.at(control); }
    void MoveControl(ControlId control, const Bounds& bounds) override {
        controls[control] = bounds;
        Log("MoveControl " + std::to_string(static_cast<int>(control)));
    }
    void ShowControl(ControlId control, bool on) override { shown[control] = on; }
    void SetControlCaption(ControlId control, std::string_view caption) override {
        captions[control] = caption;
    }
    void SetTopmost(bool topmost) override { Log(topmost ? "SetTopmost on" : "SetTopmost off"); }
    void BringToForeground() override { Log("BringToForeground"); }

    // TrayView
    void AddTrayIcon() override {
        trayIcon = true;
        Log("AddTrayIcon");
    }
    void RemoveTrayIcon() override {
        trayIcon = false;
        Log("RemoveTrayIcon");
    }
    void HideWindow() override {
        hidden = true;
        Log("HideWindow");
    }
    void RestoreWindow() override {
        hidden = false;
        Log("RestoreWindow");
    }
    void ShowTrayMenu() override { Log("ShowTrayMenu"); }
    void RequestClose() override { Log("RequestClose"); }

    // SoundPlayer
    void PlayOnce(const std::string& path) override {
        sounds.push_back(path);
        Log("PlayOnce " + path);
    }

    // WebOpener
    void OpenWebPage(WebPage page) override { pages.push_back(page); }

    // SupportLibrary
    void HelpFile() override { Log("HelpFile"); }
    void Forum() override { Log("Forum"); }
    void RequestAFeature() override { Log("RequestAFeature"); }
    void BugReport(std::string_view topic, WindowHandle browserWindow) override {
        Log("BugReport " + std::string(topic) + " " + std::to_string(browserWindow));
        if (onBugReport) {
            onBugReport();
        }
    }

    // DialogHost
    void RunOptionsDialog(OptionsModel& model) override {
        Log("RunOptionsDialog");
        if (onOptionsDialog) {
            onOptionsDialog(model);
        }
    }
    void RunAboutBox() override { Log("RunAboutBox"); }

    void Log(std::string entry) { log.push_back(std::move(entry)); }

    std::vector<std::string> log;
    std::vector<Bounds> invalidatedAreas;
    int redraws = 0;
    int displayInvalidations = 0;
    std::map<ControlId, FaceImages> faces;
    std::map<ControlId, bool> enabled;
    std::map<ControlId, bool> shown;
    std::map<ControlId, std::string> captions;
    std::map<ControlId, Bounds> controls;
    Size windowSize{235, 380};
    bool trayIcon = false;
    bool hidden = false;
    std::vector<std::string> sounds;
    std::vector<WebPage> pages;
    std::function<void()> onBugReport;
    std::function<void(OptionsModel&)> onOptionsDialog;
};

}  // namespace tessaly
