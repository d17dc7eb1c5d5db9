#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The most a settings file may hold: far beyond any real one, small enough that a runaway or
// hostile file can neither stall the start nor exhaust the memory.
inline constexpr std::size_t kReadLimit = std::size_t{1} << 20;

// The whole content of a file; nothing when it is missing, cannot be read or holds more than
// `limit` bytes (little more than the limit is ever read, whatever the file's size).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t limit = kReadLimit);

// Gives the file the new content without ever leaving it half written: the content goes to a
// temporary file in the same folder, is flushed to the disk, and the temporary file is then
// renamed over the old file. A file marked read-only or one the system does not let this
// process write, a missing folder or any failure on the way leaves the old file as it was,
// removes the temporary file and returns false.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace tessaly
