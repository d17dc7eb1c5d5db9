#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

// The file name of the executable a local process runs, from the process file system
// (`procRoot`: /proc, another folder in tests). /proc/PID/exe names it exactly, also after the
// file was replaced on disk (a browser updated while it runs: the link then ends in
// " (deleted)"). Where the link cannot be read (another user's process, or one that made itself
// undumpable) /proc/PID/comm is used, which Linux fills from the same file name when the process
// starts, cut to 15 characters. Command lines are not used: the wrapper scripts that start
// browsers put their own name there (`exec -a "$0"`). Empty when neither can be read: the
// process is gone, no such process number, or /proc hides other processes.
std::string ProgramOfProcess(long pid, const std::filesystem::path& procRoot = "/proc");

}  // namespace tessaly
