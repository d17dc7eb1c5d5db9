#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

// Whose rules say where the program's files live. Either set can be followed on either system,
// so both are tested everywhere.
enum class PlaceRules {
    // The settings file beside the program when its folder is writable, else in
    // $XDG_CONFIG_HOME/tessaly (or ~/.config/tessaly); bug reports in
    // $XDG_DATA_HOME/tessaly/bug-reports (or ~/.local/share/...); the shipped pages beside the
    // program, or under ../share/tessaly when installed.
    Linux,
    // The settings file beside the program when its folder is writable, else in
    // %APPDATA%\Tessaly; bug reports in %LOCALAPPDATA%\Tessaly\bug-reports (or beside the
    // program); the help page beside the program.
    Windows,
};

#ifdef _WIN32
inline constexpr PlaceRules kNativePlaceRules = PlaceRules::Windows;
#else
inline constexpr PlaceRules kNativePlaceRules = PlaceRules::Linux;
#endif

// What the rules ask of the system. Paths are UTF-8 text in the rules' own form ("C:\x" or
// "/x"), so that a test can answer for a system it does not run on.
class PlacesSystem {
  public:
    virtual ~PlacesSystem() = default;
    // A variable of the process's environment; empty when unset.
    virtual std::string Variable(std::string_view name) const = 0;
    virtual bool Exists(std::string_view path) const = 0;
    // Whether this user can make a new file in the folder, by making one (see CanCreateFileIn).
    virtual bool CanCreateFileIn(std::string_view folder) const = 0;
    // The system's folder for temporary files; the last resort for bug reports.
    virtual std::string TemporaryFolder() const = 0;
};

// The running process's environment and file system.
const PlacesSystem& ThisSystem();

// Where everything the program reads or writes lives, decided once at start.
struct ProgramPlaces {
    // The running executable's folder, without a final separator: the shipped files, and what a
    // relative start-up sound is found from (by the start-up and by the options dialog alike).
    std::string programFolder;
    // "Quenlo.ini". A file already beside the program is always the one used, so a copy run from
    // its build or unpacked folder stays portable.
    std::filesystem::path settingsFile;
    // False when the settings file went to the user's folder instead, which may still have to
    // be made.
    bool settingsBesideProgram = true;
    // The override pictures, "pictures" beside the settings file.
    std::filesystem::path overrideFolder;
    // Where bug reports are saved, each in a folder of its own.
    std::filesystem::path bugReportFolder;
    // The shipped instructions and practice game; empty when not found.
    std::filesystem::path helpPage;
    std::filesystem::path practicePage;

    friend bool operator==(const ProgramPlaces&, const ProgramPlaces&) = default;
};

// The places for the executable at `executablePath` (a full path) under the given rules.
// Nothing is made or changed; a folder that is missing is treated as not writable.
ProgramPlaces FindProgramPlaces(std::string_view executablePath, PlaceRules rules,
                                const PlacesSystem& system);

// The places of the running program under this system's rules: its executable as the system
// names it (`argv0` stands in where the system does not tell).
ProgramPlaces RunningProgramPlaces(std::string_view argv0 = {});

}  // namespace tessaly
