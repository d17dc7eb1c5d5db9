#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"

namespace tessaly {

// Everything a bug report holds; nothing of it leaves the machine.
struct BugReportContents {
    std::string description;     // the user's own words
    std::string diagnosticLine;  // the screen the game showed and where, as the window shows it
    std::string stateString;     // the last state string read
    std::vector<std::string> recentEvents;  // the diagnostic log, oldest first
    std::filesystem::path settingsFile;     // copied when it exists
    Image lastFrame;                        // the last captured game frame; may be empty
};

// A new folder for one report under `parent`, named by the local time; a second report in the
// same second gets a numbered name. Nothing when the folder cannot be made.
std::optional<std::filesystem::path> MakeReportFolder(const std::filesystem::path& parent);

// Writes description.txt, diagnostic.txt, events.txt (the recent events), a copy of the settings
// file, frame.bmp and inspection.json (what the screen reader makes of the frame) into the folder.
// False, with `error` saying what failed, when any file could not be written; files already written
// stay.
bool WriteBugReport(const std::filesystem::path& folder, const BugReportContents& contents,
                    std::string& error);

}  // namespace tessaly
