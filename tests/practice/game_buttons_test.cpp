// Where the practice game's buttons take clicks: on their drawing only, and for the tools of
// the tool bar on the one slot the reader clicks that look of the tool in.
#include "practice/game/game_buttons.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "practice/game/game_flow.h"
#include "practice/game/game_view.h"
#include "practice/screens/screen_art.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

// Slot rectangles at the puzzle origin; the cases below take slots 5, 7 and 11 to 14 by index.
const SlotRects kSlots = SlotRectsAt(kPuzzleOrigin);

// Builds a puzzle-page state from the first Easy game and lets each case adjust only its puzzle
// part.
GameState PuzzleWith(const std::function<void(PuzzleState&)>& set) {
    GameState state = FirstGame(kEasy, 1);
    state.page = GamePage::kPuzzle;
    set(state.puzzle);
    return state;
}

// EXPECT_NE records a failure but lets the case go on with an empty Rect, so a missing element
// fails the case rather than crashing it.
Rect DrawingOf(const ScreenModel& screen, ElementKind kind) {
    const Element* e = screen.Find(kind);
    EXPECT_NE(e, nullptr);
    return e ? DrawnArea(*e).value_or(Rect{}) : Rect{};
}

struct HitCase {
    const char* name;
    GameState state;
    ElementKind drawn;  // the element the point is placed from
    // The point, from the drawing and the state's slots.
    std::function<Point(const Rect& drawing)> point;
    // std::nullopt means the point must hit no button at all.
    std::optional<GameButton> expected;
};

TEST(GameButtonsTest, ButtonsTakeClicksOnTheirDrawingAndToolsOnTheirSlot) {
    const GameState ok = PuzzleWith([](PuzzleState& p) { p.dialog = PuzzleDialog::kReady; });
    const GameState wellDone = PuzzleWith([](PuzzleState& p) {
        p.stage = PuzzleStage::kComplete;
        p.dialog = PuzzleDialog::kWellDone;
    });
    const GameState mode = PuzzleWith([](PuzzleState& p) { p.dialog = PuzzleDialog::kMode; });
    const GameState gridDim = PuzzleWith([](PuzzleState& p) { p.stage = PuzzleStage::kTools; });
    const GameState gridLit = PuzzleWith([](PuzzleState& p) {
        p.stage = PuzzleStage::kTools;
        p.previewShown = true;
    });
    const GameState picking = PuzzleWith([](PuzzleState& p) { p.stage = PuzzleStage::kPicking; });
    // Game over is its own page, so this state does not go through PuzzleWith.
    GameState gameOver = FirstGame(kEasy, 1);
    gameOver.page = GamePage::kGameOver;

    using B = GameButton;
    using K = ElementKind;
    const Rect s5 = kSlots[5];
    const Rect s7 = kSlots[7];
    const Rect s11 = kSlots[11];
    const Rect s12 = kSlots[12];
    const Rect s13 = kSlots[13];
    const Rect s14 = kSlots[14];
    const std::vector<HitCase> cases = {
        {"OkBottomRightCorner", ok, K::kOkButton,
         [](const Rect& d) {
             // The drawing's right and bottom edges are inclusive: its corner pixel takes the
             // click.
             return Point{d.right, d.bottom};
         },
         B::kReady},
        {"OkRowBelowItsDrawingInItsSlot", ok, K::kOkButton,
         [](const Rect& d) {
             // One row below the drawing is still inside Ok's slot, but Ok takes clicks only on
             // its drawing.
             return Point{d.left + 5, d.bottom + 1};
         },
         std::nullopt},
        {"ContinueLeftEdge", wellDone, K::kContinueButton,
         [](const Rect& d) {
             return Point{d.left, d.top};
         },
         B::kWellDone},
        {"ContinueColumnLeftOfItsDrawing", wellDone, K::kContinueButton,
         [](const Rect& d) {
             // One column left of the drawing is outside the button, though the row is still
             // within its height.
             return Point{d.left - 1, d.top + 5};
         },
         std::nullopt},
        {"TealFive", mode, K::kTealFive,
         [](const Rect& d) {
             return Point{d.left, d.bottom};
         },
         B::kTimed},
        // Teal-7 stands lowered below teal-5: the top of its slot is no button.
        {"TealSevenSlotAboveItsDrawing", mode, K::kTealSeven,
         [s7, s5](const Rect&) {
             // Slot 7's left edge at slot 5's bottom row lies in teal-7's slot but above its
             // lowered drawing.
             return Point{s7.left, s5.bottom};
         },
         std::nullopt},
        {"TealSeven", mode, K::kTealSeven,
         [](const Rect& d) {
             return Point{d.right, d.bottom};
         },
         B::kRelaxed},
        {"DimGridAnywhereInSlot14", gridDim, K::kGridIconDim,
         [s14](const Rect&) {
             // The dim grid tool takes a click anywhere in slot 14, even off its drawing.
             return Point{s14.left, s14.top};
         },
         B::kGrid},
        {"LitGridTakesSlot13", gridLit, K::kGridIconLit,
         [s13](const Rect&) {
             // Once lit, the grid tool answers in slot 13 instead, and its old slot 14 no longer
             // takes clicks.
             return Point{s13.right, s13.bottom};
         },
         B::kGrid},
        {"LitGridNotSlot14BeyondSlot13", gridLit, K::kGridIconLit,
         [s14](const Rect&) {
             return Point{s14.left, s14.top};
         },
         std::nullopt},
        {"LitLightningTakesSlot11", picking, K::kLightningLit,
         [s11](const Rect&) {
             // The lit lightning answers in slot 11, one slot left of where the dim lightning is
             // clicked.
             return Point{s11.left, s11.top};
         },
         B::kLightning},
        {"LitLightningNotSlot12BeyondSlot11", picking, K::kLightningLit,
         [s12](const Rect&) {
             return Point{s12.left, s12.bottom};
         },
         std::nullopt},
        {"DimLightningAnywhereInSlot12", gridDim, K::kLightningDim,
         [s12](const Rect&) {
             // In the tools stage the lightning is still dim and takes clicks anywhere in slot 12.
             return Point{s12.left, s12.bottom};
         },
         B::kLightning},
        {"NavyBarRowBelow", gameOver, K::kNavyBar,
         [](const Rect& d) {
             // The navy bar ends at its drawing's bottom row; the row below is no button.
             return Point{d.left, d.bottom + 1};
         },
         std::nullopt},
        {"NavyBarCorner", gameOver, K::kNavyBar,
         [](const Rect& d) {
             return Point{d.left, d.bottom};
         },
         B::kPlayAgain},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenModel screen = BuildGameScreen(c.state);
        // The point is placed from the drawing in the screen built for this very state, so a moved
        // drawing moves the point with it.
        const Point at = c.point(DrawingOf(screen, c.drawn));
        const std::optional<ButtonArea> hit = ButtonAt(c.state, screen, at);
        // Presence is compared first; button names are compared only when both sides have one,
        // which keeps failure messages readable.
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << at.x << "," << at.y;
        if (hit) {
            EXPECT_EQ(ButtonName(hit->button), ButtonName(*c.expected));
        }
    }
}

}  // namespace
}  // namespace tessaly
