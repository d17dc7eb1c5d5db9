#include "ui/settings_location.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>
#include <system_error>

#include "config/config.h"

namespace tessaly {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::filesystem::path UserConfigFolder(const SettingsEnvironment& environment) {
    const std::filesystem::path base =
        XdgBaseFolder(environment.xdgConfigHome, environment.home, ".config");
    return base.empty() ? base : base / "tessaly";
}

}  // namespace

std::filesystem::path XdgBaseFolder(const std::string& variable, const std::string& home,
                                    const std::filesystem::path& homeRelative) {
    if (!variable.empty() && std::filesystem::path(variable).is_absolute()) {
        return variable;
    }
    if (!home.empty()) {
        return std::filesystem::path(home) / homeRelative;
    }
    return {};
}

SettingsEnvironment SettingsEnvironmentFromProcess() {
    return {.xdgConfigHome = Variable("XDG_CONFIG_HOME"), .home = Variable("HOME")};
}

bool FolderIsWritable(const std::filesystem::path& folder) {
    std::error_code error;
#ifdef _WIN32
    // Windows paths are wide; 2 asks for write access (folders are always searchable there).
    return std::filesystem::is_directory(folder, error) && ::_waccess(folder.c_str(), 2) == 0;
#else
    return std::filesystem::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

std::string SettingsAnchorPath(const std::filesystem::path& executable,
                               const SettingsEnvironment& environment) {
    const std::filesystem::path programFolder = executable.parent_path();
    std::error_code error;
    if (std::filesystem::exists(programFolder / CConfig::kFileName, error) ||
        FolderIsWritable(programFolder)) {
        return executable.string();
    }
    const std::filesystem::path userFolder = UserConfigFolder(environment);
    if (userFolder.empty()) {
        return executable.string();
    }
    // Made now so that the first OK of the options dialog can write the file; if it cannot be
    // made, writes fail silently as they would beside the executable.
    std::filesystem::create_directories(userFolder, error);
    return (userFolder / executable.filename()).string();
}

}  // namespace tessaly
