#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A program the tests start and always end: stopping it is the destructor's job, and the
// kernel ends it as well should the test process die without unwinding.
class ChildProcess {
  public:
    // Starts a program (looked up on PATH) with the given arguments and extra environment
    // entries ("NAME=value"), its output discarded. Nothing when it cannot be started.
    static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments,
                                             const std::vector<std::string>& extraEnvironment);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    bool Running();
    // Asks it to end, and kills it if it has not after two seconds.
    void Stop();

  private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}

    pid_t pid_ = -1;
};

// Whether a program is on PATH.
bool IsInstalled(const std::string& program);

}  // namespace tessaly
