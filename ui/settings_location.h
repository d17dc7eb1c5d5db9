#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

// Where the settings file is read and written. The program keeps it beside its executable; an
// installed program's folder is not writable by its user, so then the user's configuration
// folder ($XDG_CONFIG_HOME/tessaly, or ~/.config/tessaly) holds it instead. A file that already
// exists beside the executable always wins, so a copy run from its build or unpacked folder
// behaves as before.
struct SettingsEnvironment {
    std::string xdgConfigHome;  // empty when unset
    std::string home;           // empty when unset
};

SettingsEnvironment SettingsEnvironmentFromProcess();

// The folder an XDG base-directory variable names, or `homeRelative` under `home` when the
// variable is unset or relative (XDG's rules say a relative value is to be ignored); empty when
// neither is known.
std::filesystem::path XdgBaseFolder(const std::string& variable, const std::string& home,
                                    const std::filesystem::path& homeRelative);

// A path whose folder is where the settings file lives and whose file name stands for the
// program, in the form the settings code takes an executable's path. Falls back to the
// executable itself when no user folder is known.
std::string SettingsAnchorPath(const std::filesystem::path& executable,
                               const SettingsEnvironment& environment);

// Whether a new file can be made in the folder (it exists and is writable by this user).
bool FolderIsWritable(const std::filesystem::path& folder);

}  // namespace tessaly
