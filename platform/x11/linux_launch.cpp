#include "platform/x11/linux_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <thread>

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

// This process's environment with DISPLAY set and WAYLAND_DISPLAY gone, or as it is.
std::vector<std::string> EnvironmentFor(const std::string& display) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        if (!display.empty() &&
            (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY="))) {
            continue;
        }
        environment.emplace_back(variable);
    }
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
    }
    return environment;
}

// The display number Xephyr writes to its -displayfd once it accepts connections.
std::optional<std::string> ReadDisplayNumber(int fd, std::chrono::milliseconds limit) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got <= 0) {
            return std::nullopt;  // the server ended before naming its display
        }
        if (c == '\n') {
            return number.empty() ? std::nullopt : std::optional<std::string>(number);
        }
        number.push_back(c);
    }
    return std::nullopt;
}

}  // namespace

std::string FindOnPath(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return {};
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty() || folder.front() != '/') {
            continue;  // a relative PATH entry would depend on the working folder
        }
        const std::string candidate = folder + "/" + std::string(name);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) {
        return false;
    }
    // Made one level at a time, so that each new level gets the private mode as it is made.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool StartBackgroundProgram(const std::vector<std::string>& arguments, const std::string& display) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<std::string> argumentCopy = arguments;
    std::vector<std::string> environment = EnvironmentFor(display);
    const std::vector<char*> argv = PointersTo(argumentCopy);
    const std::vector<char*> envp = PointersTo(environment);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a Control+C in the terminal that started Tessaly is not the
    // browser's.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        return false;
    }
    // A program that cannot run at all (a broken executable) ends at once with 127.
    int status = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == pid) {
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Reaped whenever it ends, so that no zombie stays behind.
    std::thread([pid] {
        int ignored = 0;
        waitpid(pid, &ignored, 0);
    }).detach();
    return true;
}

std::unique_ptr<NestedXServer> NestedXServer::Start(const std::string& title,
                                                    const std::string& hostDisplay) {
    const std::string xephyr = FindOnPath("Xephyr");
    if (xephyr.empty()) {
        return nullptr;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return nullptr;
    }
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    // The write end is duplicated to a descriptor without close-on-exec in the child.
    constexpr int kDisplayFd = 3;
    std::vector<std::string> arguments = {xephyr, "-displayfd", std::to_string(kDisplayFd),
                                          "-screen", screen, "-title", title, "-nolisten", "tcp",
                                          // A server that resets when its last client leaves
                                          // refuses connections meanwhile.
                                          "-noreset",
                                          // Control+Shift would otherwise grab the user's mouse.
                                          "-no-host-grab"};
    const std::vector<char*> argv = PointersTo(arguments);
    // Xephyr's own window belongs to the session's X server; a compositor socket is no use.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("WAYLAND_DISPLAY=") &&
            !(variable.starts_with("DISPLAY=") && !hostDisplay.empty())) {
            environment.emplace_back(variable);
        }
    }
    if (!hostDisplay.empty()) {
        environment.push_back("DISPLAY=" + hostDisplay);
    }
    const std::vector<char*> envp = PointersTo(environment);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return nullptr;
    }
    if (pid == 0) {
        // Closed with the program even when it dies without unwinding: asked to end, so that
        // the server removes its lock file and socket.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(127);
        }
        dup2(pipeEnds[1], kDisplayFd);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::optional<std::string> number =
        ReadDisplayNumber(pipeEnds[0], std::chrono::seconds(10));
    close(pipeEnds[0]);
    std::unique_ptr<NestedXServer> server(new NestedXServer(pid, ":" + number.value_or("")));
    if (!number) {
        return nullptr;  // the destructor ends what did start
    }
    return server;
}

bool NestedXServer::Running() const {
    return kill(pid_, 0) == 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

NestedXServer::~NestedXServer() {
    kill(pid_, SIGTERM);
    for (int tries = 0; tries < 40; ++tries) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool LinuxLaunchServices::MakePrivateFolder(const std::filesystem::path& folder) {
    return tessaly::MakePrivateFolder(folder);
}

std::optional<std::string> LinuxLaunchServices::NestedDisplay() {
    if (nested_ && !nested_->Running()) {
        nested_.reset();
    }
    if (!nested_) {
        nested_ = NestedXServer::Start("Tessaly - the game");
    }
    if (!nested_) {
        return std::nullopt;
    }
    return nested_->display();
}

}  // namespace tessaly
