#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

extern char** environ;

namespace tessaly {
namespace {

std::vector<char*> PointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool IsInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string directory; std::getline(directories, directory, ':');) {
        if (!directory.empty() && access((directory + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments,
                                                const std::vector<std::string>& extraEnvironment,
                                                const std::string& outputPath) {
    // Everything the child needs is built before the fork: after it only exec-safe calls.
    std::vector<std::string> argumentCopy = arguments;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An extra entry replaces the inherited one of the same name: the first one counts.
        const std::string inherited(*entry);
        const std::string name = inherited.substr(0, inherited.find('=') + 1);
        const bool replaced =
            std::any_of(extraEnvironment.begin(), extraEnvironment.end(),
                        [&](const std::string& extra) { return extra.starts_with(name); });
        if (!replaced) {
            environment.push_back(inherited);
        }
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    const std::vector<char*> argv = PointersTo(argumentCopy);
    const std::vector<char*> envp = PointersTo(environment);
    const pid_t parent = getpid();

    const pid_t pid = fork();
    if (pid < 0) {
        return std::nullopt;
    }
    if (pid == 0) {
        // Ended with the test process, even when that one crashes; asked politely, so that a
        // server removes its lock file and socket.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(127);
        }
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
        }
        const int output = outputPath.empty()
                               ? devNull
                               : open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), exitStatus_(other.exitStatus_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        exitStatus_ = other.exitStatus_;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        Reaped(status);
        return false;
    }
    return true;
}

void ChildProcess::Reaped(int status) {
    pid_ = -1;
    if (WIFEXITED(status)) {
        exitStatus_ = WEXITSTATUS(status);
    }
}

bool ChildProcess::WaitUntilEnded(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ChildProcess::Kill() {
    if (!Running()) {
        return;
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    Reaped(status);
}

void ChildProcess::Stop() {
    if (!Running()) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!WaitUntilEnded(std::chrono::seconds(2))) {
        Kill();
    }
}

}  // namespace tessaly
