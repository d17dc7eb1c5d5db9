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

PlaySession::PlaySession(int difficulty, std::uint32_t seed)
    : game_(std::make_shared<PracticeGame>(difficulty, seed)),
      browser_(OpenPracticeBrowser(desktop_, game_, kBrowserAt)),
      frontEnd_(desktop_, kMainWindowAt),
      loop_(metered_),
      clock_(desktop_) {
    RunGameOnDesktopClock(desktop_, game_);
    desktop_.SetForegroundWindow(browser_.window);
    assistant_ = std::make_unique<Assistant>(metered_, frontEnd_.Lend(loop_, loop_),
                                             PlacesWithoutSettings(), clock_);
    loop_.SetTimerHandler([this](TimerId id) { assistant_->OnTimer(id); });
    // The search runs on a thread of its own in real time; on virtual time the loop would
    // otherwise poll it through minutes of play before it has ended.
    loop_.SetIdleHook([this] { assistant_->FinishSearch(); });
}

PlaySession::~PlaySession() {
    // The loop's handlers point into the assistant.
    loop_.SetTimerHandler({});
    loop_.SetIdleHook({});
}

bool PlaySession::Start(std::uint32_t limit) {
    assistant_->Start();
    return loop_.RunUntil(
        [this] {
            return assistant_->Skin().SlotText(SkinLayout::kStatusSlot) == status_text::kMonitoring;
        },
        limit);
}

void PlaySession::Press(ControlId control, void (Assistant::*button)()) {
    // Cursor on the button and the main window in front, as after a real click.
    desktop_.SetCursorPos(frontEnd_.ButtonPoint(control));
    desktop_.SetForegroundWindow(frontEnd_.MainWindow());
    loop_.Post([this, button] { ((*assistant_).*button)(); });
    loop_.PumpMessages();
}

void PlaySession::PressAutoPlay() {
    Press(ControlId::AutoPlay, &Assistant::OnAutoPlay);
}

void PlaySession::PressPlayHint() {
    Press(ControlId::PlayHint, &Assistant::OnPlayHint);
}

void PlaySession::PressShowHint() {
    Press(ControlId::ShowHint, &Assistant::OnShowHint);
}

}  // namespace tessaly
