#include "play_session.h"

#include <filesystem>
#include <string>

#include "app/play_cycle.h"

namespace tessaly {

namespace {

// Beside no settings file: every session starts from the settings' defaults.
ProgramPlaces PlacesWithoutSettings() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tessaly-play-session-no-settings";
    return {.programFolder = folder.string(), .settingsFile = folder / "Quenlo.ini"};
}

}  // namespace

std::chrono::system_clock::time_point DesktopWallClock::Now() const {
    // A fixed, ordinary day: the seed drawn from it is the same in every run.
    constexpr std::chrono::seconds kStart{1'700'000'000};
    return std::chrono::system_clock::time_point{kStart} +
           std::chrono::milliseconds(desktop_.TickCount() - startTick_);
}

PlaySession::PlaySession(int difficulty, std::uint32_t seed, SearchTiming searchTiming)
    : game_(std::make_shared<PracticeGame>(difficulty, seed)),
      browser_(OpenPracticeBrowser(desktop_, game_, kBrowserAt)),
      frontEnd_(desktop_, kMainWindowAt),
      loop_(metered_),
      clock_(desktop_) {
    RunGameOnDesktopClock(desktop_, game_);
    desktop_.SetForegroundWindow(browser_.window);
    ThreadStarter startSearch = StartSearchThread;
    if (searchTiming == SearchTiming::kBetweenEvents) {
        searchGate_ = std::make_shared<SearchGate>();
        startSearch = SearchGate::Starter(searchGate_);
    }
    assistant_ = std::make_unique<Assistant>(metered_, frontEnd_.Lend(loop_, loop_),
                                             PlacesWithoutSettings(), clock_, ProgramResources(),
                                             GlyphTable(), std::move(startSearch));
    loop_.SetTimerHandler([this](TimerId id) { assistant_->OnTimer(id); });
    // The search runs on a thread of its own in real time; on virtual time the loop would
    // otherwise poll it through minutes of play before it has ended.
    loop_.SetIdleHook([this] {
        if (searchGate_) {
            searchGate_->ReleaseStarted();
        }
        assistant_->FinishSearch();
    });
}

PlaySession::~PlaySession() {
    // The loop's handlers point into the assistant.
    loop_.SetTimerHandler({});
    loop_.SetIdleHook({});
    // The engine joins its search when it goes.
    if (searchGate_) {
        searchGate_->ReleaseAll();
    }
}

bool PlaySession::Start(std::uint32_t limit) {
    assistant_->Start();
    return loop_.RunUntil(
        [this] {
            return assistant_->Skin().SlotText(SkinLayout::kStatusSlot) == status_text::kMonitoring;
        },
        limit);
}

void PlaySession::Press(ControlId control) {
    // Cursor on the button and the main window in front, as after a real click; the press
    // reaches the assistant as the windows pass it on, by the button's id.
    desktop_.SetCursorPos(frontEnd_.ButtonPoint(control));
    desktop_.SetForegroundWindow(frontEnd_.MainWindow());
    loop_.Post([this, control] { assistant_->OnCommand(static_cast<int>(control)); });
    loop_.PumpMessages();
}

void PlaySession::PressAutoPlay() {
    Press(ControlId::AutoPlay);
}

void PlaySession::PressPlayHint() {
    Press(ControlId::PlayHint);
}

void PlaySession::PressShowHint() {
    Press(ControlId::ShowHint);
}

}  // namespace tessaly
