#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A program the tests start and always end: stopping it is the destructor's job, and the
// kernel ends it as well should the test process die without unwinding.
class ChildProcess {
  public:
    // Starts a program (looked up on PATH, or a path) with the given arguments and extra
    // environment entries ("NAME=value"). Its standard output and error go to outputPath
    // (created or truncated), or are discarded when that is empty; its input is /dev/null.
    // Nothing when it cannot be started.
    static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments,
                                             const std::vector<std::string>& extraEnvironment,
                                             const std::string& outputPath = {});
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    bool Running();
    // Waits until it ends or the time is up; whether it ended.
    bool WaitUntilEnded(std::chrono::milliseconds limit);
    // Its exit status once it has ended by exiting; nothing while it runs or when a signal
    // ended it.
    std::optional<int> ExitStatus() const { return exitStatus_; }
    // Asks it to end, and kills it if it has not after two seconds.
    void Stop();
    // Kills it at once.
    void Kill();

  private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    void Reaped(int status);

    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
};

// Whether a program is on PATH.
bool IsInstalled(const std::string& program);

}  // namespace tessaly
