#include "app/transparent_picture.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kFelt = MakeColor(20, 110, 40);
constexpr Color kRed = MakeColor(220, 0, 0);

// A 3 x 2 picture: a red top row and a bottom row of red, near-white and white.
Image Sample() {
    Image picture(3, 2, kRed);
    picture.setPixel(1, 1, MakeColor(254, 255, 255));
    picture.setPixel(2, 1, kWhite);
    return picture;
}

TEST(DrawTransparentTest, WhiteKeepsTheTargetAndNearWhiteIsDrawn) {
    Image target(6, 5, kFelt);
    DrawTransparent(target, Sample(), {2, 1});
    EXPECT_EQ(target.pixel(2, 1), kRed);
    EXPECT_EQ(target.pixel(3, 2), MakeColor(254, 255, 255));
    EXPECT_EQ(target.pixel(4, 2), kFelt) << "white is transparent";
    EXPECT_EQ(target.pixel(1, 1), kFelt);
    EXPECT_EQ(target.pixel(2, 3), kFelt);
}

TEST(DrawTransparentTest, WhiteOrEmptyPicturesAndPlacesOutsideLeaveTheTarget) {
    const Image untouched(6, 5, kFelt);
    const struct {
        const char* name;
        Image picture;
        Point at;
    } cases[] = {
        {"all white", Image(4, 4, kWhite), {0, 0}},
        {"empty", Image(), {0, 0}},
        {"right of the target", Image(2, 2, kRed), {6, 0}},
        {"above the target", Image(2, 2, kRed), {0, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image target = untouched;
        DrawTransparent(target, c.picture, c.at);
        DrawTransparentStretched(target, c.picture, c.at, {3, 3});
        EXPECT_EQ(target, untouched);
    }
}

TEST(DrawTransparentTest, APictureWithoutWhiteCoversItsRectangleClippedToTheTarget) {
    Image target(4, 4, kFelt);
    DrawTransparent(target, Image(3, 3, kRed), {-1, 2});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(target.pixel(x, y), (x <= 1 && y >= 2) ? kRed : kFelt);
        }
    }
}

TEST(DrawTransparentStretchedTest, ShrinkingAveragesAndKeepsMostlyWhiteBlocksTransparent) {
    // 4 x 2 onto 2 x 1: the left block is half red, half blue; the right block three quarters
    // white.
    Image picture(4, 2, kWhite);
    picture.setPixel(0, 0, MakeColor(200, 0, 0));
    picture.setPixel(1, 0, MakeColor(0, 0, 100));
    picture.setPixel(0, 1, MakeColor(200, 0, 0));
    picture.setPixel(1, 1, MakeColor(0, 0, 100));
    picture.setPixel(3, 1, kRed);
    Image target(3, 2, kFelt);
    DrawTransparentStretched(target, picture, {1, 1}, {2, 1});
    EXPECT_EQ(target.pixel(1, 1), MakeColor(100, 0, 50));
    EXPECT_EQ(target.pixel(2, 1), kFelt);
    EXPECT_EQ(target.pixel(0, 1), kFelt);
    EXPECT_EQ(target.pixel(1, 0), kFelt);
}

TEST(DrawTransparentStretchedTest, EnlargingRepeatsPixelsAndTheOwnSizeIsAPlainDraw) {
    Image target(6, 4, kFelt);
    DrawTransparentStretched(target, Sample(), {0, 0}, {6, 4});
    EXPECT_EQ(target.pixel(0, 0), kRed);
    EXPECT_EQ(target.pixel(1, 1), kRed);
    EXPECT_EQ(target.pixel(2, 3), MakeColor(254, 255, 255));
    EXPECT_EQ(target.pixel(3, 2), MakeColor(254, 255, 255));
    EXPECT_EQ(target.pixel(5, 3), kFelt);

    Image plain(6, 4, kFelt);
    Image stretched = plain;
    DrawTransparent(plain, Sample(), {1, 1});
    DrawTransparentStretched(stretched, Sample(), {1, 1}, {3, 2});
    EXPECT_EQ(stretched, plain);
}

}  // namespace
}  // namespace tessaly
