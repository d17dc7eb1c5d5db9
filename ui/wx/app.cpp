// tessaly: the assistant's main window on an X11 desktop (wxWidgets on GTK 3).

#include <wx/app.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/program_start.h"
#include "platform/x11/x11_desktop.h"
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
        program_.emplace(RunningProgramPlaces(argv[0].utf8_string()));
        program_->PrintRefusals(stderr, "tessaly");
        // The skin and the board display draw with the user's pictures too.
        UseResourcePictures(program_->Pictures().pictures);
        auto window = new CCorvaneDlg({.desktop = *desktop_, .program = *program_});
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
    // Made once at start, for every window.
    std::optional<ProgramStart> program_;
};

}  // namespace tessaly

wxIMPLEMENT_APP(tessaly::CCorvaneApp);
