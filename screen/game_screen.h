#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/geometry.h"
#include "base/image.h"
#include "base/resource_registry.h"
#include "board/board_model.h"
#include "board/game_layout.h"
#include "board/state_string.h"
#include "discovery/browser_adjuster.h"
#include "discovery/browser_finder.h"
#include "platform/desktop.h"
#include "scrape/capture.h"
#include "scrape/glyph_table.h"
#include "scrape/text_recog.h"
#include "screen/board_reader.h"
#include "screen/page_scale.h"
#include "screen/piece_search_memo.h"
#include "screen/play_mode.h"
#include "screen/reading_memo.h"
#include "screen/slot_tests.h"
#include "screen/template_search_memo.h"

namespace tessaly {

// How the game draws the numbers of its game-over screen, and how they are read: the score in
// near-black on white, the tokens in white on black, both cut into glyphs at blank columns with
// this tolerance and step.
struct NumberInk {
    Color ink;
    Color background;
};
inline constexpr NumberInk kScoreNumberInk{MakeColor(36, 35, 35), MakeColor(255, 255, 255)};
inline constexpr NumberInk kTokensNumberInk{MakeColor(255, 255, 255), MakeColor(0, 0, 0)};
inline constexpr int kNumberInkTolerance = 25;
inline constexpr int kNumberGlyphStep = 1;

// The object through which the rest of the program sees the game. On every tick it finds where
// the game is drawn inside the browser window, from one anchor picture, and derives from that
// one point, the origin, every rectangle that reading, clicking and solving use; then it reads
// the screen into the state string, one character per slot, and has the board read. Everything
// it works from is one capture of the browser window per tick.
//
// The application owns the board model and the pictures and lends them for the object's life.
// User-interface thread only.
class GameScreen {
  public:
    // The glyph table is borrowed and must outlive the object.
    GameScreen(Desktop& desktop, BoardModel& board, const ResourceRegistry& resources,
               const PlayMode& playMode, std::span<const std::int32_t> glyphTable = GlyphTable());
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Locates the game and the screen it shows (LayoutCode). While the user holds the primary
    // mouse button nothing is captured, typed or resized and the previous answer stands.
    bool FindGameArea();
    // Every slot and board region from the origin and the board's tray side.
    void SetSlotRects();
    bool IsGameLocated() const;
    bool IsGameForeground() const;
    bool ActivateGameWindow();
    // Whether our input reaches the browser; true while no browser is known.
    bool BrowserTakesInput() const;
    bool HasBrowserWindow() const { return browserWindow_ != kNoWindow; }
    // kOnChange (the default) gives the same readings as kEveryFrame at a fraction of the cost
    // while the screen stands still.
    void SetReadingMode(ReadingMode mode);
    // Reads answered from the memory of the last one since the object was made.
    std::uint64_t RepeatedReads() const { return repeatedReads_; }
    // Template searches (slot tests, anchors, the home icon) and piece searches answered from
    // memory, their areas unchanged, since the object was made.
    std::uint64_t RecalledTemplateSearches() const { return templateSearchMemo_.Hits(); }
    std::uint64_t RecalledPieceSearches() const { return pieceSearchMemo_.Hits(); }
    // Piece searches that redid only the rows of the play area that changed.
    std::uint64_t PartialPieceSearches() const { return pieceSearchMemo_.DifferencesTaken(); }
    Point GetOrigin() const { return origin_; }

    // Locates the game and reads the state string, one character per slot, updating the board
    // model on the way. A lost game reads all absent; a read while the user holds the primary
    // button returns the previous string unchanged.
    std::string ReadScreen();
    // The score and the tokens of the game-over screen.
    int ReadScoreNumber();
    int ReadTokensNumber();

    WindowHandle BrowserWindow() const { return browserWindow_; }
    int LayoutCode() const { return layoutCode_; }
    int ScanStep() const { return scanStep_; }
    bool GameFound() const { return gameFound_; }
    Point AnchorPoint() const { return anchorPoint_; }
    // The home-icon flag lives in the browser adjuster, whose page-area sizing waits for it.
    bool HomeIconFound() const { return browserAdjuster_.homeIconFound(); }
    // A newly found browser window is still waiting for its page-zoom reset.
    bool ZoomResetPending() const { return browserAdjuster_.zoomResetPending(); }
    // The window manager keeps the browser at its size: the page is not the game's size.
    bool BrowserSizeRefused() const { return browserAdjuster_.sizeKept(); }
    Point HomeIconPoint() const { return homeIconPoint_; }
    // The page's effective scale (screen pixels per game pixel) as last measured in this
    // browser; nothing before a measurement, after a browser change and after the zoom reset.
    // The game is located only at 1; at another scale it is seen but not played.
    std::optional<double> PageScale() const { return pageScale_; }
    // Where the game was seen drawn at another scale: the anchor's centre in window
    // coordinates, and which anchor. Meaningful while PageScale() is known and not 1.
    const ScaledAnchor& ScaledGame() const { return scaledGame_; }
    // How many searches for the page at another scale began, for the diagnostics: each one is
    // a few hundred milliseconds of work spread over ticks.
    int ScaleScansStarted() const { return scaleScansStarted_; }
    bool ScaleScanRunning() const { return scaleScan_.has_value(); }
    const SlotRectArray& SlotRects() const { return slotRects_; }
    const std::string& StateTemplate() const { return stateTemplate_; }
    const std::string& StateString() const { return stateString_; }
    // The picture of each slot from the first read that found its thing present.
    const std::array<Image, kStateSlotCount>& SlotImages() const { return slotImages_; }
    const tessaly::DisplayImage& DisplayImage() const { return displayImage_; }
    const Image& CurrentFrame() const { return capture_.CurrentFrame(); }

  private:
    // Everything of locating that comes before the capture: the browser window, its size and
    // adjustment, the scan step. The area to search, or nothing when no capture is to be taken
    // (the user holds the button, or there is no browser).
    std::optional<Rect> LocatingArea();
    // The anchors and the home icon in the frame just captured.
    bool LocateInFrame(const Rect& area);
    std::string ReadLocatedFrame(const Rect& area);
    // Captures the browser window into CurrentFrame, or keeps it (see SetReadingMode).
    void TakeFrame();
    // Reads the frame into the state string and the board from the located origin.
    void ReadFrame();
    ReaderFields Fields() const;
    ReaderStateView View(const ReaderFields& fields) const;

    void ForgetGame();
    void FindHomeIcon(int windowWidth);
    bool FindAnchor(const Rect& area);
    // Whether the page is drawn at native pixels: once per browser, the anchor that matched
    // must be there pixel for pixel, since an anchor may match loosely inside a page drawn
    // larger; when it is not, the scale is measured over the scan area.
    bool NativeScaleConfirmed(const Rect& area);
    // The scale is unknown again and every area may be scanned: another browser, another zoom.
    void ForgetPageScale();
    // Starts the search for the game drawn at another scale over the area, unless one runs or
    // the area was scanned since the browser last changed. An area where an anchor matched
    // loosely at native size (`anchorSeen`) goes before a running scan of another area that
    // started without such a sign; that one is scanned again later.
    void StartScaleScan(const Rect& area, bool anchorSeen = false);
    // Takes the running scan a tick's budget further; true when it ended on this tick and saw
    // the game at a scale other than 1.
    bool ContinueScaleScan();
    void RecordScaledGame(const ScaledAnchor& seen);

    void ReadPuzzleScreen();
    void ReadDifficulty();
    void TakeStartSnapshot();
    void ReadMenus();
    void ReadListScreen();
    void CaptureSlotImages();
    int ReadNumber(const Rect& area, const NumberInk& ink);

    // A slot test in the slot's current rectangle; narrows the slot on a match.
    bool Finds(const SlotTest& test);
    // The same, writing the result to a position of the state string.
    bool Read(int position, const SlotTest& test);
    void Write(int position, bool present);
    bool HighlightShown() const;
    BoardReadContext ReadContext();
    // FindTemplateInArea in the current frame, from memory where its area did not change.
    bool FindTemplate(int templateId, Point& found, const Rect& area, int percent,
                      ColorTolerance tolerance);
    // Whether answers may come from the memories of areas that did not change: on change, and
    // for a frame of the browser, not the desktop's live areas.
    bool RecallsUnchangedAreas() const;

    Desktop& desktop_;
    BoardModel& board_;
    const ResourceRegistry& resources_;
    const PlayMode& playMode_;
    FrameCapture capture_;
    std::span<const std::int32_t> glyphTable_;  // of the score font
    BrowserFinder browserFinder_;
    BrowserAdjuster browserAdjuster_;

    WindowHandle browserWindow_ = kNoWindow;
    Point origin_{0, 0};  // (0, 0): not located
    SlotRectArray slotRects_{};
    bool gameFound_ = false;
    int layoutCode_ = 0;
    int scanStep_ = 0;
    Point anchorPoint_{0, 0};
    Rect browserRect_{0, 0, 0, 0};
    Rect previousBrowserRect_{0, 0, 0, 0};
    Point homeIconPoint_{0, 0};
    std::optional<double> pageScale_;
    int anchorTemplate_ = 0;  // of the last match
    ScaledAnchor scaledGame_;
    std::optional<PageScaleScan> scaleScan_;
    Point scanOrigin_{0, 0};                  // of the scanned area in the window
    int scaleScanStep_ = 0;                   // whose area the running scan reads
    bool scaleScanAnchorSeen_ = false;        // an anchor matched loosely in that area
    unsigned scaleScannedSteps_ = 0;          // bit per scan step, since the browser last changed
    WindowHandle scaledBrowser_ = kNoWindow;  // whose scale is known or being measured
    int scaleScansStarted_ = 0;

    const std::string stateTemplate_;
    std::string stateString_;
    // Written only while ReadFrame runs, which framesRead_ counts (the memory of the last read
    // relies on it).
    std::array<Image, kStateSlotCount> slotImages_;
    tessaly::DisplayImage displayImage_;
    std::uint64_t framesRead_ = 0;

    ReadingMode readingMode_ = ReadingMode::kOnChange;
    ReadingMemo memo_;
    TemplateSearchMemo templateSearchMemo_;
    PieceSearchMemo pieceSearchMemo_;
    // False when the last read's answer came from more than its state and its frame.
    bool answerDependsOnFrameOnly_ = true;
    std::uint64_t repeatedReads_ = 0;
};

}  // namespace tessaly
