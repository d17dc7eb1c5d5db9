#include "ui/win32/support_services.h"

#include <shellapi.h>

#include "app/web_pages.h"
#include "ui/win32/bug_report_window.h"
#include "ui/win32/win32_services.h"
#include "ui/win32/win32_text.h"

namespace tessaly {

void SupportServices::HelpFile() {
    const std::filesystem::path page = programFolder_ / L"instructions.html";
    std::error_code error;
    if (std::filesystem::exists(page, error)) {
        ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    } else {
        ShellOpen(std::string(PageAddress(WebPage::MakerWebsite)));
    }
}

void SupportServices::Forum() {
    ShellOpen(std::string(PageAddress(WebPage::MakerWebsite)));
}

void SupportServices::RequestAFeature() {
    ShellOpen(std::string(PageAddress(WebPage::MakerContact)));
}

void SupportServices::BugReport(std::string_view, WindowHandle) {
    BugReportWindow window(contents_, WindowsBugReportFolder(programFolder_));
    window.DoModal(owner_);
}

}  // namespace tessaly
