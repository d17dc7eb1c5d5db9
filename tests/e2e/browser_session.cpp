/*
 * Supports end-to-end tests on a private X display. WaitFor polls a condition, and
 * FindWindowByTitle scans top-level windows. PracticeBrowser starts Chromium on the practice page
 * with a throwaway profile and waits for its window. RunnerProcess starts the headless runner and
 * sends its output to a log file. PracticeBrowser and RunnerProcess each own a child process and a
 * temporary folder; their destructors end the process and remove the folder.
 */
#include "browser_session.h"

#include <stdlib.h>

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
    // mkdtemp replaces the trailing XXXXXX inside pattern's own buffer, so pattern then names the
    // created folder. An empty string signals failure to callers.
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so it gets at least one try even with a zero
    // limit, and is then retried every 50 ms.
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
        // This is a prefix match, and the first window in TopLevelWindows order wins.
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
                                                       int seed, std::string& whyNot,
                                                       PracticeWindow kind) {
    std::string profile = MakeTempDirectory("tessaly-e2e-profile");
    if (profile.empty()) {
        whyNot = "no temporary profile folder";
        return nullptr;
    }
    const std::string url =
        "file://" TESSALY_PRACTICE_PAGE "?difficulty=" + std::to_string(difficulty) +
        "&seed=" + std::to_string(seed);
    // --test-type hides the bar about unsupported flags, which would push the page down.
    std::vector<std::string> command{Program(), "--no-sandbox", "--disable-gpu", "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update", "--disable-sync", "--test-type",
                                     // On the private display even where the test runs inside
                                     // a Wayland session, which Chromium would open instead.
                                     "--ozone-platform=x11", "--user-data-dir=" + profile,
                                     "--window-position=40,40"};
    if (kind == PracticeWindow::App) {
        // App mode passes the page only as the --app value, with no second URL after it.
        command.insert(command.end(), {"--window-size=848,600", "--app=" + url});
    } else {
        // The window draws 4-pixel borders left, right and below, and 87 rows of tabs and
        // toolbar above the page: a page of 848 × 549. The first tab is the one shown.
        command.insert(command.end(), {"--window-size=856,640", url, "about:blank"});
    }
    // Setting DISPLAY in the child's environment puts Chromium on the test display.
    std::optional<ChildProcess> process = ChildProcess::Start(command, {"DISPLAY=" + display});
    if (!process) {
        // No PracticeBrowser will own the profile yet, so it is removed here.
        std::filesystem::remove_all(profile);
        whyNot = "Chromium could not be started";
        return nullptr;
    }
    std::unique_ptr<X11Desktop> desktop = X11Desktop::Connect(display.c_str());
    WindowHandle window = kNoWindow;
    // Without a desktop connection the wait is skipped and shown is false.
    const bool shown = desktop != nullptr &&
                       WaitFor(
                           [&] {
                               window = FindWindowByTitle(*desktop, "Tessaly practice — game");
                               return window != kNoWindow;
                           },
                           kBrowserStartLimit);
    // The object is built before the check so that, on failure, its destructor stops Chromium and
    // removes the profile when this pointer goes out of scope.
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
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(profile_, ignored);
}

std::optional<RunnerProcess> RunnerProcess::Start(const std::string& display,
                                                  const std::vector<std::string>& arguments) {
    const std::string folder = MakeTempDirectory("tessaly-e2e-runner");
    if (folder.empty()) {
        return std::nullopt;
    }
    // The log gets its own temporary folder, which the destructor removes as a whole.
    const std::string logPath = folder + "/output.txt";
    std::vector<std::string> command{TESSALY_HEADLESS_RUNNER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::optional<ChildProcess> process =
        ChildProcess::Start(command, {"DISPLAY=" + display}, logPath);
    if (!process) {
        return std::nullopt;
    }
    return RunnerProcess(std::move(*process), logPath);
}

RunnerProcess::RunnerProcess(RunnerProcess&& other) noexcept
    : process_(std::move(other.process_)),
      logPath_(std::move(other.logPath_)),
      start_(other.start_) {}

RunnerProcess::~RunnerProcess() {
    process_.Kill();
    if (!logPath_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(logPath_).parent_path(), ignored);
    }
}

std::string RunnerProcess::Output() const {
    // The whole log is read on each call, so it can be polled while the runner is still writing to
    // it.
    std::ifstream log(logPath_);
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}

RunnerResult RunnerProcess::Wait(std::chrono::seconds limit) {
    RunnerResult result;
    if (process_.WaitUntilEnded(limit)) {
        // A process that ended without an exit status reports -1. One still running at the limit
        // is killed, and exitStatus keeps the value RunnerResult starts with.
        result.exitStatus = process_.ExitStatus().value_or(-1);
    } else {
        process_.Kill();
    }
    result.wallTime = std::chrono::steady_clock::now() - start_;
    // The log is read only after the process has ended or been killed, so it holds everything the
    // runner wrote.
    result.output = Output();
    return result;
}

}  // namespace tessaly
