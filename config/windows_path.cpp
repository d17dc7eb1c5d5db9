#include "config/windows_path.h"

namespace tessaly {

WindowsPathParts SplitWindowsPath(std::string_view path) {
    WindowsPathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const std::size_t lastSeparator = path.find_last_of("\\/");
    if (lastSeparator != std::string_view::npos) {
        parts.directory = path.substr(0, lastSeparator + 1);
        path.remove_prefix(lastSeparator + 1);
    }
    const std::size_t dot = path.rfind('.');
    parts.fileName = path.substr(0, dot);
    if (dot != std::string_view::npos) {
        parts.extension = path.substr(dot);
    }
    return parts;
}

std::string JoinWindowsPath(const WindowsPathParts& parts) {
    std::string path = parts.drive;
    if (!parts.directory.empty()) {
        path += parts.directory;
        if (path.back() != '\\' && path.back() != '/') {
            path += '\\';
        }
    }
    path += parts.fileName;
    if (!parts.extension.empty()) {
        if (parts.extension.front() != '.') {
            path += '.';
        }
        path += parts.extension;
    }
    return path;
}

}  // namespace tessaly
