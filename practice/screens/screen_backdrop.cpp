/*
 * Paints the full-page background for each screen kind, before any elements are drawn on top.
 * PaintBackdrop dispatches on the model's backdrop to one painter. The puzzle-table painter layers
 * wood, toolbar, board, trays and the piece box in a fixed order, so later shapes cover earlier
 * ones, and it takes every position from the geometry helpers at kPuzzleOrigin. The other painters
 * fill the page with one colour and add bands, captions or a panel at fixed coordinates.
 * BoxHandleBox is exported so that the handle drawn here and any lookup of it elsewhere come from
 * the same pick-up point.
 */
#include "practice/screens/screen_backdrop.h"

#include "paint/bitmap_font.h"
#include "paint/canvas.h"
#include "pictures/game_elements.h"
#include "pictures/palette.h"
#include "pictures/texture.h"
#include "practice/art/board_grid.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

using namespace screen_colors;

// Rects here include both corners, so the whole page runs to width - 1 and height - 1.
constexpr Rect kPage{0, 0, kPageWidth - 1, kPageHeight - 1};

// A negative amount shrinks the rect, as PaintPieceBox does for the inset floor.
Rect Grow(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Three passes: a dark rim two pixels out, the inside on top of it, then a one-pixel bevel in a
// light and a dark wood shade around it. The inside must be filled before the bevel or it would
// cover it.
void SunkenTray(Image& page, const Rect& tray, Color inside) {
    FillRoundRect(page, Grow(tray, 2), 6, ShadeColor(kTableWood, -110));
    FillRoundRect(page, tray, 5, inside);
    DrawBevel(page, Grow(tray, 1), ShadeColor(kTableWood, 70), ShadeColor(kTableWood, -150), 1,
              true);
}

// The empty board: dark felt with a faint line around every cell of the grid.
void PaintBoard(Image& page, int difficulty) {
    const BoardGrid grid = GridFor(difficulty);
    const Rect first = GridCellAt(kPuzzleOrigin, difficulty, 0, 0);
    // cells spans the whole picture from the top-left of cell (0,0); right and bottom are
    // inclusive, hence the - 1.
    const Rect cells{first.left, first.top, first.left + grid.PictureSize().width - 1,
                     first.top + grid.PictureSize().height - 1};
    // Frame, bevel and felt each start further in (8, 7 and 5 pixels out), so rims of the frame
    // and bevel stay visible around the felt.
    FillRect(page, Grow(cells, 8), ShadeColor(kTableWood, -120));
    DrawBevel(page, Grow(cells, 7), ShadeColor(kTableWood, -160), ShadeColor(kTableWood, 60), 2,
              true);
    FillFelt(page, Grow(cells, 5), kBoardFelt, 3, 71);
    for (int c = 0; c <= BoardGrid::kColumns; ++c) {
        // The closing line is pulled one pixel left so that, with a picture exactly kColumns cells
        // wide, it lands on cells.right instead of one pixel past it. The rows below do the same
        // using this difficulty's row count and cell height.
        const int x = cells.left + c * BoardGrid::kCellWidth - (c == BoardGrid::kColumns);
        FillRect(page, {x, cells.top, x, cells.bottom}, kBoardLine);
    }
    for (int r = 0; r <= grid.rows; ++r) {
        const int y = cells.top + r * grid.cellHeight - (r == grid.rows);
        FillRect(page, {cells.left, y, cells.right, y}, kBoardLine);
    }
}

// The box the heaps are dropped into (tray C), with its handle at the last pick-up point.
void PaintPieceBox(Image& page, const Rect& box) {
    FillRoundRect(page, Grow(box, 1), 4, ShadeColor(kBoxCardboard, -120));
    FillRoundRect(page, box, 3, kBoxCardboard);
    FillRect(page, Grow(box, -4), kBoxInside);
    DrawBevel(page, Grow(box, -4), ShadeColor(kBoxInside, -90), ShadeColor(kBoxInside, 50), 2,
              true);
    // A dark ellipse with a lighter one inset by 2 leaves a two-pixel dark ring around the handle.
    const Rect handle = BoxHandleBox();
    FillEllipse(page, handle, ShadeColor(kBoxCardboard, -130));
    FillEllipse(page, Grow(handle, -2), ShadeColor(kBoxCardboard, 40));
}

void PaintPuzzleTable(Image& page, int difficulty) {
    const BoardRects rects = BoardRectsAt(kPuzzleOrigin);
    const PuzzleBoxes boxes = PuzzleBoxesAt(kPuzzleOrigin);
    // Wood covers the whole page first, and every later fill overwrites it.
    FillWood(page, kPage, kTableWood, 5);
    FillRect(page, boxes.toolbar, palette::kToolbar);
    // A three-pixel edge on the toolbar's right side, running from the top of the page to the
    // bottom.
    FillRect(page, {boxes.toolbar.right - 2, 0, boxes.toolbar.right, kPageHeight - 1},
             kToolbarEdge);
    PaintBoard(page, difficulty);
    SunkenTray(page, rects.trayA, kTrayInside);
    SunkenTray(page, rects.sideE, ShadeColor(kTrayInside, 20));
    PaintPieceBox(page, rects.trayC);
    const Rect play = PlayAreaAt(kPuzzleOrigin);
    // The strip fills everything right of the toolbar and below the play area, down to the page's
    // bottom-right corner.
    FillRect(page, {boxes.toolbar.right + 1, play.bottom + 1, kPageWidth - 1, kPageHeight - 1},
             kLabelStrip);
}

void PaintGameOver(Image& page) {
    page.Fill(kResultsPage);
    // A header band over rows 0 to 44 and a 12-pixel footer band, both in the same navy.
    FillRect(page, {0, 0, kPageWidth - 1, 44}, MakeColor(20, 35, 90));
    DrawCaption(page, {0, 0, kPageWidth - 1, 44}, "Puzzle complete!", BigWordStyle(),
                palette::kWhite, palette::kBlack);
    FillRect(page, {0, kPageHeight - 12, kPageWidth - 1, kPageHeight - 1}, MakeColor(20, 35, 90));
}

void PaintLobby(Image& page) {
    page.Fill(kLobbyBlue);
    FillRect(page, {0, 0, kPageWidth - 1, 34}, palette::kSiteBlueDark);
    DrawCaption(page, {16, 0, 400, 34}, "Jigsaw Lobby", WordStyle(), palette::kWhite,
                palette::kBlack);
}

void PaintIntro(Image& page) {
    page.Fill(kIntroPage);
    FillRoundRect(page, {110, 30, 738, 430}, 14, kDialogPanel);
    FrameRoundRect(page, {110, 30, 738, 430}, 14, MakeColor(120, 128, 118), 2);
}

void PaintSitePage(Image& page) {
    page.Fill(palette::kSitePage);
    FillRect(page, {0, 0, kPageWidth - 1, 36}, palette::kSiteBlue);
    FillRect(page, {0, 37, kPageWidth - 1, 84}, palette::kSiteBlueDark);
    DrawCaption(page, {16, 0, 400, 36}, "Game Site", WordStyle(), palette::kWhite,
                palette::kSiteBlueDark);
    // An article between the places of the buttons, its lines drawn as grey bars.
    FillRect(page, {100, 150, 748, 430}, palette::kWhite);
    DrawCaption(page, {100, 158, 748, 176}, "Thanks for playing", WordStyle(), kInk,
                MakeColor(200, 206, 216));
    // y runs 190, 210, ... 410, giving 12 bars. For y = 190: 190 * 37 = 7030, 7030 % 240 = 70, so
    // the length is 430 and the bar spans x 130 to 560. The longest possible bar is 599, which
    // ends at 729, inside the white panel's right edge of 748.
    for (int y = 190; y < 420; y += 20) {
        const int length = 360 + (y * 37) % 240;
        FillRect(page, {130, y, 130 + length, y + 5}, MakeColor(200, 206, 216));
    }
}

}  // namespace

Rect BoxHandleBox() {
    // The handle sits on the last pick-up point, as a 13 by 13 square centred on it.
    const Point handle = PickupPointsAt(kPuzzleOrigin)[kPickupPointCount - 1];
    return {handle.x - 6, handle.y - 6, handle.x + 6, handle.y + 6};
}

void PaintBackdrop(Image& page, const ScreenModel& screen) {
    // There is no default, so a backdrop outside these five cases leaves the page as it was.
    switch (screen.backdrop) {
        case Backdrop::kPuzzleTable:
            PaintPuzzleTable(page, screen.difficulty);
            break;
        case Backdrop::kGameOver:
            PaintGameOver(page);
            break;
        case Backdrop::kLobby:
            PaintLobby(page);
            break;
        case Backdrop::kIntro:
            PaintIntro(page);
            break;
        case Backdrop::kSitePage:
            PaintSitePage(page);
            break;
    }
}

}  // namespace tessaly
