#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "board/difficulty.h"
#include "practice/title/progress_title.h"

namespace tessaly {

// The pages of the practice game, in the order one game goes through them.
enum class GamePage {
    kLobby,     // the list of rooms
    kPictures,  // the picture choice
    kLoading,   // the list page while the chosen puzzle loads: no list marker, nothing to click
    kIntro,     // the welcome dialog, first game only
    kPuzzle,    // the puzzle table, with its dialogs
    kGameOver,  // score and tokens
    kTrophies,  // the cup that leads back to the lobby
};

// What the puzzle table waits for.
enum class PuzzleStage {
    kScatter,   // the scatter icon: the player chooses a mode
    kTools,     // the puzzle-grid icon and the lightning; nothing dealt yet
    kPicking,   // the pick-up things are out and the lightning is lit
    kSolving,   // the box hands out pieces
    kComplete,  // every cell is filled
};

// A dialog over the puzzle table; while it shows it takes every click.
enum class PuzzleDialog {
    kNone,
    kMode,      // timed or relaxed (teal-5 / teal-7)
    kReady,     // Ok
    kBreak,     // the break in the middle of the game (teal-9)
    kWellDone,  // Continue, once the last piece is in
};

// A piece lying loose on the table: in a tray, in side E or anywhere it was dropped.
struct TablePiece {
    int cell = 0;
    Point centre;  // the centre of its bounding box on the page
    friend bool operator==(const TablePiece&, const TablePiece&) = default;
};

// What the mouse holds between a press and its release.
enum class HeldKind {
    kNothing,
    kButton,  // a press on a button; it acts when released over the same button
    kPickup,  // a chest or heap; id is its pick-up index
    kHandle,  // the box's handle, which moves nothing
    kPiece,   // id is the piece's cell
};

struct Hand {
    HeldKind kind = HeldKind::kNothing;
    int id = 0;       // pick-up index, cell, or button (as int) with `index`
    int index = 0;    // which of several buttons of one kind
    Point pressedAt;  // page point of the press
    Point cursor;     // page point the mouse is at now
    Point grab;       // piece centre minus the press point
};

struct PuzzleState {
    PuzzleStage stage = PuzzleStage::kScatter;
    PuzzleDialog dialog = PuzzleDialog::kNone;
    bool timed = false;
    bool previewShown = false;
    std::vector<int> standing;      // pick-up things still at their points (0..15)
    std::vector<int> box;           // the pieces in the box, bottom first; the top goes next
    std::vector<int> placed;        // cells in the order they were filled
    std::vector<TablePiece> loose;  // bottom first, i.e. the piece lying longest first
    int glowCell = -1;
    int glowLeftMs = 0;
    int msSinceSnap = 0;  // solving time since a piece last went in
    int missesInRow = 0;  // drops onto the board since then that did not snap
    bool lampLit = false;
    bool orangeBar = false;
    bool breakTaken = false;
    int playedMs = 0;  // clock time from Ok to the last piece, dialogs excluded
    int placedByPlayer = 0;
    int tokens = 0;  // from chests so far
};

// Everything the game is at one moment. Deterministic: the same difficulty, seed and mouse
// events with the same Advance calls between them give the same state.
struct GameState {
    int difficulty = kEasy;
    std::uint32_t seed = 0;
    int gameNumber = 1;
    int gamesCompleted = 0;
    GamePage page = GamePage::kLobby;
    int loadingLeft = 0;  // milliseconds until the loading page gives way to the puzzle
    int picture = 0;
    PuzzleState puzzle;
    Hand hand;
    int score = 0;   // of the game just finished, shown on the game-over page
    int tokens = 0;  // likewise

    // Odd games show the first look of every two-look element, even games the second.
    int Look() const { return (gameNumber + 1) % 2; }
};

// What a page title can show about the game.
struct GameProgress {
    int gameNumber = 1;
    int piecesPlaced = 0;
    int pieceCount = 0;
    bool completed = false;  // this game's last piece is in
    int gamesCompleted = 0;
    friend bool operator==(const GameProgress&, const GameProgress&) = default;

    ProgressTitle Title() const { return {gameNumber, piecesPlaced, pieceCount, completed}; }
};

}  // namespace tessaly
