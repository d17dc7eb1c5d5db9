// tessaly: the assistant's main window on an X11 desktop (wxWidgets on GTK 3).

#include <unistd.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/browser_launcher.h"
#include "app/program_start.h"
#include "app/session_kind.h"
#include "platform/switchable_desktop.h"
#include "platform/x11/dbus_screen_lock.h"
#include "platform/x11/linux_launch.h"
#include "platform/x11/loopback_page_server.h"
#include "platform/x11/x11_desktop.h"
#include "ui/wx/c_corvane_dlg.h"
#include "ui/wx/input_seat.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : std::string();
}

// GNOME's and KDE's lockers say so over the session bus, not through the X screen saver.
void FollowSessionLock(X11Desktop& desktop) {
    if (const std::optional<std::string> bus = SessionBusAddressOfProcess()) {
        desktop.FollowLockOverDBus(DBusScreenLock::Connect(*bus));
    }
}

}  // namespace

// The application: one main window; the program ends when it closes.
class CCorvaneApp : public wxApp {
  public:
    bool Initialize(int& argumentCount, wxChar** arguments) override {
        session_ = ClassifySession(ReadSessionVariables());
        // The program's windows are X windows wherever an X server answers, as its desktop
        // expects (GTK prefers a Wayland compositor). Without one, GTK may still open the
        // compositor directly, which is enough to say so in a dialog.
        // Xwayland reads the screen as a whole as black (or not at all): there each window is
        // read on its own.
        sessionDesktop_ = X11Desktop::Connect(
            nullptr, X11Desktop::CaptureMethod::SharedMemoryIfAvailable,
            session_ == SessionKind::Wayland ? X11Desktop::ScreenSource::EachWindow
                                             : X11Desktop::ScreenSource::RootWhereReadable);
        if (sessionDesktop_) {
            setenv("GDK_BACKEND", "x11", 0);
            FollowSessionLock(*sessionDesktop_);
        }
        if (!wxApp::Initialize(argumentCount, arguments)) {
            std::fprintf(stderr, "tessaly: %s\n",
                         NoXServerExplanation(session_, Variable("DISPLAY")).c_str());
            return false;
        }
        return true;
    }

    bool OnInit() override {
        if (!sessionDesktop_) {
            const std::string text = NoXServerExplanation(session_, Variable("DISPLAY"));
            std::fprintf(stderr, "tessaly: %s\n", text.c_str());
            // Without a seat no one could answer the dialog, and GTK would crash showing it.
            if (DisplayHasInputSeat()) {
                wxMessageBox(wxString::FromUTF8(text), "Tessaly", wxOK | wxICON_ERROR);
            }
            return false;
        }
        desktop_.emplace(*sessionDesktop_);
        program_.emplace(RunningProgramPlaces(argv[0].utf8_string()));
        program_->PrintRefusals(stderr, "tessaly");
        // The skin and the board display draw with the user's pictures too.
        UseResourcePictures(program_->Pictures().pictures);
        const bool wayland = session_ == SessionKind::Wayland;
        launcher_.emplace(BrowserLauncherSetup{
            .services = launchServices_,
            .profile = BrowserProfileFolder(Variable("XDG_CACHE_HOME"), Variable("HOME"))
                           .value_or(std::filesystem::path()),
            .nested = wayland,
            .runningAsRoot = geteuid() == 0,
            .nestedDisplayInUse = [this](const std::string& name) { UseNestedDisplay(name); }});
        MainWindowSetup setup{.desktop = *desktop_,
                              .program = *program_,
                              .openInOwnBrowser = [this](std::string_view address) {
                                  return launcher_->Open(address);
                              }};
        if (wayland) {
            setup.browsersMayBeHidden = [this] {
                return &desktop_->Current() == sessionDesktop_.get();
            };
        }
        auto window = new CCorvaneDlg(std::move(setup));
        SetTopWindow(window);
        window->Show();
        window->Start();
        return true;
    }

    int OnExit() override {
        // The windows are gone by now; the desktops they used go last, the nested server (in
        // the launch services) after its connection.
        desktop_.reset();
        nestedDesktop_.reset();
        sessionDesktop_.reset();
        return wxApp::OnExit();
    }

  private:
    // The game's browser runs in the nested server: the program reads and plays there, until
    // the user closes the server's window, which ends the browser too. Then the program is
    // back on the session's display ("Browsers hidden (Wayland)"), and opening the game again
    // starts a new server. The lost connection stays open, answering nothing, until then.
    void UseNestedDisplay(const std::string& name) {
        std::unique_ptr<X11Desktop> nested = X11Desktop::Connect(name.c_str());
        if (!nested) {
            return;
        }
        desktop_->Use(*nested, [lost = nested.get()] { return lost->ServerLost(); });
        nestedDesktop_ = std::move(nested);
    }

    SessionKind session_ = SessionKind::None;
    // Declared before the desktops, so it ends (with the nested server) after them.
    LinuxLaunchServices launchServices_;
    std::unique_ptr<X11Desktop> sessionDesktop_;
    std::unique_ptr<X11Desktop> nestedDesktop_;
    std::optional<SwitchableDesktop> desktop_;
    std::optional<BrowserLauncher> launcher_;
    std::unique_ptr<LoopbackPageServer> pageServer_;
    // Made once at start, for every window.
    std::optional<ProgramStart> program_;
};

}  // namespace tessaly

wxIMPLEMENT_APP(tessaly::CCorvaneApp);
