#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/bug_report_contents.h"

namespace tessaly {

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
