// tessaly: the assistant's main window on an X11 desktop (wxWidgets on GTK 3).

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/program_path.h"
#include "overrides/picture_overrides.h"
#include "platform/x11/x11_desktop.h"
#include "ui/settings_location.h"
#include "ui/wx/c_corvane_dlg.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

// The application: one main window; the program ends when it closes.
class CCorvaneApp : public wxApp {
  public:
    bool OnInit() override {
        desktop_ = X11Desktop::Connect();
        if (!desktop_) {
            std::fprintf(stderr, "tessaly: cannot open the X display (DISPLAY is %s)\n",
                         std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "unset");
            return false;
        }
        const std::string executable = RunningExecutablePath(argv[0].utf8_string());
        const std::string settingsAnchor =
            SettingsAnchorPath(executable, SettingsEnvironmentFromProcess());
        pictures_ = LoadProgramPictures(OverrideFolder(settingsAnchor));
        for (const OverrideRefusal& refusal : pictures_.refusals) {
            std::fprintf(stderr, "tessaly: override refused: %s\n", refusal.Message().c_str());
        }
        UseResourcePictures(pictures_.pictures);
        auto window = new CCorvaneDlg({.desktop = *desktop_,
                                       .executablePath = executable,
                                       .settingsAnchorPath = settingsAnchor,
                                       .pictures = pictures_.pictures,
                                       .glyphTable = pictures_.glyphTable});
        SetTopWindow(window);
        window->Show();
        window->Start();
        return true;
    }

    int OnExit() override {
        // The windows are gone by now; the desktop they used goes last.
        desktop_.reset();
        return wxApp::OnExit();
    }

  private:
    std::unique_ptr<X11Desktop> desktop_;
    // Read once at start (the user's overrides over the built-in pictures), for every window.
    ProgramPictures pictures_;
};

}  // namespace tessaly

wxIMPLEMENT_APP(tessaly::CCorvaneApp);
