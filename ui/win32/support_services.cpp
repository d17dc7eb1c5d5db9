#include "ui/win32/support_services.h"

#include <shellapi.h>

#include "app/web_pages.h"
#include "platform/win32/win32_text.h"
#include "ui/win32/bug_report_window.h"
#include "ui/win32/win32_services.h"

namespace tessaly {

void SupportServices::HelpFile() {
    if (!helpPage_.empty()) {
        ShellExecuteW(nullptr, L"open", helpPage_.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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
    BugReportWindow window(contents_, bugReportFolder_);
    window.DoModal(owner_);
}

}  // namespace tessaly
