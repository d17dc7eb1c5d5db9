// tessaly-headless: the assistant on the X11 desktop of $DISPLAY with no window of its own.
// It presses AutoPlay once the game is found and follows the practice page's title until the
// asked number of games is done, printing the status line and the title as they change.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assistant.h"
#include "app/browser_launcher.h"
#include "app/headless_loop.h"
#include "app/null_front_end.h"
#include "app/play_cycle.h"
#include "app/program_start.h"
#include "app/session_kind.h"
#include "diagnostics/diagnostic_log.h"
#include "platform/switchable_desktop.h"
#include "platform/x11/dbus_screen_lock.h"
#include "platform/x11/linux_launch.h"
#include "platform/x11/loopback_page_server.h"
#include "platform/x11/x11_desktop.h"
#include "practice/title/progress_title.h"
#include "run_options.h"

namespace tessaly {
namespace {

enum ExitCode : int {
    kDone = 0,
    kFailed = 1,
    kUsage = 2,
    kGameWindowGone = 3,
};

// How often the page's title is read: a title read is a few round trips to the server.
constexpr std::uint32_t kTitlePollPeriod = 250;
constexpr std::uint32_t kAutoPlayRetryPeriod = 1000;
constexpr std::uint32_t kTracePeriod = 2000;
// After the game window goes, how long the status line gets to say so.
constexpr std::uint32_t kGoneReportWait = 5000;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The practice page's window and what its title said last.
class PracticeWatcher {
  public:
    explicit PracticeWatcher(const Desktop& desktop) : desktop_(desktop) {}

    // Reads the title again; false once a window that was seen has gone.
    bool Poll() {
        if (window_ != kNoWindow) {
            if (!desktop_.IsWindow(window_)) {
                return false;
            }
            Note(ParseProgressTitle(desktop_.GetWindowTitle(window_)));
            return true;
        }
        for (const WindowHandle window : desktop_.TopLevelWindows()) {
            const std::optional<ProgressTitle> progress =
                ParseProgressTitle(desktop_.GetWindowTitle(window));
            if (progress) {
                window_ = window;
                firstGame_ = progress->game;
                Note(progress);
                break;
            }
        }
        return true;
    }

    bool Seen() const { return window_ != kNoWindow; }
    int GamesDone() const { return Seen() ? last_.game - firstGame_ : 0; }
    // The title when it changed since the last call.
    std::optional<std::string> ChangedTitle() {
        if (!titleChanged_) {
            return std::nullopt;
        }
        titleChanged_ = false;
        return desktop_.GetWindowTitle(window_);
    }

  private:
    void Note(const std::optional<ProgressTitle>& progress) {
        if (!progress) {
            return;
        }
        if (progress->game != last_.game || progress->placed != last_.placed ||
            progress->completed != last_.completed) {
            titleChanged_ = true;
        }
        last_ = *progress;
    }

    const Desktop& desktop_;
    WindowHandle window_ = kNoWindow;
    int firstGame_ = 0;
    ProgressTitle last_;
    bool titleChanged_ = false;
};

// On a Wayland session: the status line says when browsers may be hidden, and the
// explanation goes to the output.
class PrintedHiddenBrowsersNotice : public HiddenBrowsersNotice {
  public:
    bool BrowsersMayBeHidden() const override { return true; }
    void ShowExplanation() override {
        std::printf("explanation: %s\n", BrowsersHiddenExplanation().c_str());
        std::fflush(stdout);
    }
};

// GNOME's and KDE's lockers say so over the session bus, not through the X screen saver.
void FollowSessionLock(X11Desktop& desktop) {
    if (const std::optional<std::string> bus = SessionBusAddressOfProcess()) {
        desktop.FollowLockOverDBus(DBusScreenLock::Connect(*bus));
    }
}

class Runner {
  public:
    // `serverGone` says when the X server the game was opened in has gone (the nested one's
    // window closed): the desktop is then back on the session's, where no game is.
    Runner(Desktop& desktop, const RunOptions& options, const ProgramStart& program,
           HiddenBrowsersNotice* hiddenBrowsers, std::function<bool()> serverGone)
        : desktop_(desktop),
          serverGone_(std::move(serverGone)),
          options_(options),
          loop_(desktop),
          assistant_(program.MakeAssistant(desktop, Lent(hiddenBrowsers), clock_)),
          watcher_(desktop),
          startTick_(desktop.TickCount()) {}

    FrontEnd Lent(HiddenBrowsersNotice* hiddenBrowsers) {
        FrontEnd lent = frontEnd_.Lend(loop_, loop_);
        lent.hiddenBrowsers = hiddenBrowsers;
        return lent;
    }

    int Run() {
        loop_.SetTimerHandler([this](TimerId id) { assistant_->OnTimer(id); });
        assistant_->Start();
        if (options_.playSpeed > 0) {
            assistant_->Settings().PlaySpeed = options_.playSpeed;
        }
        Print("started; looking for the game");
        const std::uint32_t limit = static_cast<std::uint32_t>(options_.seconds) * 1000;
        const bool finished = loop_.RunUntil([this] { return Step(); }, limit);
        PrintCpuShare();
        if (gone_) {
            Print("game window gone; status: " + Status());
            return kGameWindowGone;
        }
        if (options_.monitorOnly) {
            Print(located_ ? "monitoring ended" : "the game was never located");
            return located_ ? kDone : kFailed;
        }
        if (finished && failure_.empty()) {
            Print("done: " + std::to_string(watcher_.GamesDone()) + " game(s)");
            return kDone;
        }
        Print(failure_.empty() ? "timed out after " + std::to_string(options_.seconds) + " s"
                               : failure_);
        return kFailed;
    }

  private:
    // Asked after each round of deliveries; true when the run is over.
    bool Step() {
        ReportStatus();
        if (!located_ && assistant_->Screen().IsGameLocated()) {
            located_ = true;
            locatedTick_ = desktop_.TickCount();
            locatedCpu_ = CpuSeconds();
            Print("game located");
        }
        const std::uint32_t now = desktop_.TickCount();
        if (gone_) {
            return Status() == status_text::kGameNotFound || now - goneTick_ >= kGoneReportWait;
        }
        if (serverGone_ && serverGone_()) {
            gone_ = true;
            goneTick_ = now;
            Print("the game's X server has gone");
            return false;
        }
        if (now - lastTitlePoll_ >= kTitlePollPeriod) {
            lastTitlePoll_ = now;
            if (!watcher_.Poll()) {
                gone_ = true;
                goneTick_ = now;
                Print("game window closed");
                return false;
            }
            if (std::optional<std::string> title = watcher_.ChangedTitle()) {
                Print("title: " + *title);
            }
        }
        if (options_.trace && now - lastTrace_ >= kTracePeriod) {
            lastTrace_ = now;
            Trace();
        }
        if (options_.monitorOnly) {
            return false;
        }
        PressAutoPlay(now);
        if (watcher_.GamesDone() >= options_.games) {
            return true;
        }
        if (autoPlayPressed_ && !assistant_->Cycle().AutoPlayOn()) {
            failure_ = "play stopped; status: " + Status();
            return true;
        }
        return false;
    }

    // Pressed as a user would once the game shows; the assistant refuses while it cannot find
    // the game, so the press is repeated until it takes.
    void PressAutoPlay(std::uint32_t now) {
        if (autoPlayPressed_ || !located_ || now - lastAutoPlayTry_ < kAutoPlayRetryPeriod) {
            return;
        }
        lastAutoPlayTry_ = now;
        assistant_->OnCommand(static_cast<int>(ControlId::AutoPlay));
        if (assistant_->Cycle().AutoPlayOn()) {
            autoPlayPressed_ = true;
            Print("AutoPlay on");
        }
    }

    void Trace() const {
        const GameScreen& screen = assistant_->Screen();
        const BoardModel& board = assistant_->Board();
        Print(std::string("trace: located ") + (screen.IsGameLocated() ? "yes" : "no") +
              ", foreground " + (screen.IsGameForeground() ? "yes" : "no") + ", ready " +
              (assistant_->Cycle().ReadyForAction() ? "yes" : "no") + ", searching " +
              (assistant_->Solver().SearchBusy() ? "yes" : "no") + ", started " +
              (board.PuzzleStarted ? "yes" : "no") + ", pick-ups " +
              std::to_string(board.PickupPoints.size()) + ", pieces " +
              std::to_string(board.Pieces.size()) + ", state " + screen.StateString());
    }

    std::string Status() const { return assistant_->Skin().SlotText(SkinLayout::kStatusSlot); }

    void ReportStatus() {
        const std::string status = Status();
        if (status != lastStatus_) {
            lastStatus_ = status;
            Print("status: " + status);
        }
    }

    void PrintCpuShare() {
        if (!options_.cpuReport || !located_) {
            return;
        }
        const double wall = static_cast<double>(desktop_.TickCount() - locatedTick_) / 1000.0;
        const double cpu = CpuSeconds() - locatedCpu_;
        char line[160];
        std::snprintf(line, sizeof line,
                      "cpu: %.3f s over %.1f s since located = %.2f %% of one core", cpu, wall,
                      wall > 0 ? 100.0 * cpu / wall : 0.0);
        Print(line);
    }

    void Print(const std::string& text) const {
        const double seconds = static_cast<double>(desktop_.TickCount() - startTick_) / 1000.0;
        std::printf("[%7.1f s] %s\n", seconds, text.c_str());
        std::fflush(stdout);
    }

    Desktop& desktop_;
    std::function<bool()> serverGone_;
    RunOptions options_;
    SystemWallClock clock_;
    NullFrontEnd frontEnd_;
    HeadlessLoop loop_;
    std::unique_ptr<Assistant> assistant_;
    PracticeWatcher watcher_;
    std::uint32_t startTick_;
    std::uint32_t lastTitlePoll_ = 0;
    std::uint32_t lastAutoPlayTry_ = 0;
    std::uint32_t lastTrace_ = 0;
    std::uint32_t locatedTick_ = 0;
    double locatedCpu_ = 0;
    std::uint32_t goneTick_ = 0;
    bool located_ = false;
    bool autoPlayPressed_ = false;
    bool gone_ = false;
    std::string lastStatus_;
    std::string failure_;
};

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    using namespace tessaly;
    std::string whyNot;
    const std::optional<RunOptions> options =
        ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), whyNot);
    if (!options) {
        std::fprintf(stderr, "tessaly-headless: %s\n%s", whyNot.c_str(), kRunUsage);
        return kUsage;
    }
    // On a Wayland session DISPLAY is Xwayland, which reads each window but not the screen.
    const bool wayland = ClassifySession(ReadSessionVariables()) == SessionKind::Wayland;
    std::unique_ptr<X11Desktop> desktop =
        X11Desktop::Connect(nullptr, X11Desktop::CaptureMethod::SharedMemoryIfAvailable,
                            wayland ? X11Desktop::ScreenSource::EachWindow
                                    : X11Desktop::ScreenSource::RootWhereReadable);
    if (!desktop) {
        std::fprintf(stderr, "tessaly-headless: cannot open the X display (DISPLAY is %s)\n",
                     std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "unset");
        return kUsage;
    }
    FollowSessionLock(*desktop);
    // As in the window program: every call goes to the nested server while it lasts, and back
    // to the session's X server once it has gone.
    SwitchableDesktop switchable(*desktop);
    const ProgramStart program(RunningProgramPlaces(argv[0]));
    program.PrintRefusals(stderr, "tessaly-headless");
    const ProgramPictures& pictures = program.Pictures();
    if (!pictures.replacedIds.empty() || pictures.glyphTableReplaced) {
        std::printf("overrides: %zu picture(s)%s from %s\n", pictures.replacedIds.size(),
                    pictures.glyphTableReplaced ? " and the glyph table" : "",
                    program.Places().overrideFolder.string().c_str());
    }
    // The practice page as the main window's command opens it: the same launcher, page server
    // and nested server. On Wayland the run then reads and plays in the nested server.
    LinuxLaunchServices launchServices;
    std::unique_ptr<LoopbackPageServer> pageServer;
    std::unique_ptr<X11Desktop> nested;
    if (options->openPractice) {
        const std::filesystem::path& page = program.Places().practicePage;
        pageServer = page.empty() ? nullptr : LoopbackPageServer::Start(page);
        if (!pageServer) {
            std::fprintf(stderr, "tessaly-headless: no practice page to serve\n");
            return kUsage;
        }
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        BrowserLauncher launcher({.services = launchServices,
                                  .profile = BrowserProfileFolder(cache != nullptr ? cache : "",
                                                                  home != nullptr ? home : "")
                                                 .value_or(std::filesystem::path()),
                                  .nested = wayland,
                                  .runningAsRoot = geteuid() == 0,
                                  .nestedDisplayInUse = [&](const std::string& name) {
                                      nested = X11Desktop::Connect(name.c_str());
                                  }});
        const LaunchOutcome outcome = launcher.Open(pageServer->Address() + "?difficulty=0");
        if (outcome != LaunchOutcome::Started || (wayland && !nested)) {
            std::fprintf(stderr, "tessaly-headless: %s\n",
                         std::string(LaunchOutcomeText(outcome)).c_str());
            return kUsage;
        }
        std::printf("opened %s%s\n", pageServer->Address().c_str(),
                    nested ? " in the nested X server" : "");
    }
    std::function<bool()> nestedGone;
    if (nested) {
        nestedGone = [lost = nested.get()] { return lost->ServerLost(); };
        switchable.Use(*nested, nestedGone);
    }
    PrintedHiddenBrowsersNotice notice;
    Runner runner(switchable, *options, program, wayland && !nested ? &notice : nullptr,
                  nestedGone);
    const int status = runner.Run();
    if (options->trace) {
        // What led up to the end, however it came: browser, screens, actions, failures.
        std::printf("diagnostic log:\n");
        for (const std::string& line : Diagnostics().Lines()) {
            std::printf("  %s\n", line.c_str());
        }
        std::fflush(stdout);
    }
    return status;
}
