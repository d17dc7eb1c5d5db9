#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace tessaly {

// The practice game's rules that do not depend on where the mouse is: what the pick-up things
// hold, in which order the box hands pieces out, where a piece snaps, when the player counts as
// stuck and what a game scores. The puzzle table always stands at kPuzzleOrigin.

// Pick-up points 0..2 hold chests, 3..15 heaps, 16 is the box's handle.
constexpr int kChestCount = 3;
constexpr int kHeapCount = 13;
constexpr int kHandlePickup = 16;
inline bool IsChest(int pickup) {
    return pickup >= 0 && pickup < kChestCount;
}
inline bool IsHeap(int pickup) {
    return pickup >= kChestCount && pickup < kHandlePickup;
}

// How far from its point a press still takes a chest or heap.
constexpr int kPickupReach = 24;

// The snap glow shows this long; a later snap starts it again on its own cell.
constexpr int kGlowMs = 2000;
// Solving time without a piece going in after which the hint lamp lights.
constexpr int kLampAfterMs = 20000;
// Drops onto the board that did not snap, with no piece going in between, before the orange
// bar offers a shake.
constexpr int kMissesForShake = 3;

int CellCountFor(int difficulty);

// The pieces of a heap (0..12): every cell whose code leaves that remainder by 13, in the order
// they tumble into the box. On Easy the order is shuffled from the seed; harder levels sort the
// box anyway.
std::vector<int> HeapCells(int heap, int difficulty, std::uint32_t seed);
// Tokens in a chest (0..2): 10 to 60, from the seed.
int ChestTokens(int chest, std::uint32_t seed);
// The picture a seed offers first.
int PictureForSeed(std::uint32_t seed);

// Orders the box so its top is the piece handed out next: on Easy the order is left alone; on
// harder levels the top is the piece whose cell comes first in HandOutOrder (columns right to
// left, rows bottom to top).
void SortBox(std::vector<int>& box, int difficulty);

// The cell's rectangle on the page.
Rect CellOnPage(int difficulty, int cell);
// A piece dropped with its centre inside its own cell snaps into it.
bool SnapsInto(int difficulty, int cell, Point centre);
// Where a heap falls into the box: side D and the box itself, with a few pixels to spare for a
// drop aimed at side D's corner.
bool InHeapDropArea(Point page);
// Where a piece of that size dropped with its centre at the point comes to rest: wholly inside
// the play area, where the reader compares the page with its reference pictures.
Point KeepOnTable(Point centre, Size piece);

// The break dialog shows once, when this many cells are filled.
int BreakAfter(int difficulty);

// Score of a finished game: 50 × (difficulty + 1) for every piece the player placed (hints
// score nothing) and, in a timed game, 5 for every second under 6 s a piece.
int ScoreFor(int difficulty, int placedByPlayer, bool timed, int playedMs);
// Tokens of a finished game: the chests' plus 25 × (difficulty + 1) for finishing.
int TokensFor(int difficulty, int chestTokens);

}  // namespace tessaly
