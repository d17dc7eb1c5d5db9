#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launch_services.h"

namespace tessaly {

// The absolute path of an executable found on PATH; empty when there is none.
std::string FindOnPath(std::string_view name);

// Makes a folder and its missing parents, the ones made readable by the user alone. An existing
// folder must be a real folder of this user's (not a link, not someone else's): false otherwise,
// and when it cannot be made.
bool MakePrivateFolder(const std::filesystem::path& folder);

// Starts a program in the background with the environment of this process, DISPLAY replaced by
// the given name (unless empty) and WAYLAND_DISPLAY removed when a display is given: a Chromium
// told to use an X display must not find the compositor first. Its output is discarded; it is
// reaped when it ends and outlives this process. False when it could not be started (no such
// program, or the system refused a process).
bool StartBackgroundProgram(const std::vector<std::string>& arguments, const std::string& display);

// An X server of the program's own, shown as one window on the user's desktop (Xephyr), in which
// the program's browser runs where the desktop's own windows cannot be read or clicked (a Wayland
// session): input sent to it never moves the user's pointer and needs no remote-control consent.
// It ends with this object, and with the process when that dies without unwinding.
class NestedXServer {
  public:
    // The server's screen is the game's page size.
    static constexpr int kWidth = 848;
    static constexpr int kHeight = 600;

    // Its window goes to the host display (empty: this process's DISPLAY). Nothing when Xephyr
    // is not installed or does not come up within a few seconds.
    static std::unique_ptr<NestedXServer> Start(const std::string& title,
                                                const std::string& hostDisplay = {});
    ~NestedXServer();
    NestedXServer(const NestedXServer&) = delete;
    NestedXServer& operator=(const NestedXServer&) = delete;

    // ":N"
    const std::string& display() const { return display_; }
    bool Running() const;

  private:
    NestedXServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}

    pid_t pid_;
    std::string display_;
};

// The launch services of a Linux desktop; the nested X server is started on first use and again
// after the user closed its window, and ends with this object.
class LinuxLaunchServices : public LaunchServices {
  public:
    std::string FindProgram(std::string_view name) override { return FindOnPath(name); }
    bool MakePrivateFolder(const std::filesystem::path& folder) override;
    std::optional<std::string> NestedDisplay() override;
    bool StartProgram(const std::vector<std::string>& arguments,
                      const std::string& display) override {
        return StartBackgroundProgram(arguments, display);
    }

  private:
    std::unique_ptr<NestedXServer> nested_;
};

}  // namespace tessaly
