#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The full path of the running executable; empty when it cannot be found. Where the system
// does not tell, an argv[0] given here stands in, made absolute.
std::string RunningExecutablePath(std::string_view argv0 = {});

// The executable's path up to, not including, its last separator ('\' or '/'); empty if none.
std::string GetProgramFolder(std::string_view executablePath);

enum class PathStyle {
    Windows,  // drive letters, '\' between folders
    Posix,    // one root, '/' between folders
};

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// The file name seen from the program folder. An absolute name (with a drive letter, or
// starting with '/' on POSIX) is returned unchanged; any other name, including one that starts
// with '\' on Windows, is placed under the folder.
std::string ResolveProgramPath(std::string_view folder, std::string_view name,
                               PathStyle style = kNativePathStyle);

}  // namespace tessaly
