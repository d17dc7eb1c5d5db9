#include "app/menu_commands.h"

#include <string>
#include <utility>

#include "config/config.h"
#include "config/program_settings.h"
#include "diagnostics/diagnostic_log.h"

namespace tessaly {

namespace {

constexpr int kTrayIconId = 1;

}  // namespace

MenuCommands::MenuCommands(MenuContext context) : context_(std::move(context)) {}

bool MenuCommands::Execute(int command) {
    switch (static_cast<MenuCommand>(command)) {
        case MenuCommand::ProgramOptions:
        case MenuCommand::TrayOptions:
            ProgramOptions();
            return true;
        case MenuCommand::RequestAFeature:
            context_.support.RequestAFeature();
            return true;
        case MenuCommand::Website:
            context_.support.Forum();
            return true;
        case MenuCommand::Instructions:
            context_.support.HelpFile();
            return true;
        case MenuCommand::BugReport:
            SubmitBugReport();
            return true;
        case MenuCommand::Pogo:
            context_.web.OpenWebPage(WebPage::GamePage);
            return true;
        case MenuCommand::About:
            context_.dialogs.RunAboutBox();
            return true;
        case MenuCommand::Restore:
            Restore();
            return true;
        case MenuCommand::Exit:
            context_.tray.RequestClose();
            return true;
    }
    return false;
}

int MenuCommands::HandleTrayMessage(int iconId, int mouseMessage) {
    if (iconId != kTrayIconId) {
        return 0;
    }
    switch (static_cast<TrayMouse>(mouseMessage)) {
        case TrayMouse::RightButtonDown:
        case TrayMouse::ContextMenu:
            // The menu of a window that is not in front would not close when clicked away.
            context_.placement.BringToForeground();
            context_.tray.ShowTrayMenu();
            break;
        case TrayMouse::LeftDoubleClick:
            Restore();
            context_.placement.BringToForeground();
            break;
    }
    return 0;
}

void MenuCommands::ProgramOptions() {
    OptionsModel model(context_.settings, CConfig::AtFile(context_.settingsFile));
    context_.dialogs.RunOptionsDialog(model);
    if (model.result() != OptionsModel::Result::Ok) {
        return;
    }
    context_.settingsChanged();
    if (model.Saved()) {
        context_.settings = LoadSettings(CConfig::AtFile(context_.settingsFile));
    } else {
        // The file kept its old values (held open elsewhere, or no longer writable): the user's
        // choices still hold for this run, and the user learns they were not kept.
        context_.settings = KeptToRules(model.Chosen());
        context_.skin.SetSlotText(SkinLayout::kStatusSlot, kOptionsNotSaved, true);
        Diagnostics().Record(DiagnosticEvent::SettingsNotSaved, {SaveRetry{}.attempts},
                             context_.settingsFile.filename().string());
    }
    context_.placement.SetTopmost(context_.settings.AlwaysOnTop);
}

void MenuCommands::SubmitBugReport() {
    const BugReportSubject subject = context_.bugReportSubject();
    if (subject.layoutCode != 0) {
        context_.skin.SetSlotText(SkinLayout::kScreenInfoSlot,
                                  "Screen: " + std::to_string(subject.layoutCode) + ":" +
                                      std::to_string(subject.origin.x) + "," +
                                      std::to_string(subject.origin.y),
                                  true);
    }
    context_.support.BugReport(SupportLibrary::kBugReportTopic, subject.browserWindow);
    context_.skin.SetSlotText(SkinLayout::kScreenInfoSlot, " ", true);
}

void MenuCommands::Restore() {
    context_.tray.RestoreWindow();
    context_.tray.RemoveTrayIcon();
}

void MenuCommands::HideToTray() {
    context_.tray.HideWindow();
    context_.tray.AddTrayIcon();
}

void MenuCommands::OnClose() {
    context_.tray.RemoveTrayIcon();
}

}  // namespace tessaly
