#include "app/program_places.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "config/config.h"
#include "config/durable_file.h"
#include "config/program_path.h"
#include "config/utf8_path.h"
#include "overrides/picture_overrides.h"

namespace tessaly {

namespace {

constexpr std::string_view kHelpPageName = "instructions.html";
constexpr std::string_view kPracticePageName = "practice.html";
// Under the installation's prefix, beside its bin folder.
constexpr std::string_view kInstalledDataFolder = "share/tessaly/";

std::string_view Separators(PlaceRules rules) {
    return rules == PlaceRules::Windows ? "\\/" : "/";
}

// The text up to and including the path's last separator: the folder it is in, in a form that
// a root keeps ("/", "C:\"). Empty for a bare name.
std::string_view FolderPrefix(std::string_view path, PlaceRules rules) {
    const std::size_t separator = path.find_last_of(Separators(rules));
    return separator == std::string_view::npos ? std::string_view{} : path.substr(0, separator + 1);
}

// The file or folder `name` in the same folder as `path`.
std::string Beside(std::string_view path, std::string_view name, PlaceRules rules) {
    return std::string(FolderPrefix(path, rules)) + std::string(name);
}

// `name` inside `folder`.
std::string Inside(std::string_view folder, std::string_view name, PlaceRules rules) {
    std::string joined(folder);
    if (!joined.empty() && Separators(rules).find(joined.back()) == std::string_view::npos) {
        joined += Separators(rules).front();
    }
    return joined + std::string(name);
}

// A user folder named by the environment counts only when absolute: a relative one would move
// with the current folder (XDG's rules say to ignore it).
bool IsAbsolute(std::string_view path, PlaceRules rules) {
    if (rules == PlaceRules::Linux) {
        return path.starts_with('/');
    }
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const bool network = path.size() >= 2 && separator(path[0]) && separator(path[1]);
    const bool drive = path.size() >= 3 && path[1] == ':' && separator(path[2]);
    return network || drive;
}

std::optional<std::string> AbsoluteVariable(const PlacesSystem& system, std::string_view name,
                                            PlaceRules rules) {
    std::string value = system.Variable(name);
    if (value.empty() || !IsAbsolute(value, rules)) {
        return std::nullopt;
    }
    return value;
}

// An XDG base folder: the variable's folder, else `homeRelative` under $HOME.
std::optional<std::string> XdgBaseFolder(const PlacesSystem& system, std::string_view variable,
                                         std::string_view homeRelative) {
    if (std::optional<std::string> base = AbsoluteVariable(system, variable, PlaceRules::Linux)) {
        return base;
    }
    const std::string home = system.Variable("HOME");
    if (home.empty()) {
        return std::nullopt;
    }
    return Inside(home, homeRelative, PlaceRules::Linux);
}

// The user's own folder for the settings file; nothing when the environment names none.
std::optional<std::string> UserSettingsFolder(const PlacesSystem& system, PlaceRules rules) {
    if (rules == PlaceRules::Windows) {
        const std::optional<std::string> roaming = AbsoluteVariable(system, "APPDATA", rules);
        return roaming ? std::optional(Inside(*roaming, "Tessaly", rules)) : std::nullopt;
    }
    const std::optional<std::string> config = XdgBaseFolder(system, "XDG_CONFIG_HOME", ".config");
    return config ? std::optional(Inside(*config, "tessaly", rules)) : std::nullopt;
}

std::string BugReportFolder(std::string_view executable, const PlacesSystem& system,
                            PlaceRules rules) {
    if (rules == PlaceRules::Windows) {
        const std::optional<std::string> local = AbsoluteVariable(system, "LOCALAPPDATA", rules);
        return local ? Inside(Inside(*local, "Tessaly", rules), "bug-reports", rules)
                     : Beside(executable, "bug-reports", rules);
    }
    const std::string base =
        XdgBaseFolder(system, "XDG_DATA_HOME", ".local/share").value_or(system.TemporaryFolder());
    return Inside(Inside(base, "tessaly", rules), "bug-reports", rules);
}

// The first of the candidates that exists, or empty.
std::string FirstExisting(std::initializer_list<std::string> candidates,
                          const PlacesSystem& system) {
    for (const std::string& candidate : candidates) {
        if (system.Exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

// Shipped pages: beside the program in a build or an unpacked copy; installed on Linux, under
// share/tessaly beside the program's bin folder. The practice page of a build tree is where the
// web build puts it.
std::string HelpPage(std::string_view executable, const PlacesSystem& system, PlaceRules rules) {
    if (rules == PlaceRules::Windows) {
        return FirstExisting({Beside(executable, kHelpPageName, rules)}, system);
    }
    const std::string programFolder = GetProgramFolder(executable);
    return FirstExisting(
        {Beside(executable, kHelpPageName, rules),
         Beside(programFolder, std::string(kInstalledDataFolder) += kHelpPageName, rules)},
        system);
}

std::string PracticePage(std::string_view executable, const PlacesSystem& system,
                         PlaceRules rules) {
    // Tessaly.exe has no practice page: its practice game is a program of its own.
    if (rules == PlaceRules::Windows) {
        return {};
    }
    const std::string programFolder = GetProgramFolder(executable);
    return FirstExisting(
        {Beside(executable, kPracticePageName, rules),
         Beside(programFolder, std::string(kInstalledDataFolder) += kPracticePageName, rules),
         Beside(GetProgramFolder(programFolder), "practice/web/practice.html", rules)},
        system);
}

class ProcessPlacesSystem : public PlacesSystem {
  public:
    std::string Variable(std::string_view name) const override {
#ifdef _WIN32
        // The narrow call goes through the ANSI code page, which few user names survive.
        const std::wstring wide(name.begin(), name.end());
        const wchar_t* value = ::_wgetenv(wide.c_str());
        return value != nullptr ? Utf8FromPath(std::filesystem::path(value)) : std::string();
#else
        const std::string narrow(name);
        const char* value = std::getenv(narrow.c_str());
        return value != nullptr ? std::string(value) : std::string();
#endif
    }

    bool Exists(std::string_view path) const override {
        std::error_code error;
        return std::filesystem::exists(PathFromUtf8(path), error);
    }

    bool CanCreateFileIn(std::string_view folder) const override {
        return tessaly::CanCreateFileIn(PathFromUtf8(folder));
    }

    std::string TemporaryFolder() const override {
        std::error_code error;
        return Utf8FromPath(std::filesystem::temp_directory_path(error));
    }
};

}  // namespace

const PlacesSystem& ThisSystem() {
    static const ProcessPlacesSystem system;
    return system;
}

ProgramPlaces FindProgramPlaces(std::string_view executablePath, PlaceRules rules,
                                const PlacesSystem& system) {
    ProgramPlaces places;
    places.programFolder = GetProgramFolder(executablePath);
    std::string settingsFile = Beside(executablePath, CConfig::kFileName, rules);
    // An installed program's folder is not the user's to write; the file goes to the user's
    // folder then, unless one is already beside the program. (Tessaly.exe's manifest names its
    // execution level, so Windows does not quietly divert the probe into a per-user copy of the
    // folder, as it does for programs without one.)
    if (!system.Exists(settingsFile) &&
        !system.CanCreateFileIn(FolderPrefix(executablePath, rules))) {
        if (const std::optional<std::string> user = UserSettingsFolder(system, rules)) {
            settingsFile = Inside(*user, CConfig::kFileName, rules);
            places.settingsBesideProgram = false;
        }
    }
    places.settingsFile = PathFromUtf8(settingsFile);
    places.overrideFolder = PathFromUtf8(Beside(settingsFile, kOverrideFolderName, rules));
    places.bugReportFolder = PathFromUtf8(BugReportFolder(executablePath, system, rules));
    places.helpPage = PathFromUtf8(HelpPage(executablePath, system, rules));
    places.practicePage = PathFromUtf8(PracticePage(executablePath, system, rules));
    return places;
}

ProgramPlaces RunningProgramPlaces(std::string_view argv0) {
    return FindProgramPlaces(RunningExecutablePath(argv0), kNativePlaceRules, ThisSystem());
}

}  // namespace tessaly
