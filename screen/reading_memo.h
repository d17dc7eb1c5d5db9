#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "base/image.h"
#include "board/board_model.h"
#include "board/game_layout.h"
#include "platform/desktop.h"
#include "screen/board_reader.h"

namespace tessaly {

// How the screen reader treats a frame that shows nothing new.
enum class ReadingMode {
    // Every tick reads its whole frame.
    kEveryFrame,
    // A tick whose frame and starting state match the last read's, when that read changed
    // nothing, takes that read's answer instead of reading again.
    kOnChange,
};

using SlotImageArray = std::array<Image, kStateSlotCount>;

// The small part of the reader's state: where the game is, which screen it shows, the state
// string, and what the browser adjuster knows that locating reads or writes.
struct ReaderFields {
    WindowHandle browserWindow = kNoWindow;
    Rect browserRect{0, 0, 0, 0};
    Rect previousBrowserRect{0, 0, 0, 0};
    Point origin{0, 0};
    SlotRectArray slotRects{};
    bool gameFound = false;
    int layoutCode = 0;
    int scanStep = 0;
    Point anchorPoint{0, 0};
    Point homeIconPoint{0, 0};
    bool homeIconFound = false;
    bool zoomResetPending = false;
    WindowHandle resizedBrowser = kNoWindow;
    bool resizedBrowserAlive = false;
    std::string stateString;

    friend bool operator==(const ReaderFields&, const ReaderFields&) = default;
};

// Everything a read starts from and writes, borrowed from the reader.
struct ReaderStateView {
    const ReaderFields& fields;
    const BoardModel& board;
    const SlotImageArray& slotImages;
    const DisplayImage& display;
};

// The board as reading sees it. The reset and drop counters are left out: reading never looks
// at them, it only counts up, and a repeated read repeats its counts (see ReadingMemo).
bool SameBoardReading(const BoardModel& a, const BoardModel& b);

// Remembers the last read: its frame, the state it left (once a frame has come twice), its
// answer, and whether it was a fixed point (it started from the state it left, on the same
// frame). Reading is a function of
// the state and the frame alone, so a fixed point read again from the state it left, on the
// same frame, gives the same state and the same answer; nothing is guessed. A read that was not
// a fixed point, or that depended on more than the frame (the user's button), is not repeated
// from memory.
class ReadingMemo {
  public:
    // What a read needs to know at its start to judge itself a fixed point at its end.
    struct Start {
        bool fromRememberedState = false;
        bool sameFrame = false;
        std::uint32_t pieceDrops = 0;
        std::uint32_t boardResets = 0;
    };

    Start Begin(const Image& frame, const ReaderStateView& state) const;
    // A fixed point's repeat: the start matches and the last read changed nothing.
    bool Repeats(const Start& start) const {
        return fixedPoint_ && start.fromRememberedState && start.sameFrame;
    }
    // Counts what the remembered read counted, as reading again would have; returns its answer.
    const std::string& Repeat(BoardModel& board) const;
    void Finish(const Start& start, const Image& frame, const ReaderStateView& state,
                const std::string& answer);
    void Forget();

  private:
    bool valid_ = false;  // frame_ holds the last read's frame
    bool stateKept_ = false;
    bool fixedPoint_ = false;
    Image frame_;
    ReaderFields fields_;
    BoardModel board_;
    SlotImageArray slotImages_;
    DisplayImage display_;
    std::string answer_;
    std::uint32_t pieceDropsCounted_ = 0;
    std::uint32_t boardResetsCounted_ = 0;
};

}  // namespace tessaly
