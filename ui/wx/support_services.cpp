#include "ui/wx/support_services.h"

#include "app/web_pages.h"
#include "ui/wx/bug_report_dialog.h"
#include "ui/wx/wx_services.h"

namespace tessaly {

void SupportServices::HelpFile() {
    OpenInBrowser(helpPage_.empty() ? std::string(PageAddress(WebPage::MakerWebsite))
                                    : "file://" + helpPage_.string());
}

void SupportServices::Forum() {
    OpenInBrowser(std::string(PageAddress(WebPage::MakerWebsite)));
}

void SupportServices::RequestAFeature() {
    OpenInBrowser(std::string(PageAddress(WebPage::MakerContact)));
}

void SupportServices::BugReport(std::string_view, WindowHandle) {
    BugReportDialog dialog(parent_, contents_, bugReportFolder_);
    dialog.ShowModal();
}

}  // namespace tessaly
