/*
 * Carries out one tick of screen reading. ReadScreen locates the game and takes a frame. In
 * ReadingMode::kOnChange it can repeat the remembered answer instead of reading again. ReadFrame
 * starts the state string from the template and reads the slots of the current layout. Read and
 * Write set characters of the state string, and Finds may narrow a slot's rectangle or drop its
 * kept picture. ReadLocatedFrame sets answerDependsOnFrameOnly_, and ReadScreen checks it to
 * decide whether the memo may keep this read.
 */
#include <cstddef>
#include <optional>

#include "input/window_helpers.h"
#include "scrape/pixel_search.h"
#include "screen/game_screen.h"
#include "screen/layouts.h"

namespace tessaly {
namespace {

using namespace slot_tests;

// Slot positions are non-negative. A negative one would wrap to a huge index.
std::size_t Index(int position) {
    return static_cast<std::size_t>(position);
}

}  // namespace

// Without a located area, a game that was never found gives the bare template. A held mouse button
// keeps last tick's string, and otherwise the slots are read again without a new frame.
std::string GameScreen::ReadScreen() {
    const std::optional<Rect> area = LocatingArea();
    if (!area) {
        // No capture this tick (the user's button, or no browser): the memory of the last read
        // says nothing about what comes next.
        memo_.Forget();
        if (!gameFound_) {
            return stateTemplate_;
        }
        if (IsMouseButtonDown(desktop_, false)) {
            return stateString_;
        }
        ReadFrame();
        return stateString_;
    }
    // The frame is taken before the memo is asked, so FrameNumber names this tick's frame.
    TakeFrame();
    // Areas of the desktop window are read live, not from the frame: nothing to remember.
    if (readingMode_ == ReadingMode::kEveryFrame || browserWindow_ == desktop_.GetDesktopWindow()) {
        memo_.Forget();
        return ReadLocatedFrame(*area);
    }
    // The starting fields are snapshotted by value, and View borrows them, so `before` must live
    // until Begin has used them.
    const ReaderFields before = Fields();
    const ReadingMemo::Start start = memo_.Begin(capture_.FrameNumber(), View(before));
    if (memo_.Repeats(start)) {
        ++repeatedReads_;
        return memo_.Repeat(board_);
    }
    const std::string answer = ReadLocatedFrame(*area);
    // A read cut short by the mouse button reflects the user, not the frame. Its memory is dropped
    // so that the next tick reads in full.
    if (answerDependsOnFrameOnly_) {
        const ReaderFields after = Fields();
        memo_.Finish(start, capture_.FrameNumber(), View(after), answer);
    } else {
        memo_.Forget();
    }
    return answer;
}

// The flag is reset first, so only a mouse-button return in this call marks the answer as not
// frame-only.
std::string GameScreen::ReadLocatedFrame(const Rect& area) {
    answerDependsOnFrameOnly_ = true;
    if (!LocateInFrame(area)) {
        return stateTemplate_;
    }
    if (IsMouseButtonDown(desktop_, false)) {
        answerDependsOnFrameOnly_ = false;
        return stateString_;
    }
    ReadFrame();
    return stateString_;
}

// Starting from the template means any character that this read does not write keeps the
// template's value. CaptureSlotImages runs last so it sees the final state string and the narrowed
// rectangles.
void GameScreen::ReadFrame() {
    ++framesRead_;
    stateString_ = stateTemplate_;
    if (layoutCode_ == layouts::kPuzzleScreen) {
        ReadPuzzleScreen();
    } else if (layoutCode_ == layouts::kBreakDialog) {
        // A break interrupts the puzzle without ending it: keep the board, lose the pieces.
        DropPieces(board_);
    } else {
        ResetBoard(board_);
    }
    ReadMenus();
    CaptureSlotImages();
}

// resizedBrowserAlive asks the desktop whether the resized window still exists. A closed window
// therefore changes the fields, and no remembered read is repeated across it.
ReaderFields GameScreen::Fields() const {
    const WindowHandle resized = browserAdjuster_.resizedBrowser();
    return {.browserWindow = browserWindow_,
            .browserRect = browserRect_,
            .previousBrowserRect = previousBrowserRect_,
            .origin = origin_,
            .slotRects = slotRects_,
            .gameFound = gameFound_,
            .layoutCode = layoutCode_,
            .scanStep = scanStep_,
            .anchorPoint = anchorPoint_,
            .homeIconPoint = homeIconPoint_,
            .homeIconFound = browserAdjuster_.homeIconFound(),
            .zoomResetPending = browserAdjuster_.zoomResetPending(),
            .resizedBrowser = resized,
            .resizedBrowserAlive = resized != kNoWindow && desktop_.IsWindow(resized),
            .stateString = stateString_};
}

// The view borrows `fields` and the reader's members, so it must not outlive either.
ReaderStateView GameScreen::View(const ReaderFields& fields) const {
    return {fields, board_, slotImages_, displayImage_, framesRead_};
}

// The order matters. Difficulty is read first because Elite and above move the scatter slot lower
// before it is searched, and finding the scatter tool resets the board.
void GameScreen::ReadPuzzleScreen() {
    ReadDifficulty();
    if (board_.Difficulty > kEasy) {
        board_.PuzzleStarted = true;
    }
    if (board_.Difficulty >= kElite) {
        slotRects_[Index(kScatter.slot)] = game_layout::LowScatterSlot(origin_);
    }
    if (Read(kScatterSlot, kScatter)) {
        ResetBoard(board_);
    }
    // The dim grid and the bright lightning together mean the pieces wait in their heaps.
    if (board_.PuzzleStarted && Finds(kGridOff) && board_.PickupPoints.empty() &&
        Finds(kLightningOn)) {
        BuildPickupPoints(origin_, board_);
    }

    // The game-over bar is searched in the navy bar's rectangle, which may already be narrowed.
    slotRects_[Index(kPlayAgainSlot)] = slotRects_[Index(kNavyBar.slot)];
    Read(kPlayAgainSlot, kNavyBar);  // game over
    Read(2, kContinue);
    Read(1, kOk);
    Read(kOrangeBarSlot, kOrangeBar);

    if (board_.PuzzleStarted) {
        if (board_.PiecesGathered && Finds(kGridOff)) {
            Write(kHighlightSlot, HighlightShown());
        }
        if (!board_.PiecesGathered && !Finds(kGridOn)) {
            Read(12, kLightningOff);
        }
    }
    // Before the start, seeing the bright grid takes the start snapshot. After the start, the
    // board is read only while the bright grid is not shown.
    if (!board_.PuzzleStarted) {
        Read(14, kGridOff);
        if (Finds(kGridOn)) {
            TakeStartSnapshot();
        }
    } else if (!Read(13, kGridOn)) {
        ReadBoard(ReadContext(), board_, displayImage_);
    }
    if (board_.PiecesGathered) {
        Read(11, kLightningOn);
    }
}

void GameScreen::ReadDifficulty() {
    // Easy and Master are always looked for; the others only while no label has been seen.
    const bool easy = Read(25, kEasyLabel);
    if (easy) {
        board_.Difficulty = kEasy;
    }
    const bool master = Read(26, kMasterLabel);
    if (master) {
        board_.Difficulty = kMaster;
    }
    if (easy || master) {
        return;
    }
    if (Read(27, kNormalLabel)) {
        board_.Difficulty = kNormal;
    } else if (Read(28, kHardLabel)) {
        board_.Difficulty = kHard;
    } else if (Read(29, kEliteLabel)) {
        board_.Difficulty = kElite;
    }
}

void GameScreen::TakeStartSnapshot() {
    // The snapshot is cleared first, so a failed capture leaves it empty rather than stale. The
    // puzzle counts as started only when the capture succeeds.
    board_.StartSnapshot = Image();
    std::optional<Image> snapshot =
        capture_.CaptureArea(browserWindow_, game_layout::StartSnapshotArea(origin_));
    if (snapshot) {
        board_.StartSnapshot = std::move(*snapshot);
        board_.PuzzleStarted = true;
    }
}

void GameScreen::ReadMenus() {
    switch (layoutCode_) {
        case layouts::kSitePageLost:
            Read(3, kContinueCaps);
            // The || stops at the first wording found, so kBackToGame is searched only when
            // kContinueGame is not. Either one narrows slot 17.
            Write(17, Finds(kContinueGame) || Finds(kBackToGame));
            break;
        case layouts::kIntroDialog:
            slotRects_[Index(kTealSeven.slot)] = game_layout::IntroTealSevenSlot(origin_);
            Read(7, kTealSeven);
            break;
        case layouts::kModeDialog:
            Read(5, kTealFive);
            Read(7, kTealSeven);
            // The mode dialog shows its first button higher when it has one more line of text.
            if (stateString_[5] != kPresent) {
                slotRects_[Index(kTealFive.slot)] = game_layout::RaisedTealFiveSlot(origin_);
                Read(5, kTealFive);
            }
            break;
        case layouts::kBreakDialog:
            Read(9, kTealNine);
            break;
        case layouts::kListScreen:
            ReadListScreen();
            break;
        default:
            break;
    }
}

void GameScreen::ReadListScreen() {
    if (!Read(24, kGreyKnob)) {
        board_.ListPoints.clear();
        return;
    }
    // The picture choice and the trophy page carry no list to click.
    if (Read(15, kThumbnail) || Read(6, kCup)) {
        return;
    }
    const BoardReadContext context = ReadContext();
    FindListPoints(context, board_, displayImage_);
    // Blobs are the fallback only when no list points were found.
    if (board_.ListPoints.empty()) {
        FindListBlobs(context, board_, displayImage_);
    }
}

void GameScreen::CaptureSlotImages() {
    for (std::size_t i = 0; i < slotImages_.size(); ++i) {
        // A kept picture stays until Finds drops it. A failed capture stores an empty image, so
        // the next read tries again.
        if (stateString_[i] == kPresent && slotImages_[i].empty()) {
            slotImages_[i] = capture_.CaptureArea(browserWindow_, slotRects_[i]).value_or(Image());
        }
    }
}

bool GameScreen::Finds(const SlotTest& test) {
    const std::size_t slot = Index(test.slot);
    // The template search memo is passed only when unchanged areas may be recalled.
    const std::optional<Point> centre =
        RunSlotTest(capture_, browserWindow_, resources_, test, slotRects_[slot],
                    RecallsUnchangedAreas() ? &templateSearchMemo_ : nullptr);
    if (!centre) {
        return false;
    }
    // The picture is dropped before narrowing, so CaptureSlotImages retakes it in the new
    // rectangle.
    if (test.dropsPicture) {
        slotImages_[slot] = Image();
    }
    if (test.narrowing) {
        slotRects_[slot] = NarrowedSlot(test, *centre);
    }
    return true;
}

bool GameScreen::Read(int position, const SlotTest& test) {
    const bool present = Finds(test);
    Write(position, present);
    return present;
}

void GameScreen::Write(int position, bool present) {
    stateString_[Index(position)] = present ? kPresent : kAbsent;
}

// The lamp counts as shown when one pixel within the tolerance is found.
bool GameScreen::HighlightShown() const {
    return CountColorPixels(capture_, browserWindow_, kHighlight.color,
                            slotRects_[Index(kHighlight.slot)], kHighlight.tolerance) > 0;
}

BoardReadContext GameScreen::ReadContext() {
    return {capture_, browserWindow_, origin_, resources_,
            RecallsUnchangedAreas() ? &pieceSearchMemo_ : nullptr};
}

bool GameScreen::RecallsUnchangedAreas() const {
    // The desktop window's areas are read live, so an unchanged frame says nothing about them.
    return readingMode_ == ReadingMode::kOnChange && browserWindow_ != desktop_.GetDesktopWindow();
}

}  // namespace tessaly
