#include "config/program_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "config/utf8_path.h"
#include "config/windows_path.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace tessaly {

namespace fs = std::filesystem;

namespace {

bool IsWindowsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A network name ("\\server\share\...") or a name of the system's own namespace
// ("\\?\C:\..."): two separators in front, which are part of the name and not a doubled one.
bool HasDoubleSeparatorPrefix(std::string_view path) {
    return path.size() >= 2 && IsWindowsSeparator(path[0]) && IsWindowsSeparator(path[1]);
}

// All separators of the folder in one kind, exactly one at the end, never two in a row.
std::string NormalizeFolder(std::string_view folder, char separator) {
    const char other = separator == '\\' ? '/' : '\\';
    std::string normalized(folder);
    std::replace(normalized.begin(), normalized.end(), other, separator);
    normalized += separator;
    const auto doubled =
        std::unique(normalized.begin(), normalized.end(),
                    [separator](char a, char b) { return a == separator && b == a; });
    normalized.erase(doubled, normalized.end());
    return normalized;
}

// As above, except that a leading pair of a network folder stays: made single, it would name a
// folder on the current drive.
std::string NormalizeWindowsFolder(std::string_view folder) {
    if (!HasDoubleSeparatorPrefix(folder)) {
        return NormalizeFolder(folder, '\\');
    }
    folder.remove_prefix(2);
    while (!folder.empty() && IsWindowsSeparator(folder.front())) {
        folder.remove_prefix(1);
    }
    return "\\\\" + NormalizeFolder(folder, '\\');
}

std::string ResolveWindowsPath(std::string_view folder, std::string_view name) {
    const WindowsPathParts nameParts = SplitWindowsPath(name);
    // A network name is as absolute as one with a drive letter.
    if (!nameParts.drive.empty() || HasDoubleSeparatorPrefix(name)) {
        return std::string(name);
    }
    const WindowsPathParts folderParts = SplitWindowsPath(NormalizeWindowsFolder(folder));
    // The name's own directory is taken as it is, separators and all.
    return JoinWindowsPath({folderParts.drive, folderParts.directory + nameParts.directory,
                            nameParts.fileName, nameParts.extension});
}

std::string ResolvePosixPath(std::string_view folder, std::string_view name) {
    if (name.starts_with('/')) {
        return std::string(name);
    }
    return NormalizeFolder(folder, '/') + std::string(name);
}

}  // namespace

std::string RunningExecutablePath(std::string_view argv0) {
#ifdef _WIN32
    // The system knows the module's full path; argv[0] is only what the user typed. The buffer
    // grows until the path fits: the call cuts a longer one without saying so except through
    // the returned length.
    std::wstring buffer(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            break;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return Utf8FromPath(fs::path(buffer));
        }
        if (buffer.size() >= 32768) {
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
#endif
    std::error_code error;
    const fs::path link = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return Utf8FromPath(link);
    }
    if (argv0.empty()) {
        return {};
    }
    const fs::path absolute = fs::absolute(PathFromUtf8(argv0), error);
    return error ? std::string{} : Utf8FromPath(absolute);
}

std::string GetProgramFolder(std::string_view executablePath) {
    const std::size_t separator = executablePath.find_last_of("\\/");
    return separator == std::string_view::npos ? std::string{}
                                               : std::string(executablePath.substr(0, separator));
}

std::string ResolveProgramPath(std::string_view folder, std::string_view name, PathStyle style) {
    return style == PathStyle::Windows ? ResolveWindowsPath(folder, name)
                                       : ResolvePosixPath(folder, name);
}

}  // namespace tessaly
