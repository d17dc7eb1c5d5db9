#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Gives the file the new content without ever leaving it half written: the content goes to a
// temporary file in the same folder, which is then renamed over the old file. A read-only
// file, a missing folder or any failure on the way leaves the old file as it was, removes the
// temporary file and returns false.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace tessaly
