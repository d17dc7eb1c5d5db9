// Tessaly.exe: the assistant's main window on a Windows desktop.

#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include "platform/win32/win32_desktop.h"
#include "ui/win32/c_corvane_dlg.h"
#include "ui/win32/win32_services.h"

namespace tessaly {

// The application: one main dialog, run modally; the program ends when it closes.
class CCorvaneApp {
  public:
    int Run() {
        // The slider and the visual styles of the manifest's common controls.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        Win32Desktop desktop;
        CCorvaneDlg dialog({.desktop = desktop, .executablePath = ExecutablePath()});
        dialog.DoModal(nullptr);
        return 0;
    }
};

}  // namespace tessaly

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    tessaly::CCorvaneApp app;
    return app.Run();
}
