#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// What starting the program's own browser needs from the system.
class LaunchServices {
  public:
    virtual ~LaunchServices() = default;
    // The absolute path of a program found on PATH; empty when none.
    virtual std::string FindProgram(std::string_view name) = 0;
    // Creates a folder (and its parents) for the user alone; false when it cannot be made.
    virtual bool MakePrivateFolder(const std::filesystem::path& folder) = 0;
    // The display name of the program's own nested X server, started on first use and kept
    // until the program ends; nothing when it cannot be started.
    virtual std::optional<std::string> NestedDisplay() = 0;
    // Starts a program in the background with DISPLAY set to the given name (left as it is when
    // empty) and WAYLAND_DISPLAY removed when it is set; false when it did not start.
    virtual bool StartProgram(const std::vector<std::string>& arguments,
                              const std::string& display) = 0;
};

}  // namespace tessaly
