/*
 * Runs the game-screen reader over one captured picture. The picture becomes the content of a
 * single browser-classed window on an in-memory desktop, the board gets the reference pictures if
 * any, and GameScreen searches for the game area and then reads the screen once. The report copies
 * what the screen and board hold afterwards.
 */
#include "tools/inspect/inspection.h"

#include <algorithm>
#include <memory>

#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"
#include "screen/game_screen.h"
#include "screen/play_mode.h"

namespace tessaly {
namespace {

// The screen around the window is a little larger, so the window's extra frame column and row
// are on it.
constexpr int kScreenMargin = 8;

}  // namespace

InspectionReport InspectCapture(const Image& window, const Image& reference,
                                const Image& reference2) {
    // An 800 x 600 capture sits on an 808 x 608 screen, with the window at the top-left corner.
    FakeDesktop desktop(window.width() + kScreenMargin, window.height() + kScreenMargin);
    const WindowHandle browser =
        desktop.OpenWindow({.title = "Practice",
                            .className = "Chrome_WidgetWin_1",
                            .rect = {0, 0, window.width(), window.height()}});
    desktop.SetContent(browser, std::make_shared<PictureContent>(window));

    BoardModel board;
    if (!reference.empty()) {
        board.ReferenceImage = reference;
        // With a single reference, both board references are that same picture.
        board.ReferenceImage2 = reference2.empty() ? reference : reference2;
        board.PuzzleStarted = true;
    }
    // Nothing is typed into or resized in the picture.
    const FixedPlayMode playMode(true);
    GameScreen screen(desktop, board, ProgramResources(), playMode);

    InspectionReport report;
    // Stops at the first successful search and records its tick, counted from 1; if all
    // kInspectionScanTicks searches fail, scanTicks stays 0.
    for (int tick = 1; tick <= kInspectionScanTicks && report.scanTicks == 0; ++tick) {
        if (screen.FindGameArea()) {
            report.scanTicks = tick;
        }
    }
    // Read once whether or not the game was located.
    report.state = screen.ReadScreen();
    report.layout = screen.LayoutCode();
    report.origin = screen.GetOrigin();
    report.difficulty = board.Difficulty;
    report.pieces = board.Pieces;
    report.openCells = board.OpenCells;
    report.pickupPoints = board.PickupPoints;
    report.listPoints = board.ListPoints;
    return report;
}

}  // namespace tessaly
