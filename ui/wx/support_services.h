#pragma once

#include <wx/window.h>

#include <functional>
#include <string>

#include "app/support_library.h"
#include "ui/bug_report_writer.h"

namespace tessaly {

// The maker's support services, done by the program itself and without a network: the
// instructions are a page shipped with the program, the website and feature requests open the
// maker's pages, and a bug report is saved as a folder on this machine.
class SupportServices : public SupportLibrary {
  public:
    // What a bug report takes from the running program, read when the report is saved.
    using ContentsSource = std::function<BugReportContents()>;

    SupportServices(std::string programFolder, ContentsSource contents)
        : programFolder_(std::move(programFolder)), contents_(std::move(contents)) {}

    void SetParent(wxWindow* parent) { parent_ = parent; }

    void HelpFile() override;
    void Forum() override;
    void RequestAFeature() override;
    // A dialog of X11 class "libBRDlg" titled "Send Bug Report" where the user describes the
    // problem; returns when it is closed.
    void BugReport(std::string_view topic, WindowHandle browserWindow) override;

    // The shipped instructions page: beside the executable in a build, under share/ when
    // installed. Empty when neither exists.
    std::string InstructionsPage() const;

  private:
    std::string programFolder_;
    ContentsSource contents_;
    wxWindow* parent_ = nullptr;
};

}  // namespace tessaly
