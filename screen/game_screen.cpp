#include "screen/game_screen.h"

#include <algorithm>
#include <cmath>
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
        ForgetPageScale();
        ForgetGame();
        return std::nullopt;
    }

    browserRect_ = desktop_.GetWindowRect(browserWindow_).value_or(Rect{0, 0, 0, 0});
    const Size size = WindowRectSize(browserRect_);
    // A resized window may have moved the page under the anchor; look for it afresh.
    if (size != WindowRectSize(previousBrowserRect_)) {
        gameFound_ = false;
        // The page's scale stays, but what the window shows of it changed: scan it again.
        scaleScan_.reset();
        scaleScannedSteps_ = 0;
    }
    previousBrowserRect_ = browserRect_;
    if (browserWindow_ != scaledBrowser_) {
        ForgetPageScale();
        scaledBrowser_ = browserWindow_;
    }
    if (browserAdjuster_.AdjustBrowser(browserWindow_, playMode_.AutomaticPlay())) {
        // Another browser, or the same one after its zoom reset: its scale is not known yet.
        gameFound_ = false;
        ForgetPageScale();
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
        if (NativeScaleConfirmed(area)) {
            return true;
        }
        ForgetGame();
        return false;
    }
    // Only where an anchor would have been searched at native size, and only while the page is
    // not known to be at native size: then a screen without an anchor is one of the game's own.
    // The scan runs a budget's worth on every tick until it ends, so the ticks stay short, and
    // once per browser change for each area, so a page without the game costs nothing after.
    const bool anchorStep = std::ranges::any_of(
        AnchorRules(), [this](const AnchorRule& rule) { return SearchesAnchor(rule, scanStep_); });
    if (anchorStep && scanStep_ != kFollowStep && pageScale_ != 1.0) {
        StartScaleScan(area);
    }
    if (ContinueScaleScan()) {
        ForgetGame();
        return false;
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
    const bool homeIconFound = FindTemplate(kHomeIcon.templateId, found, HomeIconArea(windowWidth),
                                            kHomeIcon.percent, ColorTolerance{kHomeIcon.tolerance});
    browserAdjuster_.SetHomeIconFound(homeIconFound);
    if (homeIconFound) {
        homeIconPoint_ = found;
    }
}

bool GameScreen::FindAnchor(const Rect& area) {
    for (const AnchorRule& rule : AnchorRules()) {
        Point found;
        if (!SearchesAnchor(rule, scanStep_) ||
            !FindTemplate(rule.templateId, found, area, rule.percent,
                          ColorTolerance{rule.tolerance})) {
            continue;
        }
        anchorPoint_ = found;
        anchorTemplate_ = rule.templateId;
        origin_ = {found.x + rule.offset.x, found.y + rule.offset.y};
        SetSlotRects();
        ChangeLayout(layoutCode_, rule.layout);
        gameFound_ = true;
        return true;
    }
    return false;
}

bool GameScreen::NativeScaleConfirmed(const Rect& area) {
    if (pageScale_ == 1.0) {
        return true;
    }
    // Also after the page was measured at another scale: the user may have zoomed it back.
    if (ShowsAnchorAtNativeSize(capture_.CurrentFrame(), resources_.Find(anchorTemplate_),
                                anchorPoint_)) {
        pageScale_ = 1.0;
        scaleScan_.reset();
        return true;
    }
    StartScaleScan(area, true);
    ContinueScaleScan();
    return false;
}

bool GameScreen::FindTemplate(int templateId, Point& found, const Rect& area, int percent,
                              ColorTolerance tolerance) {
    if (!RecallsUnchangedAreas()) {
        return FindTemplateInArea(capture_, browserWindow_, resources_, templateId, found, area,
                                  percent, tolerance);
    }
    const std::optional<Point> match = templateSearchMemo_.Find(
        capture_, browserWindow_, resources_, templateId, area, percent, tolerance);
    if (match) {
        found = *match;
    }
    return match.has_value();
}

void GameScreen::ForgetPageScale() {
    pageScale_.reset();
    scaleScan_.reset();
    scaleScannedSteps_ = 0;
}

void GameScreen::StartScaleScan(const Rect& area, bool anchorSeen) {
    // The running one finishes first; then the other scan step's area, so a game whose anchors
    // lie in one of them is not missed whichever tick a scan happens to end on. Each area is
    // scanned once until the browser changes: a page that shows no game at any scale keeps
    // showing none until it is resized, zoomed or replaced. A page drawn larger often shows a
    // low-detail anchor loosely at native size where the game is: that area goes first, since
    // a scan of an area without the game runs through every scale and takes the longest.
    const unsigned stepBit = 1u << scanStep_;
    if ((scaleScannedSteps_ & stepBit) != 0) {
        return;
    }
    if (scaleScan_) {
        if (!anchorSeen || scaleScanAnchorSeen_) {
            return;
        }
        scaleScannedSteps_ &= ~(1u << scaleScanStep_);
        scaleScan_.reset();
    }
    std::optional<Image> picture = capture_.CaptureArea(browserWindow_, area);
    if (!picture) {
        return;
    }
    scaleScan_.emplace(resources_, std::move(*picture), scanStep_, WindowRectSize(browserRect_),
                       desktop_.DisplayScale(browserWindow_));
    scanOrigin_ = {area.left, area.top};
    scaleScanStep_ = scanStep_;
    scaleScanAnchorSeen_ = anchorSeen;
    scaleScannedSteps_ |= stepBit;
    ++scaleScansStarted_;
}

bool GameScreen::ContinueScaleScan() {
    if (!scaleScan_ || !scaleScan_->Continue(kScaleScanTimePerTick)) {
        return false;
    }
    std::optional<ScaledAnchor> found = scaleScan_->Result();
    scaleScan_.reset();
    if (!found || found->scale == 1.0) {
        return false;
    }
    found->centre = {found->centre.x + scanOrigin_.x, found->centre.y + scanOrigin_.y};
    pageScale_ = found->scale;
    RecordScaledGame(*found);
    return true;
}

void GameScreen::RecordScaledGame(const ScaledAnchor& seen) {
    scaledGame_ = seen;
    Diagnostics().Record(DiagnosticEvent::ScaleMeasured,
                         {std::lround(seen.scale * 100), seen.rule ? seen.rule->templateId : 0,
                          seen.centre.x, seen.centre.y});
}

void GameScreen::SetSlotRects() {
    const SlotGeometry geometry = tessaly::SetSlotRects(origin_, board_.TraySwapped);
    slotRects_ = geometry.slots;
    board_.Regions = geometry.regions;
}

void GameScreen::SetReadingMode(ReadingMode mode) {
    readingMode_ = mode;
    memo_.Forget();
    templateSearchMemo_.Forget();
    pieceSearchMemo_.Forget();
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
