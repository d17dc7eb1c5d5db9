#include "config/program_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "config/windows_path.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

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

std::string ResolveWindowsPath(std::string_view folder, std::string_view name) {
    const WindowsPathParts nameParts = SplitWindowsPath(name);
    if (!nameParts.drive.empty()) {
        return std::string(name);
    }
    const WindowsPathParts folderParts = SplitWindowsPath(NormalizeFolder(folder, '\\'));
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
    std::error_code error;
    const fs::path link = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return link.string();
    }
    if (argv0.empty()) {
        return {};
    }
    const fs::path absolute = fs::absolute(argv0, error);
    return error ? std::string{} : absolute.string();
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
