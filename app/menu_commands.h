#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/front_end.h"
#include "app/options_model.h"
#include "app/skin_layout.h"
#include "app/support_library.h"
#include "app/web_pages.h"
#include "base/geometry.h"
#include "config/program_settings.h"
#include "platform/desktop.h"

namespace tessaly {

// The commands of the main menu (129) and the tray menu (137).
enum class MenuCommand : int {
    ProgramOptions = 32771,
    RequestAFeature = 32772,
    About = 32774,
    Website = 32775,
    BugReport = 32777,
    Pogo = 32778,
    Instructions = 32781,
    Restore = 32789,
    TrayOptions = 32791,
    Exit = 57665,
};

// The status line after an OK whose options the settings file refused; the diagnostic log
// says which file.
inline constexpr std::string_view kOptionsNotSaved = "Options not saved";

// The mouse messages of the tray icon's callback, in the system's notation.
enum class TrayMouse : int {
    ContextMenu = 123,
    LeftDoubleClick = 515,
    RightButtonDown = 516,
};

// Runs the main window's modal dialogs.
class DialogHost {
  public:
    virtual ~DialogHost() = default;
    // Shows the options dialog on the model and returns when it has closed; the dialog calls
    // the model's Ok or Cancel.
    virtual void RunOptionsDialog(OptionsModel& model) = 0;
    virtual void RunAboutBox() = 0;
};

// What a bug report says about the game: the screen showing and where.
struct BugReportSubject {
    int layoutCode = 0;  // 0: no game located
    Point origin{0, 0};
    WindowHandle browserWindow = kNoWindow;
};

// Everything the commands act on.
struct MenuContext {
    SkinLayout& skin;
    WindowPlacement& placement;
    TrayView& tray;
    DialogHost& dialogs;
    WebOpener& web;
    SupportLibrary& support;
    ProgramSettings& settings;
    std::filesystem::path settingsFile;
    // From the game-screen reader.
    std::function<BugReportSubject()> bugReportSubject;
    // Tells the solver to treat its next board as new once.
    std::function<void()> settingsChanged;
};

// What each menu and tray command does. User-interface thread only.
class MenuCommands {
  public:
    explicit MenuCommands(MenuContext context);
    virtual ~MenuCommands() = default;
    MenuCommands(const MenuCommands&) = delete;
    MenuCommands& operator=(const MenuCommands&) = delete;

    // False for a command that is not a menu command.
    bool Execute(int command);

    // The tray icon's callback; only icon 1 is handled. The answer is always 0.
    int HandleTrayMessage(int iconId, int mouseMessage);

    // The options dialog; after OK the settings are reloaded and always-on-top re-applied.
    void ProgramOptions();
    // Shows where the game is in the statistics strip while the bug-report window is open.
    void SubmitBugReport();
    void Restore();
    // The minimized window goes into the tray (shortly after a minimize, when minimizing to
    // the tray is on).
    void HideToTray();
    // The main window's close request: the tray icon goes before the window.
    void OnClose();

  private:
    MenuContext context_;
};

}  // namespace tessaly
