#include "screen/game_screen.h"

#include <optional>

#include "diagnostics/diagnostic_log.h"
#include "input/window_helpers.h"
#include "scrape/template_search.h"
#include "screen/anchors.h"
#include "screen/layouts.h"

namespace tessaly {

namespace {

// Which screen shows is the first thing to know about a game that went wrong.
void ChangeLayout(int& layoutCode, int layout) {
    if (layout != layoutCode) {
        Diagnostics().Record(DiagnosticEvent::LayoutChanged, {layoutCode, layout});
        layoutCode = layout;
    }
}

}  // namespace

GameScreen::GameScreen(Desktop& desktop, BoardModel& board, const ResourceRegistry& resources,
                       const PlayMode& playMode, std::span<const std::int32_t> glyphTable)
    : desktop_(desktop),
      board_(board),
      resources_(resources),
      playMode_(playMode),
      capture_(desktop),
      glyphTable_(glyphTable),
      browserFinder_(desktop),
      browserAdjuster_(desktop),
      stateTemplate_(kStateSlotCount, kAbsent),
      stateString_(stateTemplate_) {}

bool GameScreen::FindGameArea() {
    const std::optional<Rect> area = LocatingArea();
    if (!area) {
        return gameFound_;
    }
    TakeFrame();
    return LocateInFrame(*area);
}

void GameScreen::TakeFrame() {
    // The full-frame reader captures every time; the one on change keeps a frame the desktop
    // saw no change in, which a capture would only repeat. The desktop window's areas are read
    // live (see FrameCapture::CaptureArea), so its frame is always taken anew.
    if (readingMode_ == ReadingMode::kOnChange && browserWindow_ != desktop_.GetDesktopWindow()) {
        capture_.RefreshWindowFrame(browserWindow_);
    } else {
        capture_.CaptureWindowFrame(browserWindow_);
    }
}

std::optional<Rect> GameScreen::LocatingArea() {
    // The user is dragging or clicking: a capture now would show a half-moved piece, and a
    // keystroke or resize would land in the middle of it.
    if (IsMouseButtonDown(desktop_, false)) {
        return std::nullopt;
    }
    browserWindow_ = browserFinder_.FindBrowserWindow(origin_);
    if (browserWindow_ == kNoWindow) {
        browserAdjuster_.ForgetBrowserState();
        ForgetGame();
        return std::nullopt;
    }

    browserRect_ = desktop_.GetWindowRect(browserWindow_).value_or(Rect{0, 0, 0, 0});
    const Size size = WindowRectSize(browserRect_);
    // A resized window may have moved the page under the anchor; look for it afresh.
    if (size != WindowRectSize(previousBrowserRect_)) {
        gameFound_ = false;
    }
    previousBrowserRect_ = browserRect_;
    if (browserAdjuster_.AdjustBrowser(browserWindow_, playMode_.AutomaticPlay())) {
        gameFound_ = false;
    }

    scanStep_ = scanStep_ + 1 >= kFollowStep ? kFirstScanStep : scanStep_ + 1;
    if (gameFound_ && layoutCode_ != layouts::kSitePage && layoutCode_ != layouts::kSitePageLost) {
        scanStep_ = kFollowStep;
        return FollowArea(anchorPoint_);
    }
    return ScanArea(scanStep_, size.width, size.height);
}

bool GameScreen::LocateInFrame(const Rect& area) {
    // Every search below reads this one frame. A failed capture leaves a black frame, in which
    // nothing is found. Areas reaching beyond the frame (a browser partly off-screen, a window
    // smaller than the home-icon strip) are read as black there, never outside the picture.
    FindHomeIcon(WindowRectSize(browserRect_).width);
    if (FindAnchor(area)) {
        return true;
    }

    // A sized page area without an anchor shows one of the site's own pages; its home icon (or
    // where it was last seen) stands in for the origin.
    const WindowHandle resized = browserAdjuster_.resizedBrowser();
    if (resized != kNoWindow && desktop_.IsWindow(resized)) {
        origin_ = homeIconPoint_;
        SetSlotRects();
        ChangeLayout(layoutCode_, HomeIconFound() ? layouts::kSitePage : layouts::kSitePageLost);
        gameFound_ = true;
        return true;
    }
    ForgetGame();
    return false;
}

void GameScreen::ForgetGame() {
    origin_ = {0, 0};
    gameFound_ = false;
}

void GameScreen::FindHomeIcon(int windowWidth) {
    Point found;
    const bool homeIconFound = FindTemplateInArea(
        capture_, browserWindow_, resources_, kHomeIcon.templateId, found,
        HomeIconArea(windowWidth), kHomeIcon.percent, ColorTolerance{kHomeIcon.tolerance});
    browserAdjuster_.SetHomeIconFound(homeIconFound);
    if (homeIconFound) {
        homeIconPoint_ = found;
    }
}

bool GameScreen::FindAnchor(const Rect& area) {
    for (const AnchorRule& rule : AnchorRules()) {
        Point found;
        if (!SearchesAnchor(rule, scanStep_) ||
            !FindTemplateInArea(capture_, browserWindow_, resources_, rule.templateId, found, area,
                                rule.percent, ColorTolerance{rule.tolerance})) {
            continue;
        }
        anchorPoint_ = found;
        origin_ = {found.x + rule.offset.x, found.y + rule.offset.y};
        SetSlotRects();
        ChangeLayout(layoutCode_, rule.layout);
        gameFound_ = true;
        return true;
    }
    return false;
}

void GameScreen::SetSlotRects() {
    const SlotGeometry geometry = tessaly::SetSlotRects(origin_, board_.TraySwapped);
    slotRects_ = geometry.slots;
    board_.Regions = geometry.regions;
}

void GameScreen::SetReadingMode(ReadingMode mode) {
    readingMode_ = mode;
    memo_.Forget();
}

bool GameScreen::IsGameLocated() const {
    return browserWindow_ != kNoWindow && origin_.x != 0 && origin_.y != 0;
}

bool GameScreen::IsGameForeground() const {
    return IsGameLocated() && desktop_.GetForegroundWindow() == browserWindow_;
}

bool GameScreen::ActivateGameWindow() {
    return desktop_.SetForegroundWindow(browserWindow_);
}

bool GameScreen::BrowserTakesInput() const {
    return browserWindow_ == kNoWindow || desktop_.InputReaches(browserWindow_);
}

}  // namespace tessaly
