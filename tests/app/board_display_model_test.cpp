/*
 * Tests the board display model, which turns a state string, a list of hint action codes and a
 * play-area rectangle into a paint plan: which picture to draw, where, at what size, and which
 * pointers. SetState and SetMoves feed the model. Each Paint returns a plan and also advances the
 * blink count that decides whether a hint pointer is drawn. The shared FakeFrontEnd counts display
 * invalidations, so the tests can check that every change repaints.
 */
#include "app/board_display_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fake_front_end.h"

namespace tessaly {
namespace {

using Picture = DisplayPaintPlan::Picture;

// A state string with "X" at the given positions.
std::string StateWith(std::initializer_list<int> present) {
    // Thirty-one characters, one per slot, with '.' marking a slot as absent, so indices 0..30 can
    // be set.
    std::string state(31, '.');
    for (const int i : present) {
        state[static_cast<std::size_t>(i)] = 'X';
    }
    return state;
}

// The play area of the game window, 420 x 320 from (100, 50): the miniature is half size.
constexpr Rect kPlayArea{100, 50, 519, 369};

class BoardDisplayModelTest : public ::testing::Test {
  protected:
    // Moves are always scaled against kPlayArea here; the one test with an unread area calls
    // SetMoves on the model directly.
    void SetMoves(std::vector<int> actions, MoveRecord move = {}) {
        display_.SetMoves(actions, move, kPlayArea);
    }
    // For each of `paints` paints, whether a pointer was drawn.
    std::vector<bool> PointerShown(int paints, bool alwaysHint) {
        std::vector<bool> shown;
        for (int i = 0; i < paints; ++i) {
            // A plan with any pointer counts as shown, and each Paint advances the blink count, so
            // the vector records successive paints.
            shown.push_back(!display_.Paint(alwaysHint, kPlayArea).pointers.empty());
        }
        return shown;
    }

    FakeFrontEnd view_;
    BoardDisplayModel display_{view_};
};

TEST_F(BoardDisplayModelTest, EmptyStateShowsOnlyTheFeltAndKeepsTheBlink) {
    SetMoves({5});
    // No SetState comes before this paint, so the plan is the default one, the paint count stays
    // at 0 and the phase is untouched, yet the hint for 5 is already recorded at (60, 80).
    const DisplayPaintPlan plan = display_.Paint(true, kPlayArea);
    EXPECT_EQ(plan, DisplayPaintPlan{});
    EXPECT_EQ(display_.PaintCount(), 0);
    EXPECT_FALSE(display_.BlinkPhase());
    EXPECT_EQ(display_.CurrentHighlights()[0], (Point{60, 80})) << "the hint waits for a state";
}

TEST_F(BoardDisplayModelTest, PictureChoice) {
    const struct {
        const char* name;
        std::string state;
        std::vector<int> actions;
        Picture picture;
        int slot;
        Point at;
    } cases[] = {
        {"first present slot wins", StateWith({3, 7}), {}, Picture::Slot, 3, {60, 80}},
        {"slot 0", StateWith({0, 19}), {}, Picture::Slot, 0, {60, 60}},
        {"game over", StateWith({19, 20}), {}, Picture::Slot, 19, {60, 60}},
        {"21 while hinted", StateWith({21}), {21}, Picture::Slot, 21, {60, 62}},
        {"21 not hinted", StateWith({21}), {20}, Picture::PlayArea, -1, {1, 6}},
        {"22 by a hint on a shared point", StateWith({22}), {5}, Picture::Slot, 22, {60, 80}},
        {"slots past 22 never", StateWith({25}), {25}, Picture::PlayArea, -1, {1, 6}},
        {"nothing present", StateWith({}), {}, Picture::PlayArea, -1, {1, 6}},
    };
    // The cases show that the lowest present low slot wins. Slot 21 shows only when a hint names
    // it, and 22 when a hint lands on its point (hint 5 at (60, 80)). Otherwise the miniature is
    // drawn at (1, 6) with slot -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        display_.SetState(c.state);
        SetMoves(c.actions);
        const DisplayPaintPlan plan = display_.Paint(false, kPlayArea);
        EXPECT_EQ(plan.picture, c.picture);
        EXPECT_EQ(plan.slot, c.slot);
        EXPECT_EQ(plan.at, c.at);
    }
}

TEST_F(BoardDisplayModelTest, MiniatureShrinksLargeAreasAndNeverEnlargesSmallOnes) {
    display_.SetState(StateWith({}));
    // kPlayArea is 420 x 320 counting both edges (519 - 100 + 1), so halving gives 210 x 160. A
    // 200 x 100 area keeps its size, and a zero rect, 1 x 1 by the same count, gives 1 x 1.
    EXPECT_EQ(display_.Paint(false, kPlayArea).size, (Size{210, 160}));
    EXPECT_EQ(display_.Paint(false, Rect{10, 10, 209, 109}).size, (Size{200, 100}));
    EXPECT_EQ(display_.Paint(false, Rect{0, 0, 0, 0}).size, (Size{1, 1}))
        << "the reader's area before its first read";
}

TEST_F(BoardDisplayModelTest, SlotHintPointsAtTheSlotAndIgnoresFurtherCodes) {
    display_.SetState(StateWith({}));
    SetMoves({5, 2});
    // Only the first highlight is set, and code 2 after 5 leaves the rest at the invalid point
    // (-1, -1).
    const BoardDisplayModel::Highlights expected = {Point{60, 80}, Point{-1, -1}, Point{-1, -1},
                                                    Point{-1, -1}, Point{-1, -1}};
    EXPECT_EQ(display_.CurrentHighlights(), expected);
    // The pointer sits 12 pixels up and left of its highlight, so (60, 80) becomes (48, 68).
    EXPECT_EQ(display_.Paint(false, kPlayArea).pointers, std::vector<Point>{Point(48, 68)});
}

TEST_F(BoardDisplayModelTest, MoveHintIsScaledOntoTheMiniature) {
    display_.SetState(StateWith({}));
    SetMoves({30}, MoveRecord{300, 250, -1, -1});
    // Half the offset from the area's corner plus the miniature's origin (1, 6): (300 - 100) / 2 +
    // 1 = 101 and (250 - 50) / 2 + 6 = 106. A second point of (-1, -1) stays invalid.
    EXPECT_EQ(display_.CurrentHighlights()[0], (Point{101, 106}));
    EXPECT_EQ(display_.CurrentHighlights()[1], (Point{-1, -1}));
    EXPECT_EQ(display_.Paint(false, kPlayArea).pointers, std::vector<Point>{Point(89, 94)});

    SetMoves({30}, MoveRecord{100, 50, 519, 369});
    EXPECT_EQ(display_.CurrentHighlights()[0], (Point{1, 6}));
    // The far corner maps to 419 / 2 + 1 = 210 and 319 / 2 + 6 = 165, dropping the halves.
    EXPECT_EQ(display_.CurrentHighlights()[1], (Point{210, 165})) << "truncated, not rounded";
}

TEST_F(BoardDisplayModelTest, MoveHintOnAnAreaWithoutExtentPointsNowhere) {
    display_.SetState(StateWith({}));
    const Rect unread{};  // right and bottom before left and top: no width, no height
    display_.SetMoves(std::vector<int>{30}, MoveRecord{300, 250, 310, 260}, unread);
    EXPECT_FALSE(display_.CurrentHighlights()[0].IsValid());
    // Even with alwaysHint, the unread area yields no picture and no pointer.
    const DisplayPaintPlan plan = display_.Paint(true, unread);
    EXPECT_EQ(plan.picture, Picture::None);
    EXPECT_TRUE(plan.pointers.empty());
}

TEST_F(BoardDisplayModelTest, WithoutAlwaysHintAHintShowsOnExactlyOnePaint) {
    display_.SetState(StateWith({}));
    SetMoves({4});
    // Without alwaysHint the pointer appears on the first of four paints only.
    EXPECT_EQ(PointerShown(4, false), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BoardDisplayModelTest, WithAlwaysHintANewHintBlinksOnPaintsOneThreeFiveSeven) {
    display_.SetState(StateWith({}));
    SetMoves({4});
    // With alwaysHint the pointer alternates, appearing on paints 1, 3, 5 and 7. After the seventh
    // the highlight itself is cleared, so the ninth paint shows nothing.
    EXPECT_EQ(PointerShown(9, true),
              (std::vector<bool>{true, false, true, false, true, false, true, false, false}));
    EXPECT_FALSE(display_.CurrentHighlights()[0].IsValid()) << "cleared after paint 7";
}

TEST_F(BoardDisplayModelTest, ConfirmedHintKeepsItsPhaseAndANewOneStartsVisible) {
    display_.SetState(StateWith({}));
    SetMoves({4});
    // One paint leaves the phase set. Repeating the same hint keeps that phase but resets the
    // count to 0, so the next paint starts hidden.
    PointerShown(1, true);
    SetMoves({4});  // the same hint again: the phase stays, the count restarts
    EXPECT_TRUE(display_.BlinkPhase());
    EXPECT_EQ(display_.PaintCount(), 0);
    EXPECT_EQ(PointerShown(2, true), (std::vector<bool>{false, true}));

    ASSERT_TRUE(display_.BlinkPhase());
    // A different hint resets the phase to false, and the first paint after it shows the pointer.
    SetMoves({0});  // a different hint
    EXPECT_FALSE(display_.BlinkPhase());
    EXPECT_EQ(PointerShown(1, true), (std::vector<bool>{true}));
}

TEST_F(BoardDisplayModelTest, EmptyActionListClearsTheHighlights) {
    display_.SetState(StateWith({}));
    SetMoves({30}, MoveRecord{300, 250, 400, 300});
    SetMoves({});
    for (const Point& highlight : display_.CurrentHighlights()) {
        EXPECT_FALSE(highlight.IsValid());
    }
    // The empty list also makes the last highlights equal to the current ones, all invalid.
    EXPECT_EQ(display_.LastHighlights(), display_.CurrentHighlights());
}

TEST_F(BoardDisplayModelTest, ShortStateReadsAsAbsentBeyondItsEnd) {
    display_.SetState("..X");
    // Characters past the string's end read as absent: '..X' shows slot 2, and '...' with hint 21
    // falls back to the play area.
    EXPECT_EQ(display_.Paint(false, kPlayArea).slot, 2);
    display_.SetState("...");
    SetMoves({21});
    EXPECT_EQ(display_.Paint(false, kPlayArea).picture, Picture::PlayArea);
}

TEST_F(BoardDisplayModelTest, EveryChangeRepaintsTheControl) {
    display_.SetState(StateWith({}));
    SetMoves({});
    // One invalidation each from SetState and SetMoves, even though SetMoves({}) has no highlight
    // to clear here.
    EXPECT_EQ(view_.displayInvalidations, 2);
}

}  // namespace
}  // namespace tessaly
