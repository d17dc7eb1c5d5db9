#include "ui/wx/support_services.h"

#include <cstdlib>
#include <filesystem>

#include "app/web_pages.h"
#include "ui/wx/bug_report_dialog.h"
#include "ui/wx/wx_services.h"

namespace tessaly {

std::string SupportServices::InstructionsPage() const {
    const std::filesystem::path folder(programFolder_);
    for (const std::filesystem::path& candidate :
         {folder / "instructions.html", folder / "../share/tessaly/instructions.html"}) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return std::filesystem::weakly_canonical(candidate, error).string();
        }
    }
    return {};
}

void SupportServices::HelpFile() {
    const std::string page = InstructionsPage();
    OpenInBrowser(page.empty() ? std::string(PageAddress(WebPage::MakerWebsite))
                               : "file://" + page);
}

void SupportServices::Forum() {
    OpenInBrowser(std::string(PageAddress(WebPage::MakerWebsite)));
}

void SupportServices::RequestAFeature() {
    OpenInBrowser(std::string(PageAddress(WebPage::MakerContact)));
}

void SupportServices::BugReport(std::string_view, WindowHandle) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    BugReportDialog dialog(
        parent_, contents_,
        BugReportParentFolder(data != nullptr ? data : "", home != nullptr ? home : ""));
    dialog.ShowModal();
}

}  // namespace tessaly
