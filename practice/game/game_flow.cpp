/*
 * Moves the game between pages in answer to button presses and passing time. PressButton is the
 * one switch over all buttons. It resets the puzzle state when the table opens or scatter is
 * chosen, hands the lightning stages to PressLightning and hints and shaking to the table code,
 * and starts the next game with the seed one higher. AdvanceLoading is the only way off the
 * loading page.
 */
#include "practice/game/game_flow.h"

#include "practice/game/game_rules.h"
#include "practice/game/game_table.h"

namespace tessaly {
namespace {

void OpenPuzzle(GameState& state) {
    state.page = GamePage::kPuzzle;
    // Puts every puzzle field back to its default, so each puzzle starts with no earlier dialog,
    // stage or tool state.
    state.puzzle = {};
}

// The first press in the tools stage deals the pieces and hides the preview. A press while picking
// moves to solving only once p.standing is empty; otherwise the press does nothing.
void PressLightning(PuzzleState& p) {
    if (p.stage == PuzzleStage::kTools) {
        Deal(p);
        p.stage = PuzzleStage::kPicking;
        p.previewShown = false;
    } else if (p.stage == PuzzleStage::kPicking && p.standing.empty()) {
        p.stage = PuzzleStage::kSolving;
    }
}

void StartNextGame(GameState& state, GameLog& log) {
    ++state.gameNumber;
    ++state.seed;
    // The picture follows the new seed, so seed 7 gives picture 3 with four pictures.
    state.picture = PictureForSeed(state.seed);
    state.puzzle = {};
    // The next game opens on the trophies page, whose cup leads back to the lobby.
    state.page = GamePage::kTrophies;
    log.NewGame(state.gameNumber, state.seed, state.difficulty, state.picture);
}

}  // namespace

bool AdvanceLoading(GameState& state, int milliseconds) {
    if (state.page != GamePage::kLoading) {
        return false;
    }
    // Time may overshoot: loadingLeft 1500 and a single step of 2000 leave -500, and the next page
    // still opens.
    state.loadingLeft -= milliseconds;
    if (state.loadingLeft > 0) {
        return false;
    }
    // Only game 1 shows the intro; later games go straight to the puzzle.
    if (state.gameNumber == 1) {
        state.page = GamePage::kIntro;
    } else {
        OpenPuzzle(state);
    }
    return true;
}

GameState FirstGame(int difficulty, std::uint32_t seed) {
    GameState state;
    state.difficulty = difficulty;
    state.seed = seed;
    state.picture = PictureForSeed(seed);
    return state;
}

void PressButton(GameState& state, GameButton button, int index, GameLog& log) {
    PuzzleState& p = state.puzzle;
    switch (button) {
        case GameButton::kRoom:
            state.page = GamePage::kPictures;
            break;
        case GameButton::kPictureCard:
            state.picture = index;
            break;
        case GameButton::kPlayPicture:
            state.page = GamePage::kLoading;
            state.loadingLeft = kLoadingMilliseconds;
            break;
        case GameButton::kStart:
            OpenPuzzle(state);
            break;
        case GameButton::kScatter:
            p = {};
            p.dialog = PuzzleDialog::kMode;
            break;
        case GameButton::kTimed:
        case GameButton::kRelaxed:
            p.timed = button == GameButton::kTimed;
            p.stage = PuzzleStage::kTools;
            p.dialog = PuzzleDialog::kReady;
            break;
        case GameButton::kReady:
        case GameButton::kBackFromBreak:
            p.dialog = PuzzleDialog::kNone;
            break;
        case GameButton::kGrid:
            p.previewShown = !p.previewShown;
            break;
        case GameButton::kLightning:
            PressLightning(p);
            break;
        case GameButton::kHintLamp:
            PlaceByHint(state, log);
            break;
        case GameButton::kShake:
            ShakeBox(state);
            break;
        case GameButton::kWellDone:
            state.page = GamePage::kGameOver;
            break;
        case GameButton::kPlayAgain:
            StartNextGame(state, log);
            break;
        case GameButton::kCup:
            state.page = GamePage::kLobby;
            break;
    }
}

}  // namespace tessaly
