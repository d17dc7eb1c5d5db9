#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"
#include "board/difficulty.h"

namespace tessaly {

// One located puzzle piece. The picture is shared: the reader's list and every copy the solver
// takes point at the same immutable picture, which lives as long as any of them needs it, so
// rebuilding the reader's list can never pull a picture from under a running search.
struct mainType {
    std::shared_ptr<const tessaly::Image> Image;
    int CenterX = -1;
    int CenterY = -1;
    std::uint8_t Tag = 0;
    int GreenCount = 0;
    bool LeftFlat = false;
    bool RightFlat = false;
    bool BottomFlat = false;
    bool TopFlat = false;
};

// A click (From equal to To) or a drag, in window coordinates of the game window; -1 = none.
struct MoveRecord {
    int FromX = -1;
    int FromY = -1;
    int ToX = -1;
    int ToY = -1;

    void Reset() { *this = MoveRecord{}; }
    Point From() const { return {FromX, FromY}; }
    Point To() const { return {ToX, ToY}; }
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// The regions of the puzzle screen, set from the game origin. Every coordinate is -1 until the
// game has been located once.
struct BoardRegions {
    Point BoardOrigin{-1, -1};
    Rect TrayRectA{-1, -1, -1, -1};
    Rect BoardRect{-1, -1, -1, -1};
    Rect TrayRectC{-1, -1, -1, -1};
    Rect SideRectD{-1, -1, -1, -1};
    Rect SideRectE{-1, -1, -1, -1};
};

// The board model: plain data that the screen reader fills and the solver and the action
// executor read. Neither of them reaches into the other; both work on this. Owned by the
// application and used on the user-interface thread only; the background search works on a
// BoardSnapshot instead.
struct BoardModel {
    std::vector<mainType> Pieces;
    std::vector<int> OpenCells;  // column + 10 * row
    std::vector<Point> PickupPoints;
    std::vector<bool> PickupDone;
    std::vector<Point> ListPoints;

    bool PuzzleStarted = false;
    bool PiecesGathered = false;
    bool GreenChanged = false;
    int GreenBaseline = 0;
    int Difficulty = kEasy;

    // Empty pictures stand for "absent".
    Image StartSnapshot;
    Image ReferenceImage;
    Image ReferenceImage2;

    BoardRegions Regions;
    bool TraySwapped = false;

    // Solver state that a board reset clears; it lives here so the reader never reaches into
    // the solver.
    MoveRecord CurrentMove;
    bool FallbackMode = false;

    // Counted by the reader: each time it drops the pieces (and with them the move), and each
    // time it resets the whole board (which drops the pieces too). A search that began before
    // either can tell that its result came late.
    std::uint32_t PieceDrops = 0;
    std::uint32_t BoardResets = 0;
};

// What the background search reads, copied when it starts so the reader may go on rewriting
// the board model meanwhile.
struct BoardSnapshot {
    std::vector<mainType> Pieces;
    std::vector<int> OpenCells;
    std::vector<Point> PickupPoints;
    std::vector<bool> PickupDone;
    bool PuzzleStarted = false;
    bool PiecesGathered = false;
    bool GreenChanged = false;
    int Difficulty = kEasy;
    Image StartSnapshot;
    BoardRegions Regions;
    bool TraySwapped = false;
};

BoardSnapshot TakeSnapshot(const BoardModel& board);

}  // namespace tessaly
