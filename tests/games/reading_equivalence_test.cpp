// Reading only on change must never change what the program does. Each scenario runs twice on
// virtual time, once reading every frame and once reading on change, and at every taking of a
// frame the two runs are compared: the frame the reader read, the state string, the layout, the
// origin, the board model and its lists, the display picture, and every input event sent so
// far. The full reader takes a frame by capturing it; the reader on change first marks the
// screen and captures only when the mark shows a change, so its frame, kept or new, is the one
// it holds when it next takes one. The searches run between the loop's events, so the runs are
// deterministic and the first difference is the first reading that differed. The reader on
// change also answers template searches and the piece search from memory where their areas
// did not change, and redoes only the changed rows of the piece search's pictures of change;
// the runs must show that it did, or they prove nothing about it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/play_cycle.h"
#include "board/difficulty.h"
#include "tools/play_figures/play_session.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kMinute = 60'000;

// FNV-1a, 64 bits: enough to tell two readings apart in a test.
class Digest {
  public:
    void Add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            value_ = (value_ ^ byte) * 0x100000001B3ULL;
        }
    }
    template <typename T>
    void AddValue(const T& value) {
        Add({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    void Add(const Image& image) {
        AddValue(image.width());
        AddValue(image.height());
        if (!image.empty()) {
            Add({image.data(), image.stride() * static_cast<std::size_t>(image.height())});
        }
    }
    void Add(Point p) {
        AddValue(p.x);
        AddValue(p.y);
    }
    void Add(const Rect& r) {
        AddValue(r.left);
        AddValue(r.top);
        AddValue(r.right);
        AddValue(r.bottom);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

std::uint64_t BoardDigest(const BoardModel& board) {
    Digest d;
    for (const mainType& piece : board.Pieces) {
        d.Add(piece.Image ? *piece.Image : Image());
        d.AddValue(piece.CenterX);
        d.AddValue(piece.CenterY);
        d.AddValue(piece.Tag);
        d.AddValue(piece.GreenCount);
        d.AddValue(std::array{piece.LeftFlat, piece.RightFlat, piece.BottomFlat, piece.TopFlat});
    }
    d.AddValue(board.Pieces.size());
    for (const int cell : board.OpenCells) {
        d.AddValue(cell);
    }
    d.AddValue(board.OpenCells.size());
    for (const std::vector<Point>* points : {&board.PickupPoints, &board.ListPoints}) {
        for (const Point p : *points) {
            d.Add(p);
        }
        d.AddValue(points->size());
    }
    for (const bool done : board.PickupDone) {
        d.AddValue(done);
    }
    d.AddValue(std::array{board.PuzzleStarted, board.PiecesGathered, board.GreenChanged,
                          board.TraySwapped, board.FallbackMode});
    d.AddValue(board.GreenBaseline);
    d.AddValue(board.Difficulty);
    d.Add(board.StartSnapshot);
    d.Add(board.ReferenceImage);
    d.Add(board.ReferenceImage2);
    const BoardRegions& r = board.Regions;
    d.Add(r.BoardOrigin);
    for (const Rect& rect : {r.TrayRectA, r.BoardRect, r.TrayRectC, r.SideRectD, r.SideRectE}) {
        d.Add(rect);
    }
    d.Add(board.CurrentMove.From());
    d.Add(board.CurrentMove.To());
    d.AddValue(board.PieceDrops);
    d.AddValue(board.BoardResets);
    return d.value();
}

// The program as seen between two reads.
struct Observation {
    std::uint32_t tick = 0;
    std::uint64_t frame = 0;  // the frame the next read works from
    std::string state;
    int layout = 0;
    Point origin;
    bool found = false;
    std::uint64_t board = 0;
    std::uint64_t display = 0;
    std::size_t inputs = 0;
    std::uint64_t inputDigest = 0;

    friend bool operator==(const Observation&, const Observation&) = default;
};

void PrintTo(const Observation& o, std::ostream* out) {
    *out << "tick " << o.tick << " frame " << o.frame << " state " << o.state << " layout "
         << o.layout << " origin (" << o.origin.x << ", " << o.origin.y << ") found " << o.found
         << " board " << o.board << " display " << o.display << " inputs " << o.inputs << " ("
         << o.inputDigest << ")";
}

std::uint64_t FrameDigest(const Image& frame) {
    Digest d;
    d.Add(frame);
    return d.value();
}

// Watches one session: an observation at every taking of a frame and one at the end.
class Recorder {
  public:
    Recorder(PlaySession& session, ReadingMode mode) : session_(session) {
        if (mode == ReadingMode::kEveryFrame) {
            session.Metered().SetCaptureObserver([this](const std::optional<Image>& frame) {
                Observe(FrameDigest(frame.value_or(Image())));
            });
        } else {
            session.Metered().SetMarkObserver([this](const std::optional<ScreenMark>&) {
                SettleFrame();
                Observe(0);
                framePending_ = true;
            });
        }
    }

    void Finish() {
        SettleFrame();
        Observe(FrameDigest(Image()));
    }

    const std::vector<Observation>& Observations() const { return observations_; }

  private:
    // The frame the last observed taking left the reader with, kept or captured.
    void SettleFrame() {
        if (framePending_) {
            observations_.back().frame = FrameDigest(session_.Program().Screen().CurrentFrame());
            framePending_ = false;
        }
    }

    void Observe(std::uint64_t frame) {
        const GameScreen& screen = session_.Program().Screen();
        const auto& log = session_.Desktop().inputLog();
        for (; inputsDigested_ < log.size(); ++inputsDigested_) {
            const FakeInputRecord& event = log[inputsDigested_];
            inputs_.AddValue(event.kind);
            inputs_.AddValue(event.tick);
            inputs_.AddValue(event.mouse.dx);
            inputs_.AddValue(event.mouse.dy);
            inputs_.AddValue(event.mouse.flags);
            inputs_.AddValue(event.key.virtualKey);
            inputs_.AddValue(event.key.keyUp);
            inputs_.Add(event.cursor);
        }
        Digest display;
        display.Add(screen.DisplayImage().picture);
        display.Add(screen.DisplayImage().area);
        observations_.push_back({.tick = session_.Now(),
                                 .frame = frame,
                                 .state = screen.StateString(),
                                 .layout = screen.LayoutCode(),
                                 .origin = screen.GetOrigin(),
                                 .found = screen.GameFound(),
                                 .board = BoardDigest(session_.Program().Board()),
                                 .display = display.value(),
                                 .inputs = log.size(),
                                 .inputDigest = inputs_.value()});
    }

    PlaySession& session_;
    std::vector<Observation> observations_;
    bool framePending_ = false;
    Digest inputs_;
    std::size_t inputsDigested_ = 0;
};

struct Scenario {
    const char* name;
    int difficulty;
    std::uint32_t seed;
    // Drives a started session; false when the game did not get where the scenario goes.
    std::function<bool(PlaySession&)> play;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

bool RunUntil(PlaySession& session, const std::function<bool()>& done, std::uint32_t limit) {
    return session.RunUntil(done, limit);
}

// Auto play from the lobby through one whole puzzle and into the next game's puzzle.
bool WholeGameAndPlayAgain(PlaySession& session) {
    session.PressAutoPlay();
    return RunUntil(
        session,
        [&] {
            return session.Game().State().gameNumber == 2 &&
                   session.Game().State().page == GamePage::kPuzzle;
        },
        10 * kMinute);
}

bool PiecesPlaced(PlaySession& session, int count) {
    return RunUntil(
        session, [&] { return session.Game().Progress().piecesPlaced >= count; }, 10 * kMinute);
}

// The monitor alone on the lobby, then a hint on the puzzle while nothing moves.
bool StartUpAndStandingStill(PlaySession& session) {
    session.RunFor(20'000);
    session.PressPlayHint();
    if (!RunUntil(
            session, [&] { return !session.Program().Cycle().AutoPlayOn(); }, 10'000)) {
        return false;
    }
    session.PressAutoPlay();
    if (!PiecesPlaced(session, 2)) {
        return false;
    }
    session.PressAutoPlay();
    session.RunFor(30'000);
    session.PressShowHint();
    session.RunFor(10'000);
    return true;
}

// The user in the way of a game under play: the button held for a while, another window put
// over the browser, the browser minimized and restored; a few moves after each.
bool UserInTheWay(PlaySession& session) {
    session.PressAutoPlay();
    if (!PiecesPlaced(session, 3)) {
        return false;
    }
    session.Desktop().SetCursorPos({1100, 700});
    session.Loop().Post([&] { session.Desktop().SetUserButton(virtual_keys::kLeftButton, true); });
    session.RunFor(2'500);
    session.Desktop().SetUserButton(virtual_keys::kLeftButton, false);
    if (!PiecesPlaced(session, 5)) {
        return false;
    }
    const WindowHandle editor = session.Desktop().OpenWindow(
        {.title = "Notes", .className = "Editor", .rect = {40, 60, 700, 560}});
    session.Desktop().SetForegroundWindow(editor);
    if (!PiecesPlaced(session, 7)) {
        return false;
    }
    session.Desktop().SetMinimized(session.Browser(), true);
    session.RunFor(3'000);
    session.Desktop().SetMinimized(session.Browser(), false);
    session.RunFor(5'000);
    session.PressAutoPlay();
    return PiecesPlaced(session, 9);
}

struct Recording {
    std::vector<Observation> observations;
    std::uint64_t repeatedReads = 0;
    std::uint64_t captures = 0;
    std::uint64_t recalledTemplateSearches = 0;
    std::uint64_t recalledPieceSearches = 0;
    std::uint64_t partialPieceSearches = 0;
};

Recording Record(const Scenario& scenario, ReadingMode mode) {
    PlaySession session(scenario.difficulty, scenario.seed, SearchTiming::kBetweenEvents);
    session.Program().SetReadingMode(mode);
    Recorder recorder(session, mode);
    EXPECT_TRUE(session.Start());
    EXPECT_TRUE(scenario.play(session)) << "the scenario did not reach its end";
    recorder.Finish();
    const GameScreen& screen = session.Program().Screen();
    return {recorder.Observations(),        screen.RepeatedReads(),
            session.Metered().Captures(),   screen.RecalledTemplateSearches(),
            screen.RecalledPieceSearches(), screen.PartialPieceSearches()};
}

class ReadingOnChange : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReadingOnChange, ReadsAndActsExactlyAsReadingEveryFrame) {
    const Recording everyFrame = Record(GetParam(), ReadingMode::kEveryFrame);
    const Recording readOnChange = Record(GetParam(), ReadingMode::kOnChange);
    const std::vector<Observation>& every = everyFrame.observations;
    const std::vector<Observation>& onChange = readOnChange.observations;
    ASSERT_GT(every.size(), 10u);
    EXPECT_EQ(everyFrame.repeatedReads, 0u);
    // Otherwise the comparison would prove nothing about the memory, or the kept frames.
    EXPECT_GT(readOnChange.repeatedReads, 0u);
    EXPECT_LT(readOnChange.captures, everyFrame.captures);
    EXPECT_EQ(everyFrame.recalledTemplateSearches + everyFrame.recalledPieceSearches, 0u);
    // And nothing about the answers kept for areas that did not change.
    EXPECT_GT(readOnChange.recalledTemplateSearches, 0u);
    EXPECT_GT(readOnChange.recalledPieceSearches, 0u);
    EXPECT_GT(readOnChange.partialPieceSearches, 0u);
    EXPECT_EQ(everyFrame.partialPieceSearches, 0u);
    for (std::size_t i = 0; i < std::min(every.size(), onChange.size()); ++i) {
        ASSERT_EQ(every[i], onChange[i]) << "capture " << i << " of " << every.size();
    }
    EXPECT_EQ(every.size(), onChange.size());
    EXPECT_GT(every.back().inputs, 0u);
}

INSTANTIATE_TEST_SUITE_P(Games, ReadingOnChange,
                         ::testing::Values(Scenario{"Easy", kEasy, 7, WholeGameAndPlayAgain},
                                           Scenario{"Normal", kNormal, 7, WholeGameAndPlayAgain},
                                           Scenario{"Hard", kHard, 7, WholeGameAndPlayAgain},
                                           Scenario{"Elite", kElite, 7, WholeGameAndPlayAgain},
                                           Scenario{"Master", kMaster, 7, WholeGameAndPlayAgain},
                                           Scenario{"StartUpAndStandingStill", kEasy, 5,
                                                    StartUpAndStandingStill},
                                           Scenario{"UserInTheWay", kHard, 21, UserInTheWay}),
                         [](const auto& scenario) { return std::string(scenario.param.name); });

}  // namespace
}  // namespace tessaly
