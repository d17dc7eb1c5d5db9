#pragma once

#include <wx/dialog.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "ui/bug_report_writer.h"

class wxStaticText;
class wxTextCtrl;
class wxButton;

namespace tessaly {

// "Send Bug Report": the user describes the problem and saves; the report folder's place is
// then shown in the dialog itself. Its X11 class is "libBRDlg" while it is shown, which the
// main window's monitor looks for so that the game stays as the user wants to report it.
class BugReportDialog : public wxDialog {
  public:
    static constexpr const char* kTitle = "Send Bug Report";
    static constexpr const char* kWindowClass = "libBRDlg";

    BugReportDialog(wxWindow* parent, std::function<BugReportContents()> contents,
                    std::filesystem::path parentFolder);

    // Saves the report now, as the Save button does; the folder, or nothing on failure.
    std::optional<std::filesystem::path> Save();
    wxTextCtrl* Description() const { return description_; }

  private:
    std::function<BugReportContents()> contents_;
    std::filesystem::path parentFolder_;
    wxTextCtrl* description_ = nullptr;
    wxStaticText* result_ = nullptr;
    wxButton* save_ = nullptr;
};

}  // namespace tessaly
