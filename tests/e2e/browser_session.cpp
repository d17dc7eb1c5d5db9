#include "browser_session.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace tessaly {
namespace {

// The first start of Chromium on a new machine takes about 12 s.
constexpr auto kBrowserStartLimit = std::chrono::seconds(60);

std::string MakeTempDirectory(const char* name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(name) + ".XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

WindowHandle FindWindowByTitle(const Desktop& desktop, std::string_view titleStart) {
    for (const WindowHandle window : desktop.TopLevelWindows()) {
        if (desktop.GetWindowTitle(window).starts_with(titleStart)) {
            return window;
        }
    }
    return kNoWindow;
}

std::string PracticeBrowser::Program() {
    return IsInstalled("chromium") ? "chromium" : "chromium-browser";
}

std::unique_ptr<PracticeBrowser> PracticeBrowser::Open(const std::string& display, int difficulty,
                                                       int seed, std::string& whyNot) {
    std::string profile = MakeTempDirectory("tessaly-e2e-profile");
    if (profile.empty()) {
        whyNot = "no temporary profile folder";
        return nullptr;
    }
    const std::string url =
        "file://" TESSALY_PRACTICE_PAGE "?difficulty=" + std::to_string(difficulty) +
        "&seed=" + std::to_string(seed);
    // --test-type hides the bar about unsupported flags, which would push the page down.
    std::optional<ChildProcess> process =
        ChildProcess::Start({Program(), "--no-sandbox", "--disable-gpu", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--test-type", "--user-data-dir=" + profile,
                             "--window-size=848,600", "--window-position=40,40", "--app=" + url},
                            {"DISPLAY=" + display});
    if (!process) {
        std::filesystem::remove_all(profile);
        whyNot = "Chromium could not be started";
        return nullptr;
    }
    std::unique_ptr<X11Desktop> desktop = X11Desktop::Connect(display.c_str());
    WindowHandle window = kNoWindow;
    const bool shown = desktop != nullptr &&
                       WaitFor(
                           [&] {
                               window = FindWindowByTitle(*desktop, "Tessaly practice — game");
                               return window != kNoWindow;
                           },
                           kBrowserStartLimit);
    std::unique_ptr<PracticeBrowser> browser(
        new PracticeBrowser(std::move(profile), std::move(*process), window));
    if (!shown) {
        whyNot = "the practice page did not show in Chromium";
        return nullptr;
    }
    return browser;
}

PracticeBrowser::~PracticeBrowser() {
    process_.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
}

std::optional<RunnerProcess> RunnerProcess::Start(const std::string& display,
                                                  const std::vector<std::string>& arguments) {
    const std::string folder = MakeTempDirectory("tessaly-e2e-runner");
    if (folder.empty()) {
        return std::nullopt;
    }
    const std::string logPath = folder + "/output.txt";
    std::vector<std::string> argumentCopy{TESSALY_HEADLESS_RUNNER};
    argumentCopy.insert(argumentCopy.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argumentCopy) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string displayVariable = display;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        return std::nullopt;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(127);
        }
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        setenv("DISPLAY", displayVariable.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return RunnerProcess(pid, logPath);
}

RunnerProcess::RunnerProcess(RunnerProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      logPath_(std::move(other.logPath_)),
      start_(other.start_) {}

RunnerProcess::~RunnerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (!logPath_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(logPath_).parent_path(), ignored);
    }
}

std::string RunnerProcess::Output() const {
    std::ifstream log(logPath_);
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

RunnerResult RunnerProcess::Wait(std::chrono::seconds limit) {
    RunnerResult result;
    int status = 0;
    const bool ended = WaitFor([&] { return pid_ <= 0 || waitpid(pid_, &status, WNOHANG) == pid_; },
                               std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    } else if (pid_ > 0 && WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    }
    pid_ = -1;
    result.wallTime = std::chrono::steady_clock::now() - start_;
    result.output = Output();
    return result;
}

}  // namespace tessaly
