#include "base/geometry.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(RectCenterTest, RoundsTowardTheBottomRightOfEvenSizes) {
    EXPECT_EQ(RectCenter(10, 20, 13, 23), (Point{12, 22}));
    EXPECT_EQ(RectCenter(10, 20, 10, 20), (Point{10, 20}));
    EXPECT_EQ(RectCenter(0, 0, 4, 2), (Point{2, 1}));
    // Truncation toward zero, not flooring, for a rectangle given inside out.
    EXPECT_EQ(RectCenter(10, 10, 7, 7), (Point{9, 9}));
}

TEST(PointInRectTest, AllFourEdgesAreInside) {
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {10, 20, true}, {30, 20, true},  {10, 40, true},  {30, 40, true},  {20, 30, true},
        {9, 30, false}, {31, 30, false}, {20, 19, false}, {20, 41, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInRect(10, 20, 30, 40, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(PointDistanceTest, EuclideanInSinglePrecision) {
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(3, 4, 0, 0), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(7, 7, 7, 7), 0.0f);
    EXPECT_NEAR(PointDistance(0, 0, 10, 11), 14.866f, 1e-3f);
}

TEST(RectHelpersTest, OffsetsAndOrigin) {
    EXPECT_EQ(RectAroundPoint(3, 100, 50), (Rect{97, 47, 103, 53}));
    EXPECT_EQ(OffsetRectX({1, 2, 3, 4}, 10), (Rect{11, 2, 13, 4}));
    EXPECT_EQ(OffsetRectY({1, 2, 3, 4}, -2), (Rect{1, 0, 3, 2}));
    EXPECT_EQ(RectToOrigin(300, 200, 424, 299), (Rect{0, 0, 124, 99}));
    EXPECT_TRUE(PointsEqual(4, 5, 4, 5));
    EXPECT_FALSE(PointsEqual(4, 5, 5, 4));
}

}  // namespace
}  // namespace tessaly
