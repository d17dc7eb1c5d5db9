/*
 * Copies into a BoardSnapshot the board model's fields the search reads; piece pictures stay
 * shared through their shared pointers.
 */
#include "board/board_model.h"

namespace tessaly {

BoardSnapshot TakeSnapshot(const BoardModel& board) {
    return {board.Pieces,        board.OpenCells,      board.PickupPoints, board.PickupDone,
            board.PuzzleStarted, board.PiecesGathered, board.GreenChanged, board.Difficulty,
            board.StartSnapshot, board.Regions,        board.TraySwapped};
}

}  // namespace tessaly
