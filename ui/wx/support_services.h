#pragma once

#include <wx/window.h>

#include <filesystem>
#include <functional>

#include "app/program_places.h"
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

    SupportServices(const ProgramPlaces& places, ContentsSource contents)
        : helpPage_(places.helpPage),
          bugReportFolder_(places.bugReportFolder),
          contents_(std::move(contents)) {}

    void SetParent(wxWindow* parent) { parent_ = parent; }

    void HelpFile() override;
    void Forum() override;
    void RequestAFeature() override;
    // A dialog of X11 class "libBRDlg" titled "Send Bug Report" where the user describes the
    // problem; returns when it is closed.
    void BugReport(std::string_view topic, WindowHandle browserWindow) override;

  private:
    std::filesystem::path helpPage_;  // empty when none is shipped
    std::filesystem::path bugReportFolder_;
    ContentsSource contents_;
    wxWindow* parent_ = nullptr;
};

}  // namespace tessaly
