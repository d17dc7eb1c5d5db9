#include "input/mouse.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kAbsoluteMove = 0x8001;

class MouseTest : public ::testing::Test {
  protected:
    static constexpr Point kUserCursor{700, 500};
    static constexpr Point kWindowOrigin{200, 100};

    MouseTest() : desktop_(1920, 1080), random_(20240611), mouse_(desktop_, random_) {
        window_ = desktop_.AddWindow({kWindowOrigin.x, kWindowOrigin.y, 1000, 700});
        desktop_.SetCursorPos(kUserCursor);
    }

    std::vector<FakeInputRecord> Moves() const {
        std::vector<FakeInputRecord> moves;
        for (const FakeInputRecord& record : desktop_.inputLog()) {
            if (record.mouse.flags == kAbsoluteMove) {
                moves.push_back(record);
            }
        }
        return moves;
    }

    // Where every move event put the cursor, in window coordinates.
    std::vector<Point> PathInWindow() const {
        std::vector<Point> path;
        for (const FakeInputRecord& move : Moves()) {
            path.push_back({move.cursor.x - kWindowOrigin.x, move.cursor.y - kWindowOrigin.y});
        }
        return path;
    }

    // The button events in order, as (flags, tick).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Buttons() const {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> buttons;
        for (const FakeInputRecord& record : desktop_.inputLog()) {
            if (record.mouse.flags != kAbsoluteMove) {
                EXPECT_EQ(record.mouse.dx, 0);
                EXPECT_EQ(record.mouse.dy, 0);
                buttons.emplace_back(record.mouse.flags, record.tick);
            }
        }
        return buttons;
    }

    FakeDesktop desktop_;
    RandomSource random_;
    Mouse mouse_;
    WindowHandle window_ = kNoWindow;
};

TEST_F(MouseTest, MoveSpreadsTheAbsoluteRangeOverTheScreenReadAtEachCall) {
    const struct {
        Point screenPoint;
        int dx;
        int dy;
    } cases[] = {{{1919, 1079}, 65535, 65535}, {{0, 0}, 0, 0}, {{960, 540}, 32784, 32797}};
    for (const auto& c : cases) {
        desktop_.ClearInputLog();
        EXPECT_EQ(mouse_.MoveCursorTo(c.screenPoint), 1);
        ASSERT_EQ(desktop_.inputLog().size(), 1u);
        EXPECT_EQ(desktop_.inputLog()[0].mouse, (MouseInput{c.dx, c.dy, kAbsoluteMove}));
        EXPECT_EQ(desktop_.GetCursorPos(), c.screenPoint);
    }

    desktop_.screen() = Image(1280, 800, 0);
    desktop_.ClearInputLog();
    mouse_.MoveCursorTo({1279, 799});
    EXPECT_EQ(desktop_.inputLog()[0].mouse, (MouseInput{65535, 65535, kAbsoluteMove}));

    desktop_.SetInputBlocked(true);
    EXPECT_EQ(mouse_.MoveCursorTo({10, 10}), 0);
}

TEST_F(MouseTest, SwappedButtonsExchangePrimaryAndSecondaryButNeverMiddle) {
    const struct {
        MouseButton button;
        bool swapped;
        std::uint32_t clickPress, clickRelease, dragPress, dragRelease;
    } cases[] = {
        {MouseButton::kPrimary, false, 0x0002, 0x0004, 0x0002, 0x0004},
        {MouseButton::kSecondary, false, 0x0008, 0x0010, 0x0008, 0x0010},
        {MouseButton::kMiddle, false, 0x0020, 0x0040, 0x0008, 0x0010},
        {MouseButton::kPrimary, true, 0x0008, 0x0010, 0x0008, 0x0010},
        {MouseButton::kSecondary, true, 0x0002, 0x0004, 0x0002, 0x0004},
        {MouseButton::kMiddle, true, 0x0020, 0x0040, 0x0008, 0x0010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "button " << static_cast<int>(c.button) << (c.swapped ? " swapped" : ""));
        desktop_.SetButtonsSwapped(c.swapped);
        desktop_.ClearInputLog();
        ASSERT_TRUE(mouse_.ClickInRect(window_, {10, 10, 20, 20}, c.button, {}));
        ASSERT_EQ(Buttons().size(), 2u);
        EXPECT_EQ(Buttons()[0].first, c.clickPress);
        EXPECT_EQ(Buttons()[1].first, c.clickRelease);

        desktop_.ClearInputLog();
        ASSERT_TRUE(
            mouse_.DragBetweenRects(window_, {10, 10, 20, 20}, {50, 50, 60, 60}, c.button, {}));
        ASSERT_EQ(Buttons().size(), 2u);
        EXPECT_EQ(Buttons()[0].first, c.dragPress);
        EXPECT_EQ(Buttons()[1].first, c.dragRelease);
    }
}

// One-pixel rectangles take the jitter out: x = left + r % 1 is always left.
TEST_F(MouseTest, DragPassesItsWaypointsOvershootsRightAndUpThenSettles) {
    const struct {
        const char* name;
        Point from, to;
        bool twoWaypoints;
        std::vector<Point> path;
    } cases[] = {
        {"thirds",
         {100, 100},
         {160, 40},
         true,
         {{100, 100}, {120, 80}, {140, 60}, {161, 39}, {160, 40}}},
        {"halfway", {100, 100}, {160, 40}, false, {{100, 100}, {130, 70}, {161, 39}, {160, 40}}},
        {"left and down",
         {160, 40},
         {100, 100},
         true,
         {{160, 40}, {140, 60}, {120, 80}, {101, 99}, {100, 100}}},
        {"equal y",
         {100, 50},
         {171, 50},
         true,
         {{100, 50}, {123, 50}, {146, 50}, {172, 49}, {171, 50}}},
        {"equal x, steps truncated",
         {30, 10},
         {30, 15},
         true,
         {{30, 10}, {30, 11}, {30, 12}, {31, 14}, {30, 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop_.ClearInputLog();
        ASSERT_TRUE(
            mouse_.DragBetweenRects(window_, {c.from.x, c.from.y, c.from.x + 1, c.from.y + 1},
                                    {c.to.x, c.to.y, c.to.x + 1, c.to.y + 1}, MouseButton::kPrimary,
                                    {.twoWaypoints = c.twoWaypoints}));
        EXPECT_EQ(PathInWindow(), c.path);
        EXPECT_EQ(desktop_.GetCursorPos(),
                  (Point{c.to.x + kWindowOrigin.x, c.to.y + kWindowOrigin.y}))
            << "without the restore flag the cursor stays on the target";
    }
}

TEST_F(MouseTest, ExecutorDragPressesAfterReachingTheStartAndHoldsThreeHundredMilliseconds) {
    const DragOptions pieceMove{.restoreCursor = true,
                                .restoreDelayMs = 150,
                                .extraHoldMs = 50,
                                .prePressDelayMs = 50,
                                .twoWaypoints = true,
                                .afterPressDelayMs = 0};
    std::set<std::uint32_t> holds;
    for (int drag = 0; drag < 64; ++drag) {
        desktop_.ClearInputLog();
        ASSERT_TRUE(mouse_.DragBetweenRects(window_, {97, 97, 103, 103}, {157, 37, 163, 43},
                                            MouseButton::kPrimary, pieceMove));
        const std::vector<FakeInputRecord> moves = Moves();
        const auto buttons = Buttons();
        ASSERT_EQ(moves.size(), 6u);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0].second - moves[0].tick, 50u);
        EXPECT_EQ(moves[4].tick - moves[1].tick, 150u) << "50 ms at each point of the path";
        holds.insert(buttons[1].second - buttons[0].second);
        EXPECT_EQ(moves[5].tick - buttons[1].second, 150u);
        EXPECT_EQ(moves[5].cursor, kUserCursor);
    }
    EXPECT_EQ(holds, (std::set<std::uint32_t>{308, 309, 310, 311, 312, 313, 314, 315}));
}

TEST_F(MouseTest, ExecutorClickHoldsEightToFifteenMillisecondsAndReturnsAfterTwenty) {
    const ClickOptions executorClick{
        .restoreCursor = true, .restoreDelayMs = 20, .prePressDelayMs = 0, .holdBaseMs = 8};
    std::set<std::uint32_t> holds;
    for (int click = 0; click < 64; ++click) {
        desktop_.ClearInputLog();
        ASSERT_TRUE(
            mouse_.ClickInRect(window_, {40, 60, 46, 66}, MouseButton::kPrimary, executorClick));
        const std::vector<FakeInputRecord> moves = Moves();
        const auto buttons = Buttons();
        ASSERT_EQ(moves.size(), 2u);
        ASSERT_EQ(buttons.size(), 2u);
        const Point target = PathInWindow()[0];
        EXPECT_TRUE(PointInRect({40, 60, 45, 65}, target)) << target.x << ", " << target.y;
        EXPECT_EQ(buttons[0].second, moves[0].tick);
        holds.insert(buttons[1].second - buttons[0].second);
        EXPECT_EQ(moves[1].tick - buttons[1].second, 20u);
        EXPECT_EQ(moves[1].cursor, kUserCursor);
    }
    EXPECT_EQ(holds, (std::set<std::uint32_t>{8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(MouseTest, EndPointsAreDrawnStartBeforeEndAndXBeforeY) {
    const Rect start{10, 20, 17, 29};
    const Rect end{300, 400, 313, 411};
    RandomSource replay(20240611);
    const Point p{start.left + replay.Next() % 7, start.top + replay.Next() % 9};
    const Point q{end.left + replay.Next() % 13, end.top + replay.Next() % 11};

    ASSERT_TRUE(mouse_.DragBetweenRects(window_, start, end, MouseButton::kPrimary, {}));
    const std::vector<Point> path = PathInWindow();
    EXPECT_EQ(path.front(), p);
    EXPECT_EQ(path.back(), q);
}

TEST_F(MouseTest, HoverMovesOntoThePointOfTheWindowWhereItIsNow) {
    ASSERT_TRUE(mouse_.HoverPoint(window_, {150, 20}, true, 50));
    std::vector<FakeInputRecord> moves = Moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].cursor, (Point{350, 120}));
    EXPECT_EQ(moves[1].tick - moves[0].tick, 50u);
    EXPECT_EQ(moves[1].cursor, kUserCursor);

    desktop_.MoveWindow(window_, {0, 0, 800, 600});
    desktop_.ClearInputLog();
    const std::uint32_t before = desktop_.TickCount();
    ASSERT_TRUE(mouse_.HoverPoint(window_, {150, 20}, false, 50));
    EXPECT_EQ(desktop_.inputLog().size(), 1u);
    EXPECT_EQ(desktop_.GetCursorPos(), (Point{150, 20}));
    EXPECT_EQ(desktop_.TickCount(), before);
}

TEST_F(MouseTest, DestroyedWindowSendsNothingAndLeavesTheCursor) {
    desktop_.DestroyWindow(window_);
    const std::uint32_t before = desktop_.TickCount();
    EXPECT_FALSE(mouse_.ClickInRect(window_, {10, 10, 20, 20}, MouseButton::kPrimary,
                                    {.restoreCursor = true, .holdBaseMs = 8}));
    EXPECT_FALSE(mouse_.DragBetweenRects(window_, {10, 10, 20, 20}, {50, 50, 60, 60},
                                         MouseButton::kPrimary, {.restoreCursor = true}));
    EXPECT_FALSE(mouse_.HoverPoint(window_, {10, 10}, true, 50));
    EXPECT_TRUE(desktop_.inputLog().empty());
    EXPECT_EQ(desktop_.GetCursorPos(), kUserCursor);
    EXPECT_EQ(desktop_.TickCount(), before);
}

TEST(RandomPointInRectTest, CoversLeftToOneBeforeRightAndNeverTheFarEdges) {
    RandomSource random(7);
    std::set<int> xs, ys;
    for (int draw = 0; draw < 400; ++draw) {
        const Point p = RandomPointInRect({97, 47, 103, 53}, random);
        xs.insert(p.x);
        ys.insert(p.y);
    }
    EXPECT_EQ(xs, (std::set<int>{97, 98, 99, 100, 101, 102}));
    EXPECT_EQ(ys, (std::set<int>{47, 48, 49, 50, 51, 52}));
}

TEST(RandomPointInRectTest, AnAxisWithoutExtentYieldsItsLeftOrTopEdge) {
    const struct {
        Rect area;
        int x;  // -1: anywhere in the rectangle
        int y;
    } cases[] = {
        {{50, 60, 50, 60}, 50, 60},
        {{50, 60, 40, 55}, 50, 60},
        {{50, 60, 50, 70}, 50, -1},
        {{50, 60, 58, 60}, -1, 60},
    };
    RandomSource random(3);
    for (const auto& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            const Point p = RandomPointInRect(c.area, random);
            if (c.x >= 0) {
                EXPECT_EQ(p.x, c.x);
            } else {
                EXPECT_TRUE(p.x >= c.area.left && p.x < c.area.right);
            }
            if (c.y >= 0) {
                EXPECT_EQ(p.y, c.y);
            } else {
                EXPECT_TRUE(p.y >= c.area.top && p.y < c.area.bottom);
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
