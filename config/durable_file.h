#pragma once

#include <filesystem>
#include <string_view>

namespace tessaly {

// The two questions about a settings file that only the system can answer. They live apart
// from the rest of the settings code because they need the C runtime's file calls, which the
// standard library does not offer.

// Creates (or truncates) the file, writes the content and flushes it to the disk before
// returning true, so a rename that follows can never expose an empty or partial file after a
// power cut. False on any failure; a partly written file may then be left for the caller to
// remove.
bool WriteFileDurably(const std::filesystem::path& file, std::string_view content);

// Makes a rename in the folder survive a power cut as well. Best effort: false when the
// system cannot flush a folder (Windows has no such call; its renames are journalled).
bool FlushFolder(const std::filesystem::path& folder);

// Whether the system lets this process write the existing file: its permissions as they
// apply to this user, a read-only mount, an access list. The permission bits alone cannot
// tell, since they say nothing of who owns the file.
bool SystemAllowsWriting(const std::filesystem::path& file);

// Whether this process can make a new file in the folder, found by making one (under a name no
// file holds, so nothing is ever overwritten) and removing it again. Neither system's permission
// bits tell the whole truth: Windows' access check cannot see a folder's access list, and a
// read-only mount or a full disk shows in no bit. False for a folder that does not exist.
bool CanCreateFileIn(const std::filesystem::path& folder);

}  // namespace tessaly
