// Tessaly.exe: the assistant's main window on a Windows desktop.

#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include "app/program_start.h"
#include "platform/win32/win32_desktop.h"
#include "ui/win32/c_corvane_dlg.h"

namespace tessaly {

// The application: one main dialog, run modally; the program ends when it closes.
class CCorvaneApp {
  public:
    int Run() {
        // The slider and the visual styles of the manifest's common controls.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        // A refused override has no console to go to; the diagnostic log, and so a bug
        // report, has it.
        const ProgramStart program(RunningProgramPlaces());
        Win32Desktop desktop;
        CCorvaneDlg dialog({.desktop = desktop, .program = program});
        dialog.DoModal(nullptr);
        return 0;
    }
};

}  // namespace tessaly

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    tessaly::CCorvaneApp app;
    return app.Run();
}
