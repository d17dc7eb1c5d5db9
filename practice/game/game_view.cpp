/*
 * Turns a GameState into the ScreenModel to draw. Pages around the puzzle are catalog screens
 * chosen by the state's look, with the picture or the score filled in. The puzzle page is built
 * from a PuzzleScene derived from the state; loose and held things are then inserted below the
 * preview and tools, and the mode or break dialog is laid over it from the catalog.
 */
#include "practice/game/game_view.h"

#include <algorithm>
#include <string>

#include "practice/game/game_rules.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_pieces.h"
#include "practice/screens/screen_puzzle_scene.h"

namespace tessaly {
namespace {

// The catalog's screen of that name in the state's look; the second look's screens carry the
// suffix.
ScreenModel CatalogModel(const GameState& state, const std::string& name, const char* secondLook) {
    // Look 0 takes the plain name, look 1 the suffixed one: game 2 asks for "lobby_brass". The
    // name must be in the catalog.
    const std::string wanted = state.Look() == 0 ? name : name + secondLook;
    return FindPracticeScreen(wanted)->model;
}

// A dialog of the catalog without the table beneath it: its elements from the dimmer on.
std::vector<Element> DialogOverlay(const GameState& state, const std::string& name,
                                   const char* secondLook) {
    const ScreenModel model = CatalogModel(state, name, secondLook);
    // Everything from the first dimmer to the end is taken to be the dialog; a screen without a
    // dimmer gives an empty overlay.
    const auto dimmer =
        std::find_if(model.elements.begin(), model.elements.end(),
                     [](const Element& e) { return e.kind == ElementKind::kDimmer; });
    return {dimmer, model.elements.end()};
}

PuzzleScene SceneFor(const GameState& state) {
    const PuzzleState& p = state.puzzle;
    PuzzleScene scene{
        .difficulty = state.difficulty, .picture = state.picture, .shade = state.Look()};
    // The tools hide only in the scatter stage and under the Ok dialog. Grid dim or lit follows
    // previewShown, and the lightning is lit only while picking and dim in every other stage that
    // shows tools, so it shows dim while solving.
    const bool tools = p.stage != PuzzleStage::kScatter && p.dialog != PuzzleDialog::kReady;
    scene.scatter = p.stage == PuzzleStage::kScatter;
    scene.okDialog = p.dialog == PuzzleDialog::kReady;
    scene.continueDialog = p.dialog == PuzzleDialog::kWellDone;
    scene.gridDim = tools && !p.previewShown;
    scene.gridLit = tools && p.previewShown;
    scene.lightningLit = tools && p.stage == PuzzleStage::kPicking;
    scene.lightningDim = tools && !scene.lightningLit;
    scene.lampLit = p.lampLit;
    scene.orangeBar = p.orangeBar;
    for (const int pickup : p.standing) {
        // The held pick-up thing is left out of the scene because AddTableThings draws it at the
        // cursor instead.
        if (state.hand.kind != HeldKind::kPickup || state.hand.id != pickup) {
            scene.pickups.push_back(pickup);
        }
    }
    scene.placed = p.placed;
    scene.boxPile = p.box;
    scene.glowCell = p.glowCell;
    return scene;
}

Element PieceAt(int cell, Point centre) {
    return {.kind = ElementKind::kPiece, .at = centre, .value = cell};
}

// The table's own drawing of loose pieces and of what the mouse holds goes above the box and
// below the preview and the tools.
void AddTableThings(const GameState& state, ScreenModel& screen) {
    std::vector<Element> things;
    for (const TablePiece& piece : state.puzzle.loose) {
        things.push_back(PieceAt(piece.cell, piece.centre));
    }
    const Hand& hand = state.hand;
    // Cursor plus grab, the same centre PutPiece would use if the mouse were released here.
    const Point held{hand.cursor.x + hand.grab.x, hand.cursor.y + hand.grab.y};
    if (hand.kind == HeldKind::kPiece) {
        things.push_back(PieceAt(hand.id, held));
    } else if (hand.kind == HeldKind::kPickup) {
        things.push_back({.kind = ElementKind::kPickupItem, .at = held, .value = hand.id});
    }
    auto& elements = screen.elements;
    // Table things go just before the first preview or hint-lamp element; with none of those,
    // find_if returns end and they are appended. Loose pieces come first, bottom first, and the
    // held thing last, so it draws on top.
    const auto above = std::find_if(elements.begin(), elements.end(), [](const Element& e) {
        return e.kind == ElementKind::kPreview || e.kind == ElementKind::kHintLampDim ||
               e.kind == ElementKind::kHintLampLit;
    });
    elements.insert(above, things.begin(), things.end());
}

ScreenModel PuzzleScreen(const GameState& state) {
    ScreenModel screen = BuildPuzzleScreen(SceneFor(state));
    AddTableThings(state, screen);
    std::vector<Element> overlay;
    // Only the mode and break dialogs come from the catalog, appended after everything so they
    // cover the table; the Ok and well-done dialogs are scene flags.
    if (state.puzzle.dialog == PuzzleDialog::kMode) {
        overlay = DialogOverlay(state, "mode_dialog", "_raised");
    } else if (state.puzzle.dialog == PuzzleDialog::kBreak) {
        overlay = DialogOverlay(state, "break_dialog", "_light");
    }
    screen.elements.insert(screen.elements.end(), overlay.begin(), overlay.end());
    return screen;
}

ScreenModel GameOverScreen(const GameState& state) {
    ScreenModel screen = FindPracticeScreen("game_over")->model;
    screen.picture = state.picture;
    screen.difficulty = state.difficulty;
    // Every score and tokens element gets the finished game's values from GameState.
    for (Element& e : screen.elements) {
        if (e.kind == ElementKind::kScore) {
            e.value = state.score;
        } else if (e.kind == ElementKind::kTokens) {
            e.value = state.tokens;
        }
    }
    return screen;
}

}  // namespace

ScreenModel BuildGameScreen(const GameState& state) {
    switch (state.page) {
        case GamePage::kLobby:
            return CatalogModel(state, "lobby", "_brass");
        case GamePage::kPictures: {
            ScreenModel screen = CatalogModel(state, "pictures", "_brass");
            screen.picture = state.picture;
            return screen;
        }
        case GamePage::kLoading: {
            // The lobby's page with its entries and its marker gone.
            ScreenModel screen = CatalogModel(state, "lobby", "_brass");
            // With the grey knobs and list bars gone the loading page offers nothing to click.
            std::erase_if(screen.elements, [](const Element& e) {
                return e.kind == ElementKind::kGreyKnob || e.kind == ElementKind::kListBar;
            });
            return screen;
        }
        case GamePage::kIntro: {
            ScreenModel screen = CatalogModel(state, "intro", "_light");
            screen.picture = state.picture;
            return screen;
        }
        case GamePage::kPuzzle:
            return PuzzleScreen(state);
        case GamePage::kGameOver:
            return GameOverScreen(state);
        case GamePage::kTrophies:
            return CatalogModel(state, "trophies", "_brass");
    }
    return {};
}

}  // namespace tessaly
