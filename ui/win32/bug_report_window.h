#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "ui/bug_report_writer.h"
#include "ui/win32/c_dialog.h"

namespace tessaly {

// "Send Bug Report", a dialog of window class "libBRDlg": the user describes the problem and
// saves; the report folder's place is then shown in the dialog itself. The main window's
// monitor looks for the class and leaves the game alone while it is open.
class BugReportWindow : public CDialog {
  public:
    static constexpr int kTemplateId = 300;
    static constexpr int kDescription = 301;
    static constexpr int kResult = 302;
    static constexpr int kSave = 303;

    BugReportWindow(std::function<BugReportContents()> contents,
                    std::filesystem::path parentFolder);

    // Saves the report now, as the Save button does; the folder, or nothing on failure.
    std::optional<std::filesystem::path> Save();

    // Registers the dialog class the template names; once per process, before the first
    // opening.
    static void RegisterWindowClass();

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    std::function<BugReportContents()> contents_;
    std::filesystem::path parentFolder_;
};

}  // namespace tessaly
