#include <gtest/gtest.h>

#include "screen/board_reader.h"

namespace tessaly {
namespace {

constexpr Color kBlack = 0x000000;

Color Grey(int level) {
    const auto v = static_cast<std::uint8_t>(level);
    return MakeColor(v, v, v);
}

TEST(ShrinkPieceImageTest, SixtyPercentTruncatedEachWay) {
    struct Case {
        Size from;
        Size to;
    };
    for (const Case c : {Case{{25, 41}, {15, 24}}, Case{{5, 5}, {3, 3}}, Case{{10, 3}, {6, 1}},
                         Case{{1, 1}, {0, 0}}, Case{{0, 0}, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.from.width << " x " << c.from.height);
        EXPECT_EQ(ShrinkPieceImage(Image(c.from.width, c.from.height, kBlack)).size(), c.to);
    }
}

TEST(ShrinkPieceImageTest, AUniformPictureStaysUniform) {
    const Color colour = MakeColor(17, 130, 251);
    EXPECT_EQ(ShrinkPieceImage(Image(25, 41, colour)), Image(15, 24, colour));
}

// Target column 5 covers source columns 8 1/3 to 10: two thirds of column 8 and all of
// column 9, so the colour right of a split at column 9 weighs 1 / (5/3) = 60 %.
TEST(ShrinkPieceImageTest, AVerticalSplitAveragesAcrossTheBoundary) {
    const Color right = MakeColor(250, 100, 20);
    Image picture(25, 41, kBlack);
    picture.FillRect({9, 0, 24, 40}, right);
    const Image shrunk = ShrinkPieceImage(picture);
    for (int y = 0; y < shrunk.height(); ++y) {
        for (int x = 0; x < shrunk.width(); ++x) {
            const Color expected = x < 5 ? kBlack : x == 5 ? MakeColor(150, 60, 12) : right;
            ASSERT_EQ(shrunk.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// Target row 11 covers source rows 18 19/24 to 20 1/2 (41/24 rows each): half a row of the
// lower colour out of 41/24, so 12/41 of 255 = 74.6, rounded to 75.
TEST(ShrinkPieceImageTest, AHorizontalSplitAveragesWithRounding) {
    Image picture(25, 41, kBlack);
    picture.FillRect({0, 20, 24, 40}, Grey(255));
    const Image shrunk = ShrinkPieceImage(picture);
    for (int y = 0; y < shrunk.height(); ++y) {
        const Color expected = y < 11 ? kBlack : y == 11 ? Grey(75) : Grey(255);
        for (int x = 0; x < shrunk.width(); ++x) {
            ASSERT_EQ(shrunk.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// One bright pixel spreads over the target pixels in proportion to the area of it each covers.
TEST(ShrinkPieceImageTest, APixelSpreadsByCoveredArea) {
    struct Case {
        Point bright;
        int expected[3][3];
    };
    const Case cases[] = {
        // Wholly inside target (0, 0), which covers 25/9 source pixels: 9/25 of 255.
        {{0, 0}, {{92, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        // Split 2/3 : 1/3 each way: 16 %, 8 %, 8 % and 4 % of 255.
        {{1, 1}, {{41, 20, 0}, {20, 10, 0}, {0, 0, 0}}},
        // Whole columns, rows split 1/3 : 2/3: 12 % and 24 % of 255.
        {{4, 3}, {{0, 0, 0}, {0, 0, 31}, {0, 0, 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bright.x << "," << c.bright.y);
        Image picture(5, 5, kBlack);
        picture.setPixel(c.bright.x, c.bright.y, Grey(255));
        const Image shrunk = ShrinkPieceImage(picture);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(shrunk.pixel(x, y), Grey(c.expected[y][x])) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tessaly
