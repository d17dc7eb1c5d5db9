// Tessaly.exe: the assistant's main window on a Windows desktop.

#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>
#include <objbase.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/program_start.h"
#include "platform/win32/win32_desktop.h"
#include "ui/win32/c_corvane_dlg.h"
#include "ui/win32/crash_dump.h"
#include "ui/win32/single_instance.h"

namespace tessaly {

// The application: one main dialog, run modally; the program ends when it closes.
class CCorvaneApp {
  public:
    int Run() {
        // A second start brings the running player forward instead of starting another.
        const SingleInstance instance;
        if (!instance.First()) {
            SingleInstance::HandOverToFirst(kHandOverPatienceMs);
            return 0;
        }
        // Apartment-threaded COM before anything asks the shell to open a page or a file
        // dialog: shell extensions that open them expect it on the thread that calls.
        const HRESULT com =
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // The slider and the visual styles of the manifest's common controls.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        // A refused override has no console to go to; the diagnostic log, and so a bug
        // report, has it.
        const ProgramStart program(RunningProgramPlaces());
        const std::filesystem::path& reports = program.Places().bugReportFolder;
        TellOfLastCrash(reports);
        CrashDumps::Install(reports);
        Win32Desktop desktop;
        CCorvaneDlg dialog({.desktop = desktop, .program = program});
        dialog.DoModal(nullptr);
        if (SUCCEEDED(com)) {
            CoUninitialize();
        }
        return 0;
    }

  private:
    static constexpr DWORD kHandOverPatienceMs = 5000;

    // Once, at the start after a crash: where its dump is, so that it reaches a bug report.
    // A message box, because the status line is the game's and is rewritten twice a second.
    static void TellOfLastCrash(const std::filesystem::path& reports) {
        const std::optional<std::filesystem::path> dump = CrashDumps::TakeLastCrash(reports);
        if (!dump) {
            return;
        }
        const std::wstring text =
            L"Tessaly stopped unexpectedly the last time it ran. A crash report was saved as\n\n" +
            dump->wstring() +
            L"\n\nPlease attach this file when you send a bug report (Help menu).";
        MessageBoxW(nullptr, text.c_str(), L"Tessaly", MB_OK | MB_ICONINFORMATION);
    }
};

}  // namespace tessaly

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    tessaly::CCorvaneApp app;
    return app.Run();
}
