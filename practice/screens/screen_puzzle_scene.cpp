/*
 * Turns a PuzzleScene, the game state in its own terms, into a ScreenModel whose elements are in
 * drawing order, and lists the order in which pieces are handed out. BuildPuzzleScreen gets the
 * family's boxes, board rectangles and cached puzzle set for kPuzzleOrigin. It then appends pieces
 * and pick-ups first, the tool icons, label and anchor ball next, and the dialogs last, so each
 * dialog covers what lies below it. Piece positions come from HomeCentre or the board rectangles,
 * and template elements are placed with CentredIn or CentredAt.
 */
#include "practice/screens/screen_puzzle_scene.h"

#include "practice/art/board_grid.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_pieces.h"

namespace tessaly {
namespace {

// Sets only kind, variant and value; `at` is left for CentredIn or CentredAt to fill.
Element Template(ElementKind kind, int variant = 0, int value = 0) {
    Element e{.kind = kind};
    e.variant = variant;
    e.value = value;
    return e;
}

Element Piece(int cell, Point centre) {
    return {.kind = ElementKind::kPiece, .at = centre, .value = cell};
}

// The style travels in `variant`, which DrawPanel casts back to PanelStyle.
Element Panel(PanelStyle style, const Rect& area, std::string title) {
    return {.kind = ElementKind::kDialogPanel,
            .variant = static_cast<int>(style),
            .area = area,
            .text = std::move(title)};
}

// Grows on both sides: Grow(r, 10, 23) on a box 40 tall gives one 86 tall.
Rect Grow(const Rect& r, int dx, int dy) {
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

}  // namespace

std::vector<int> HandOutOrder(int difficulty) {
    const BoardGrid grid = GridFor(difficulty);
    std::vector<int> order;
    // Each column adds grid.rows codes, so only the row count depends on the difficulty.
    for (int column = BoardGrid::kColumns - 1; column >= 0; --column) {
        for (int row = grid.rows - 1; row >= 0; --row) {
            order.push_back(BoardGrid::CellCode(column, row));
        }
    }
    return order;
}

ScreenModel BuildPuzzleScreen(const PuzzleScene& scene) {
    const Point origin = kPuzzleOrigin;
    const PuzzleBoxes boxes = PuzzleBoxesAt(origin);
    const BoardRects rects = BoardRectsAt(origin);
    const PuzzleSet& set = PuzzleSetFor(scene.picture, scene.difficulty);
    ScreenModel screen{.backdrop = Backdrop::kPuzzleTable,
                       .difficulty = scene.difficulty,
                       .picture = scene.picture};
    auto& out = screen.elements;

    // Placed pieces go first, so loose pieces, pick-ups and icons appended later paint over them.
    for (const int cell : scene.placed) {
        out.push_back(Piece(cell, HomeCentre(set, cell, origin)));
    }
    // A glowCell of -1 means no glow; the frame follows the placed pieces so it stays visible
    // around the new one.
    if (scene.glowCell >= 0) {
        out.push_back({.kind = ElementKind::kSnapGlow, .value = scene.glowCell});
    }
    const auto pickups = PickupPointsAt(origin);
    // Each index picks from the 17 pick-up points without a range check; the renderer draws a
    // chest for 0..2, a heap for 3..15 and nothing for 16.
    for (const int index : scene.pickups) {
        out.push_back({.kind = ElementKind::kPickupItem,
                       .at = pickups[static_cast<std::size_t>(index)],
                       .value = index});
    }
    // Every loose piece in tray A goes to the tray's centre, so they stack with the last one on
    // top.
    for (const int cell : scene.trayA) {
        out.push_back(Piece(cell, RectCenter(rects.trayA)));
    }
    if (scene.sideE >= 0) {
        out.push_back(Piece(scene.sideE, RectCenter(rects.sideE)));
    }
    if (!scene.boxPile.empty()) {
        out.push_back({.kind = ElementKind::kBoxPile, .cells = scene.boxPile});
    }
    // The whole picture fills the preview area only while the grid icon is lit.
    if (scene.gridLit) {
        out.push_back({.kind = ElementKind::kPreview, .area = boxes.preview});
    }

    out.push_back(
        CentredIn(Template(scene.lampLit ? ElementKind::kHintLampLit : ElementKind::kHintLampDim),
                  boxes.hintLamp));
    if (scene.scatter) {
        // Elite and harder use the lower scatter rectangle in place of slot 10.
        const bool low = scene.difficulty >= kElite;
        out.push_back(CentredIn(Template(ElementKind::kScatterIcon, scene.shade),
                                low ? boxes.scatterLow : boxes.scatter));
    }
    if (scene.gridDim || scene.gridLit) {
        // The lit grid icon has one look; shade selects a variant only for the dim one.
        out.push_back(CentredIn(scene.gridLit ? Template(ElementKind::kGridIconLit)
                                              : Template(ElementKind::kGridIconDim, scene.shade),
                                boxes.grid));
    }
    if (scene.lightningDim || scene.lightningLit) {
        out.push_back(CentredIn(
            Template(scene.lightningLit ? ElementKind::kLightningLit : ElementKind::kLightningDim),
            boxes.lightning));
    }
    if (scene.orangeBar) {
        out.push_back(CentredIn(Template(ElementKind::kOrangeBar, scene.shade), boxes.orangeBar));
    }
    // The label is drawn on every puzzle screen, its value carrying the difficulty.
    out.push_back(
        CentredIn(Template(ElementKind::kDifficultyLabel, 0, scene.difficulty), boxes.label));
    // The bright ball is the family's anchor, and BallCentre is the inverse of the reader's rule,
    // so the reader recovers kPuzzleOrigin from it.
    out.push_back(CentredAt(Template(ElementKind::kBrightBall), BallCentre(origin)));
    const Point ball = BallCentre(origin);
    // The caption spans 24 pixels either side of the ball's x, 14 to 28 pixels below its centre.
    out.push_back({.kind = ElementKind::kText,
                   .variant = 2,
                   .area = {ball.x - 24, ball.y + 14, ball.x + 24, ball.y + 28},
                   .text = "Menu"});

    // Each panel is drawn before its button and 10 pixels larger on each side.
    if (scene.okDialog) {
        out.push_back(Panel(PanelStyle::kOkDialog, Grow(boxes.okButton, 10, 10), "Ready?"));
        out.push_back(CentredIn(Template(ElementKind::kOkButton, scene.shade), boxes.okButton));
    }
    if (scene.continueDialog) {
        // This panel reaches 23 pixels above and below the button, leaving room for its title.
        out.push_back(
            Panel(PanelStyle::kOkDialog, Grow(boxes.continueButton, 10, 23), "Well done!"));
        out.push_back(
            CentredIn(Template(ElementKind::kContinueButton, scene.shade), boxes.continueButton));
    }
    return screen;
}

}  // namespace tessaly
