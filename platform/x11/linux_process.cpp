/*
 * Maps a process number to the file name of the program it runs. The exe link under the process
 * folder is tried first, and the comm file is read only when that link cannot be read.
 */
#include "platform/x11/linux_process.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace tessaly {
namespace {

constexpr std::string_view kReplacedMark = " (deleted)";

std::string ExecutableName(const std::filesystem::path& processFolder) {
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::read_symlink(processFolder / "exe", error);
    if (error) {
        return {};
    }
    std::string name = target.filename().string();
    // A replaced file's link target ends in the mark: "tool (deleted)" loses the mark's 10
    // characters and becomes "tool".
    if (name.ends_with(kReplacedMark)) {
        name.resize(name.size() - kReplacedMark.size());
    }
    return name;
}

std::string ProcessName(const std::filesystem::path& processFolder) {
    std::ifstream comm(processFolder / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

std::string ProgramOfProcess(long pid, const std::filesystem::path& procRoot) {
    if (pid <= 0) {
        return {};
    }
    const std::filesystem::path processFolder = procRoot / std::to_string(pid);
    std::string name = ExecutableName(processFolder);
    return name.empty() ? ProcessName(processFolder) : name;
}

}  // namespace tessaly
