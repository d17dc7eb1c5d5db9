/*
 * Turns mouse events and elapsed time into changes of the game state. A press lands either on a
 * button or, on a free puzzle table, picks something up from the table. The release fires the
 * button only if it is still over the same button and index; otherwise it puts down whatever the
 * hand holds. Each change raises the revision, and Screen rebuilds its cached model only when the
 * revision has moved.
 */
#include "practice/game/game_play.h"

#include "practice/game/game_buttons.h"
#include "practice/game/game_flow.h"
#include "practice/game/game_rules.h"
#include "practice/game/game_table.h"
#include "practice/game/game_view.h"
#include "practice/screens/screen_render.h"

namespace tessaly {

PracticeGame::PracticeGame(int difficulty, std::uint32_t seed)
    : state_(FirstGame(difficulty, seed)) {
    log_.NewGame(state_.gameNumber, state_.seed, state_.difficulty, state_.picture);
}

void PracticeGame::Press(Point page) {
    if (state_.hand.kind != HeldKind::kNothing) {
        // The release got lost (the pointer left the window): it happens where the mouse was.
        Release(state_.hand.cursor);
    }
    // The other hand fields take their defaults until a button or TakeFromTable below fills them.
    state_.hand = {.pressedAt = page, .cursor = page};
    if (const std::optional<ButtonArea> button = ButtonAt(state_, Screen(), page)) {
        state_.hand.kind = HeldKind::kButton;
        state_.hand.id = static_cast<int>(button->button);
        state_.hand.index = button->index;
        return;
    }
    // Things can be taken from the table only on the puzzle page with no dialog open.
    const bool tableFree =
        state_.page == GamePage::kPuzzle && state_.puzzle.dialog == PuzzleDialog::kNone;
    if (tableFree && TakeFromTable(state_, page)) {
        Changed();
    }
}

void PracticeGame::Move(Point page) {
    Hand& hand = state_.hand;
    if (hand.kind == HeldKind::kNothing) {
        return;
    }
    hand.cursor = page;
    // A held piece or pick-up is drawn under the cursor, so moving it changes the screen; a held
    // button does not.
    if (hand.kind == HeldKind::kPiece || hand.kind == HeldKind::kPickup) {
        Changed();
    }
}

void PracticeGame::Release(Point page) {
    const Hand hand = state_.hand;
    state_.hand.cursor = page;
    if (hand.kind == HeldKind::kButton) {
        state_.hand = {};
        const std::optional<ButtonArea> button = ButtonAt(state_, Screen(), page);
        // Releasing on a different button or index, or on nothing at all, cancels the click.
        if (button && static_cast<int>(button->button) == hand.id && button->index == hand.index) {
            log_.Click(ButtonName(button->button));
            PressButton(state_, button->button, button->index, log_);
            Changed();
        }
        return;
    }
    if (hand.kind != HeldKind::kNothing) {
        PutDown(state_, page, log_);
        Changed();
    }
    state_.hand = {};
}

void PracticeGame::Advance(int milliseconds) {
    // Zero or negative time does nothing.
    if (milliseconds <= 0) {
        return;
    }
    if (AdvanceLoading(state_, milliseconds) ||
        (state_.page == GamePage::kPuzzle && AdvanceTable(state_, milliseconds))) {
        Changed();
    }
}

const ScreenModel& PracticeGame::Screen() const {
    // Builds the model lazily. Even with both revisions at 0 it builds once, because screen_
    // starts empty.
    if (!screen_ || screenRevision_ != revision_) {
        screen_ = BuildGameScreen(state_);
        screenRevision_ = revision_;
    }
    return *screen_;
}

Image PracticeGame::Render() const {
    return RenderScreen(Screen());
}

GameProgress PracticeGame::Progress() const {
    const int placed = static_cast<int>(state_.puzzle.placed.size());
    // Completed means every cell of the difficulty's grid has been placed.
    const int count = CellCountFor(state_.difficulty);
    return {.gameNumber = state_.gameNumber,
            .piecesPlaced = placed,
            .pieceCount = count,
            .completed = placed == count,
            .gamesCompleted = state_.gamesCompleted};
}

}  // namespace tessaly
