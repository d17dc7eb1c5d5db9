#include "board_practice_scene.h"

#include <algorithm>

#include "practice/art/jigsaw.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_pieces.h"
#include "practice/screens/screen_puzzle_scene.h"
#include "practice/screens/screen_render.h"

namespace tessaly {
namespace {

// The straight edges the practice cut promises the reader: on Easy exactly the border sides;
// on the harder boards the cell sides are too short for left and right, while a top or bottom
// side without a tab keeps enough of its row even with a blank in it.
PracticeBoard::LoosePiece Loose(const PuzzleSet& set, int cell, Point pageCentre) {
    const JigsawPiece& piece = set.pieces[static_cast<std::size_t>(cell)];
    const int column = BoardGrid::ColumnOf(cell);
    const int row = BoardGrid::RowOf(cell);
    PracticeBoard::LoosePiece loose{.cell = cell, .centre = PageToWindow(pageCentre)};
    if (set.grid.rows == GridFor(kEasy).rows) {
        loose.leftFlat = column == 0;
        loose.rightFlat = column == BoardGrid::kColumns - 1;
        loose.topFlat = row == 0;
        loose.bottomFlat = row == set.grid.rows - 1;
    } else {
        const int below = piece.mask.height() - piece.cellOffset.y - set.grid.cellHeight;
        loose.topFlat = piece.cellOffset.y == 0;
        loose.bottomFlat = below == 0;
    }
    return loose;
}

}  // namespace

PracticeBoard MakePracticeBoard(int difficulty, int picture, const std::vector<int>& open) {
    const PuzzleSet& set = PuzzleSetFor(picture, difficulty);
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);

    PuzzleScene scene{.difficulty = difficulty, .picture = picture, .gridDim = true};
    PracticeBoard board;
    board.emptyTable = ShowInBrowser(RenderScreen(BuildPuzzleScreen(scene)));
    for (int cell = 0; cell < set.grid.CellCount(); ++cell) {
        if (std::find(open.begin(), open.end(), cell) == open.end()) {
            scene.placed.push_back(cell);
        }
    }
    if (!open.empty()) {
        scene.sideE = open[0];
        board.loose.push_back(Loose(set, open[0], RectCenter(rects.sideE)));
    }
    if (open.size() > 1) {
        scene.trayA = {open[1]};
        board.loose.push_back(Loose(set, open[1], RectCenter(rects.trayA)));
    }
    board.now = ShowInBrowser(RenderScreen(BuildPuzzleScreen(scene)));
    board.origin = PageToWindow(kPuzzleOrigin);

    const Rect first = GridCellAt(board.origin, difficulty, 0, 0);
    const Size size = set.grid.PictureSize();
    board.grid = {first.left, first.top, first.left + size.width - 1, first.top + size.height - 1};
    board.emptyCells = open;
    std::sort(board.emptyCells.begin(), board.emptyCells.end(), [](int a, int b) {
        return BoardGrid::ColumnOf(a) != BoardGrid::ColumnOf(b)
                   ? BoardGrid::ColumnOf(a) < BoardGrid::ColumnOf(b)
                   : a < b;
    });
    return board;
}

}  // namespace tessaly
