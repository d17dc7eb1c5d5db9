#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly {

// Everything a bug report holds; nothing of it leaves the machine. The running program fills
// all but the description (Assistant::BugReport); the report window adds the user's words.
struct BugReportContents {
    std::string description;     // the user's own words
    std::string diagnosticLine;  // the screen the game showed and where, as the window shows it
    std::string stateString;     // the last state string read
    std::vector<std::string> recentEvents;  // the diagnostic log, oldest first
    std::filesystem::path settingsFile;     // copied when it exists
    Image lastFrame;                        // the last captured game frame; may be empty
};

}  // namespace tessaly
