#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/support_library.h"
#include "ui/bug_report_writer.h"

namespace tessaly {

// The maker's support services, done by the program itself and without a network: the
// instructions are a page shipped beside the program, the website and feature requests open
// the maker's pages, and a bug report is saved as a folder on this machine.
class SupportServices : public SupportLibrary {
  public:
    using ContentsSource = std::function<BugReportContents()>;

    SupportServices(std::filesystem::path programFolder, ContentsSource contents)
        : programFolder_(std::move(programFolder)), contents_(std::move(contents)) {}

    void SetOwner(HWND owner) { owner_ = owner; }

    void HelpFile() override;
    void Forum() override;
    void RequestAFeature() override;
    // The "Send Bug Report" window (class "libBRDlg"); returns when it is closed.
    void BugReport(std::string_view topic, WindowHandle browserWindow) override;

  private:
    std::filesystem::path programFolder_;
    ContentsSource contents_;
    HWND owner_ = nullptr;
};

}  // namespace tessaly
