#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace tessaly {

// The maker's support services reached from the Help and Options menus. Every call returns
// when its work is done and reports nothing.
class SupportLibrary {
  public:
    static constexpr std::string_view kBugReportTopic = "hlpmenu";
    // The bug-report window, which the monitor looks for to leave the game alone meanwhile.
    static constexpr std::string_view kBugReportWindowClass = "libBRDlg";
    static constexpr std::string_view kBugReportWindowTitle = "Send Bug Report";

    virtual ~SupportLibrary() = default;
    virtual void HelpFile() = 0;
    virtual void Forum() = 0;
    virtual void RequestAFeature() = 0;
    // Shows the bug-report window for the topic, about the browser window (kNoWindow when none
    // is known), and returns when the user has finished with it.
    virtual void BugReport(std::string_view topic, WindowHandle browserWindow) = 0;
};

}  // namespace tessaly
