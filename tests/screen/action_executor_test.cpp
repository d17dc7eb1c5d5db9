/*
 * Tests how an action executor turns a list of action codes into mouse input on a fake desktop
 * hosting the game scene. Each test first locates the game by placing the bright ball at an
 * origin, then performs codes and reads the desktop's input log. Buttons splits button events from
 * plain absolute moves and converts them to window coordinates, and tick differences measure the
 * pauses. A counting pump stands in for the message handling done while waiting, and its hook lets
 * a test change the controls or the foreground window in the middle of a list.
 */
#include "screen/action_executor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/random_source.h"
#include "game_scene.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

using namespace shown;

// Cursor moves are logged with exactly these flags together; Buttons treats every record with any
// other flag value as a button event.
constexpr std::uint32_t kAbsoluteMove = mouse_flags::kMove | mouse_flags::kAbsolute;
// Screen position of the game window's top-left corner; InWindow subtracts it from logged cursor
// positions.
constexpr Point kWindowOrigin{GameScene::kWindowRect.left, GameScene::kWindowRect.top};
// Inside the bottom-left quarter, where the bright ball is searched; every slot used below lies
// inside the 900 x 700 window.
constexpr Point kOrigin{120, 618};
// Action code that performs the board's CurrentMove, which SetMove fills in.
constexpr int kMove = 30;

// Counts each pump the executor makes while waiting; onPump runs on every pump, so a test can
// alter state while a pause is in progress.
class CountingPump : public MessagePump {
  public:
    void PumpMessages() override {
        ++count;
        if (onPump) {
            onPump();
        }
    }
    int count = 0;
    std::function<void()> onPump;
};

// Fields are public so each case can set them before Perform; the defaults are auto-play on, speed
// 1 and no play-again.
struct TestControls : PlayControls {
    bool AutoPlayOn() const override { return autoPlay; }
    int PlaySpeed() const override { return speed; }
    bool MayPlayAgain() const override { return playAgain; }

    bool autoPlay = true;
    int speed = 1;
    bool playAgain = false;
};

// One button event of the log, where the cursor was, in window coordinates.
struct ButtonEvent {
    std::uint32_t flags;
    std::uint32_t tick;
    Point at;
};

class ActionExecutorTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the scene and random_ exist before mouse_ and
    // executor_ use them; the fixed seed keeps jittered positions repeatable between runs.
    ActionExecutorTest()
        : random_(7),
          mouse_(scene_.desktop(), random_),
          executor_(scene_.desktop(), scene_.screen(), scene_.board(), mouse_, pump_, controls_) {}

    // Puts the game with its origin at `origin` in front and locates it.
    void Locate(Point origin = kOrigin) {
        // The asserts require the scene to find the game at exactly this origin before any action
        // is tried; clearing the log afterwards leaves only Perform's own input in it.
        scene_.Put(kBrightBall, BallFor(origin));
        ASSERT_NE(scene_.TicksToFind(), 0);
        ASSERT_EQ(scene_.screen().GetOrigin(), origin);
        desktop().SetForegroundWindow(scene_.browser());
        desktop().ClearInputLog();
    }

    bool Perform(std::vector<int> codes) { return executor_.PerformActions(codes); }

    void SetMove(Point from, Point to) {
        scene_.board().CurrentMove = {from.x, from.y, to.x, to.y};
    }

    FakeDesktop& desktop() { return scene_.desktop(); }
    const std::vector<FakeInputRecord>& log() { return desktop().inputLog(); }
    // The action code indexes SlotRects directly, so codes used here must be valid slot indices.
    Rect Slot(int code) { return scene_.screen().SlotRects()[static_cast<std::size_t>(code)]; }

    // Every record except a pure absolute move is kept, with its cursor converted to window
    // coordinates.
    std::vector<ButtonEvent> Buttons() {
        std::vector<ButtonEvent> buttons;
        for (const FakeInputRecord& record : log()) {
            if (record.mouse.flags != kAbsoluteMove) {
                buttons.push_back({record.mouse.flags, record.tick, InWindow(record.cursor)});
            }
        }
        return buttons;
    }

    static Point InWindow(Point screen) {
        return {screen.x - kWindowOrigin.x, screen.y - kWindowOrigin.y};
    }

    GameScene scene_;
    RandomSource random_;
    Mouse mouse_;
    CountingPump pump_;
    TestControls controls_;
    ActionExecutor executor_;
};

// A click with the cursor restored sends move, press, release, move back.
constexpr std::size_t kClickEvents = 4;

// The pause between actions is 301 ms per speed unit: speed 1 gives 301 ms, speed 3 gives 903 ms.
TEST_F(ActionExecutorTest, ClicksEachSlotAndPausesBetweenActionsAtThePlaySpeed) {
    Locate();
    const struct {
        int speed;
        std::uint32_t pauseMs;
    } cases[] = {{1, 301}, {3, 903}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        desktop().ClearInputLog();
        pump_.count = 0;
        controls_.speed = c.speed;

        EXPECT_TRUE(Perform({2, 1}));

        const std::vector<ButtonEvent> buttons = Buttons();
        ASSERT_EQ(buttons.size(), 4u);
        EXPECT_EQ(buttons[0].flags, mouse_flags::kLeftDown);
        EXPECT_TRUE(PointInRect(Slot(2), buttons[0].at));
        EXPECT_EQ(buttons[2].flags, mouse_flags::kLeftDown);
        EXPECT_TRUE(PointInRect(Slot(1), buttons[2].at));
        // Two clicks of four events each, so index kClickEvents is the first event of the second
        // click and the one before it ends the first.
        ASSERT_EQ(log().size(), 2 * kClickEvents);
        EXPECT_EQ(log()[kClickEvents].tick - log()[kClickEvents - 1].tick, c.pauseMs);
        EXPECT_GT(pump_.count, 0);
        // No pause after the last action.
        EXPECT_EQ(desktop().TickCount(), log().back().tick);
    }
}

// What a handler run inside the pause may do to end the list.
TEST_F(ActionExecutorTest, AHandlerRunDuringThePauseDropsTheRestOfTheList) {
    Locate();
    // A second window well to the right of the game, used to take the foreground during the pause.
    const WindowHandle other = desktop().AddWindow({1000, 0, 1200, 200});
    const struct {
        const char* name;
        std::function<void()> handler;
    } cases[] = {
        {"AutoPlaySwitchedOff", [&] { controls_.autoPlay = false; }},
        {"AnotherWindowInFront", [&] { desktop().SetForegroundWindow(other); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controls_.autoPlay = true;
        desktop().SetForegroundWindow(scene_.browser());
        desktop().ClearInputLog();
        // The handler runs at a pump inside the pause after the first click, so only that click's
        // press and release are expected.
        pump_.onPump = c.handler;

        // Perform still reports true even though the list was cut short.
        EXPECT_TRUE(Perform({2, 1, 2}));

        ASSERT_EQ(Buttons().size(), 2u);
        EXPECT_TRUE(PointInRect(Slot(2), Buttons()[0].at));
    }
}

// What keeps a whole list from being performed.
enum class Holdback {
    kNotLocated,
    kAnotherWindowInFront,
    kAutoPlayOff,
    kPrimaryButtonHeld,
    kSwappedPrimaryButtonHeld,
};

class HoldbackTest : public ActionExecutorTest, public ::testing::WithParamInterface<Holdback> {};

TEST_P(HoldbackTest, SendsNothingAndDoesNotWait) {
    // Without Locate the browser is still put in front, so the missing location is the only thing
    // holding the list back.
    if (GetParam() == Holdback::kNotLocated) {
        desktop().SetForegroundWindow(scene_.browser());
    } else {
        Locate();
    }
    switch (GetParam()) {
        case Holdback::kNotLocated:
            break;
        case Holdback::kAnotherWindowInFront:
            desktop().SetForegroundWindow(desktop().AddWindow({1000, 0, 1200, 200}));
            break;
        case Holdback::kAutoPlayOff:
            controls_.autoPlay = false;
            break;
        case Holdback::kPrimaryButtonHeld:
            desktop().SetUserButton(virtual_keys::kLeftButton, true);
            break;
        case Holdback::kSwappedPrimaryButtonHeld:
            // With the buttons swapped the right button is the primary one, so holding it must
            // hold playback back just as the left does.
            desktop().SetButtonsSwapped(true);
            desktop().SetUserButton(virtual_keys::kRightButton, true);
            break;
    }
    // A valid move, so code kMove would send input if nothing held it back.
    SetMove({200, 300}, {400, 300});
    const std::uint32_t before = desktop().TickCount();

    EXPECT_TRUE(Perform({2, kMove, 13}));

    EXPECT_TRUE(log().empty());
    // An unchanged tick count shows that no pause was taken either.
    EXPECT_EQ(desktop().TickCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Holdbacks, HoldbackTest,
                         ::testing::Values(Holdback::kNotLocated, Holdback::kAnotherWindowInFront,
                                           Holdback::kAutoPlayOff, Holdback::kPrimaryButtonHeld,
                                           Holdback::kSwappedPrimaryButtonHeld));

TEST_F(ActionExecutorTest, SecondaryButtonHeldDoesNotHoldPlayBack) {
    Locate();
    desktop().SetUserButton(virtual_keys::kRightButton, true);

    Perform({2});

    // Only code 2's press and release; the held right button is ignored when the buttons are not
    // swapped.
    EXPECT_EQ(Buttons().size(), 2u);
}

// Code 19 is the play-again slot; when refused, not even the following code 2 is pressed, so
// refusal ends the whole list.
TEST_F(ActionExecutorTest, PlayAgainControlNeedsTheLeaveToPlayAgain) {
    Locate();
    const struct {
        const char* name;
        bool playAgain;
        std::size_t presses;
    } cases[] = {
        {"Refused", false, 0},
        {"Allowed", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().ClearInputLog();
        controls_.playAgain = c.playAgain;

        Perform({19, 2});

        std::vector<ButtonEvent> presses;
        for (const ButtonEvent& b : Buttons()) {
            if (b.flags == mouse_flags::kLeftDown) {
                presses.push_back(b);
            }
        }
        ASSERT_EQ(presses.size(), c.presses);
        if (c.presses > 0) {
            EXPECT_TRUE(PointInRect(Slot(19), presses[0].at));
        }
    }
}

// Where a jittered point may land: the exclusive right and bottom edges are never reached.
bool InJitterSquare(Point centre, Point p) {
    // Jitter shifts each axis by -3 to +2, so a press may land at centre - 3 but never at centre +
    // 3.
    return p.x >= centre.x - 3 && p.x < centre.x + 3 && p.y >= centre.y - 3 && p.y < centre.y + 3;
}

// Both points need a margin of three pixels: x from 3 to 897 and y from 3 to 697 are accepted,
// while (0, 0) and (-1, -1) count as no point at all.
TEST_F(ActionExecutorTest, MoveClicksOrDragsWhenBothPointsLieWellInsideTheWindow) {
    Locate();
    // The window is 900 x 700; a point counts as inside up to x = 900 and y = 700.
    const struct {
        const char* name;
        Point from;
        Point to;
        bool sent;
    } cases[] = {
        {"Click", {200, 300}, {200, 300}, true},
        {"Drag", {200, 300}, {400, 300}, true},
        {"StartTwoPixelsFromTheLeftEdge", {2, 300}, {400, 300}, false},
        {"StartThreePixelsFromTheLeftEdge", {3, 300}, {400, 300}, true},
        {"EndAtTheTopEdge", {200, 300}, {400, 2}, false},
        {"EndThreePixelsFromTheRightEdge", {200, 300}, {897, 300}, true},
        {"EndTwoPixelsFromTheRightEdge", {200, 300}, {898, 300}, false},
        {"EndThreePixelsFromTheBottomEdge", {200, 300}, {400, 697}, true},
        {"EndTwoPixelsFromTheBottomEdge", {200, 300}, {400, 698}, false},
        {"NoStart", {-1, -1}, {400, 300}, false},
        {"ZeroStart", {0, 0}, {400, 300}, false},
        {"ZeroEnd", {200, 300}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().ClearInputLog();
        SetMove(c.from, c.to);

        EXPECT_TRUE(Perform({kMove}));

        const std::vector<ButtonEvent> buttons = Buttons();
        if (!c.sent) {
            EXPECT_TRUE(log().empty());
            continue;
        }
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0].flags, mouse_flags::kLeftDown);
        EXPECT_TRUE(InJitterSquare(c.from, buttons[0].at));
        EXPECT_EQ(buttons[1].flags, mouse_flags::kLeftUp);
        EXPECT_TRUE(InJitterSquare(c.to, buttons[1].at));
        // Equal points make a plain click: four events, released where it was pressed.
        if (c.from == c.to) {
            EXPECT_EQ(log().size(), kClickEvents);
            EXPECT_EQ(buttons[1].at, buttons[0].at);
        } else {
            // The drag's own pacing: 50 ms before the press, a hold of 308 to 315 ms.
            EXPECT_EQ(buttons[0].tick - log()[0].tick, 50u);
            // The hold between press and release varies from 308 to 315 ms, checked as a range
            // rather than one value.
            EXPECT_GE(buttons[1].tick - buttons[0].tick, 308u);
            EXPECT_LE(buttons[1].tick - buttons[0].tick, 315u);
        }
    }
}

// After a sent drag, every pickup equal to the start is marked done, including duplicates; a click
// or a drag rejected by the edge margin marks none.
TEST_F(ActionExecutorTest, ADragMarksEveryPickupPointEqualToItsStart) {
    Locate();
    const std::vector<Point> pickups = {{200, 300}, {250, 300}, {200, 300}, {200, 301}};
    const struct {
        const char* name;
        Point from;
        Point to;
        std::vector<bool> done;
    } cases[] = {
        {"Drag", {200, 300}, {400, 300}, {true, false, true, false}},
        {"ClickOnAPickup", {200, 300}, {200, 300}, {false, false, false, false}},
        {"SkippedDrag", {200, 300}, {899, 300}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene_.board().PickupPoints = pickups;
        scene_.board().PickupDone.assign(pickups.size(), false);
        SetMove(c.from, c.to);

        Perform({kMove});

        EXPECT_EQ(scene_.board().PickupDone, c.done);
    }
}

// Codes 11 to 14 are mode icons: after the click the cursor moves 150 px right of the slot centre,
// returns 50 ms later, and a 500 ms settle precedes the usual 301 ms pause; codes 9 and 10 go
// straight to the pause.
TEST_F(ActionExecutorTest, ModeIconsMoveTheCursorAsideAndLetTheGameSettle) {
    Locate();
    const struct {
        int code;
        bool hovers;
    } cases[] = {{11, true}, {12, true}, {13, true}, {14, true}, {10, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        desktop().ClearInputLog();

        Perform({c.code, 2});

        ASSERT_GE(log().size(), kClickEvents);
        EXPECT_TRUE(PointInRect(Slot(c.code), InWindow(log()[1].cursor)));
        // For hovering icons the two extra moves come between the click and the next action's
        // events.
        const std::size_t afterClick = c.hovers ? kClickEvents + 2 : kClickEvents;
        ASSERT_EQ(log().size(), afterClick + kClickEvents);
        const std::uint32_t nextAction = log()[afterClick].tick;
        if (!c.hovers) {
            EXPECT_EQ(nextAction - log()[kClickEvents - 1].tick, 301u);
            continue;
        }
        const Point centre = RectCenter(Slot(c.code));
        const FakeInputRecord& aside = log()[kClickEvents];
        const FakeInputRecord& back = log()[kClickEvents + 1];
        EXPECT_EQ(InWindow(aside.cursor), (Point{centre.x + 150, centre.y}));
        // The aside move is sent at the same tick as the click's last event, with no pause between
        // them.
        EXPECT_EQ(aside.tick, log()[kClickEvents - 1].tick);
        EXPECT_EQ(back.tick - aside.tick, 50u);
        EXPECT_EQ(back.cursor, log()[kClickEvents - 1].cursor);
        // The settle, then the pause between actions.
        EXPECT_EQ(nextAction - back.tick, 500u + 301u);
    }
}

TEST_F(ActionExecutorTest, ModeIconPartlyOutsideTheWindowIsNotClickedButStillHoveredAside) {
    // Slot 13 starts 52 pixels left of the origin.
    Locate({40, 618});
    // The slot reaching left of the window fails the inside test, so no button is sent.
    ASSERT_LT(Slot(13).left, 0);

    Perform({13});

    EXPECT_TRUE(Buttons().empty());
    // Only the aside move and the move back are logged, with no click.
    ASSERT_EQ(log().size(), 2u);
    const Point centre = RectCenter(Slot(13));
    EXPECT_EQ(InWindow(log()[0].cursor), (Point{centre.x + 150, centre.y}));
    // The settle follows even the last action of a list.
    EXPECT_EQ(desktop().TickCount() - log()[1].tick, 500u);
}

}  // namespace
}  // namespace tessaly
