#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// A path cut the way the Windows runtime splits one: nothing is trimmed or normalised, so
// joining the parts again gives the path back.
struct WindowsPathParts {
    std::string drive;      // "C:" when the second character is ':'
    std::string directory;  // after the drive, up to and including the last '\' or '/'
    std::string fileName;   // the rest before its last '.'
    std::string extension;  // from that '.' on

    friend bool operator==(const WindowsPathParts&, const WindowsPathParts&) = default;
};

WindowsPathParts SplitWindowsPath(std::string_view path);

// Empty parts are skipped; a directory without a final separator gets '\', an extension
// without a leading '.' gets one.
std::string JoinWindowsPath(const WindowsPathParts& parts);

}  // namespace tessaly
