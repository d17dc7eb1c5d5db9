#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/x11/x11_desktop.h"
#include "virtual_display.h"

namespace tessaly {

// How the browser shows the page.
enum class PracticeWindow {
    // An app window of exactly the game's page size: the page is the whole client area.
    App,
    // A normal window with a tab strip and toolbar, the page in the first of two tabs (the
    // other blank), 848 wide but 51 rows too short for the game.
    TwoTabsTooShort,
};

// The practice page in Chromium on a private display: the browser with its own temporary
// profile, ended (and the profile removed) with the object.
class PracticeBrowser {
  public:
    // Nothing, with the reason in whyNot, when the browser does not show the page in time.
    static std::unique_ptr<PracticeBrowser> Open(const std::string& display, int difficulty,
                                                 int seed, std::string& whyNot,
                                                 PracticeWindow kind = PracticeWindow::App);
    ~PracticeBrowser();
    PracticeBrowser(const PracticeBrowser&) = delete;
    PracticeBrowser& operator=(const PracticeBrowser&) = delete;

    WindowHandle Window() const { return window_; }
    // Ends the browser at once, as a user closing it would.
    void Close() { process_.Stop(); }

    static std::string Program();

  private:
    PracticeBrowser(std::string profile, ChildProcess process, WindowHandle window)
        : profile_(std::move(profile)), process_(std::move(process)), window_(window) {}

    std::string profile_;
    ChildProcess process_;
    WindowHandle window_;
};

// What a finished tessaly-headless run left.
struct RunnerResult {
    // The exit status, or -1 when it was killed (by a signal or for running too long).
    int exitStatus = -1;
    std::string output;
    std::chrono::duration<double> wallTime{};
};

// A tessaly-headless run on a display while the test goes on; its output is kept.
class RunnerProcess {
  public:
    static std::optional<RunnerProcess> Start(const std::string& display,
                                              const std::vector<std::string>& arguments);
    RunnerProcess(RunnerProcess&& other) noexcept;
    RunnerProcess& operator=(RunnerProcess&&) = delete;
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;
    ~RunnerProcess();

    // Waits for it to end; kills it after `limit`.
    RunnerResult Wait(std::chrono::seconds limit);
    // The output so far.
    std::string Output() const;

  private:
    RunnerProcess(ChildProcess process, std::string logPath)
        : process_(std::move(process)),
          logPath_(std::move(logPath)),
          start_(std::chrono::steady_clock::now()) {}

    ChildProcess process_;
    std::string logPath_;
    std::chrono::steady_clock::time_point start_;
};

// Polls a condition until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// The top-level window whose title starts with this text, if any.
WindowHandle FindWindowByTitle(const Desktop& desktop, std::string_view titleStart);

}  // namespace tessaly
