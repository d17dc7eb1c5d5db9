#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

#include "app/program_places.h"
#include "app/support_library.h"
#include "ui/bug_report_writer.h"

namespace tessaly {

// The maker's support services, done by the program itself and without a network: the
// instructions are a page shipped beside the program, the website and feature requests open
// the maker's pages, and a bug report is saved as a folder on this machine.
class SupportServices : public SupportLibrary {
  public:
    using ContentsSource = std::function<BugReportContents()>;

    SupportServices(const ProgramPlaces& places, ContentsSource contents)
        : helpPage_(places.helpPage),
          bugReportFolder_(places.bugReportFolder),
          contents_(std::move(contents)) {}

    void SetOwner(HWND owner) { owner_ = owner; }

    void HelpFile() override;
    void Forum() override;
    void RequestAFeature() override;
    // The "Send Bug Report" window (class "libBRDlg"); returns when it is closed.
    void BugReport(std::string_view topic, WindowHandle browserWindow) override;

  private:
    std::filesystem::path helpPage_;  // empty when none is shipped
    std::filesystem::path bugReportFolder_;
    ContentsSource contents_;
    HWND owner_ = nullptr;
};

}  // namespace tessaly
