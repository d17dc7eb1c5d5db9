#include "scrape/page_resample.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "random_image.h"

namespace tessaly {
namespace {

bool SamePixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Three grey columns, 0, 90 and 180, at 1.5 screen pixels per page pixel: the first page pixel
// covers the first column and half the second, the other half and the third column.
TEST(UnscalePicture, AveragesTheScreenPixelsUnderEachPagePixelByCoverage) {
    Image picture(3, 3);
    for (int y = 0; y < 3; ++y) {
        picture.setPixel(0, y, 0x000000);
        picture.setPixel(1, y, 0x5A5A5A);
        picture.setPixel(2, y, 0xB4B4B4);
    }
    const Image unscaled = UnscalePicture(picture, 1.5);
    ASSERT_EQ(unscaled.width(), 2);
    ASSERT_EQ(unscaled.height(), 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(unscaled.pixel(0, y), Color{0x1E1E1E});  // (0 + 90 / 2) / 1.5 = 30
        EXPECT_EQ(unscaled.pixel(1, y), Color{0x969696});  // (90 / 2 + 180) / 1.5 = 150
    }
}

// A template of two columns, black then white, copied whole as a pixelated canvas is drawn: each
// screen pixel takes the template pixel under its centre, the first of two on a boundary, the
// partly covered outermost ones their nearest.
struct NearestCase {
    const char* name;
    double scale;
    double phase;
    std::vector<Color> row;
};

TEST(DrawTemplateAt, NearestCopiesTheTemplatePixelUnderEachCentre) {
    constexpr Color kB = 0x000000;
    constexpr Color kW = 0xFFFFFF;
    const NearestCase cases[] = {
        {"150 % from a pixel's edge", 1.5, 0.0, {kB, kB, kW}},
        {"150 % half a pixel in", 1.5, 0.5, {kB, kB, kW, kW}},
        {"200 %", 2.0, 0.0, {kB, kB, kW, kW}},
        {"125 % a quarter in", 1.25, 0.25, {kB, kB, kW}},
        {"75 %, shrunk", 0.75, 0.0, {kB, kW}},
    };
    Image templ(2, 1);
    templ.setPixel(0, 0, kB);
    templ.setPixel(1, 0, kW);
    for (const NearestCase& c : cases) {
        const Image drawn = DrawTemplateAt(templ, c.scale, c.phase, 0.0, PageFiltering::kNearest);
        ASSERT_EQ(drawn.width(), static_cast<int>(c.row.size())) << c.name;
        for (int x = 0; x < drawn.width(); ++x) {
            EXPECT_EQ(drawn.pixel(x, 0), c.row[static_cast<std::size_t>(x)]) << c.name << " " << x;
        }
    }
}

TEST(UnscalePicture, NothingForNoScaleOrLessThanOnePagePixel) {
    const Image picture(4, 4, 0x336699);
    EXPECT_TRUE(UnscalePicture(picture, 0.0).empty());
    EXPECT_TRUE(UnscalePicture(picture, -1.5).empty());
    EXPECT_TRUE(UnscalePicture(picture, 5.0).empty());
    EXPECT_TRUE(UnscalePicture(Image(), 1.5).empty());

    PictureUnscaler nothing(picture.size(), 5.0);
    EXPECT_TRUE(nothing.Done());
    nothing.Continue(picture, 1);
    EXPECT_TRUE(nothing.Result().empty());
}

// A source row under two bands is read by both: the bands must still add up to the picture
// unscaled at once, at scales above and below 1 and for bands of any height.
TEST(PictureUnscaler, AnyBandingGivesThePictureUnscaledAtOnce) {
    std::mt19937 rng(7);
    const Image picture = RandomImage(61, 47, rng);
    struct Case {
        double scale;
        int rows;
    };
    for (const Case c : {Case{1.25, 1}, Case{1.25, 3}, Case{1.5, 2}, Case{2.0, 5}, Case{1.1, 7},
                         Case{2.0 / 3.0, 4}, Case{0.5, 9}, Case{2.5, 1}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", bands of " << c.rows);
        const Image whole = UnscalePicture(picture, c.scale);
        ASSERT_FALSE(whole.empty());
        PictureUnscaler unscaler(picture.size(), c.scale);
        int calls = 0;
        while (!unscaler.Done()) {
            const int before = unscaler.RowsDone();
            unscaler.Continue(picture, c.rows);
            ASSERT_EQ(unscaler.RowsDone(), std::min(before + c.rows, whole.height()));
            ++calls;
        }
        EXPECT_EQ(calls, (whole.height() + c.rows - 1) / c.rows);
        EXPECT_TRUE(SamePixels(unscaler.Result(), whole));
    }
}

}  // namespace
}  // namespace tessaly
