#include "paint/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

constexpr Color kInk = MakeColor(200, 30, 10);

// The picture as rows of '#' (ink) and '.' (anything else), for readable expectations.
std::vector<std::string> Mask(const Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            row += image.pixel(x, y) == kInk ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

Image MirroredLeftRight(const Image& image) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.setPixel(image.width() - 1 - x, y, image.pixel(x, y));
        }
    }
    return out;
}

Image MirroredTopBottom(const Image& image) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.setPixel(x, image.height() - 1 - y, image.pixel(x, y));
        }
    }
    return out;
}

TEST(CanvasTest, PolygonVerticesArePixelCorners) {
    Image image(6, 6);
    const std::vector<Point> square{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    FillPolygon(image, square, kInk);
    EXPECT_EQ(Mask(image), (std::vector<std::string>{"......", ".####.", ".####.", ".####.",
                                                     "......", "......"}));
}

TEST(CanvasTest, PolygonFillIgnoresWindingDirectionAndClips) {
    const std::vector<Point> clockwise{{-3, -2}, {9, 1}, {4, 9}};
    const std::vector<Point> counter{{4, 9}, {9, 1}, {-3, -2}};
    Image a(8, 8);
    Image b(8, 8);
    FillPolygon(a, clockwise, kInk);
    FillPolygon(b, counter, kInk);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.pixel(0, 0), kInk);
    EXPECT_EQ(a.pixel(7, 7), 0u);
}

TEST(CanvasTest, TriangleIsSymmetricAboutItsAxis) {
    Image image(11, 8);
    const std::vector<Point> triangle{{0, 8}, {11, 8}, {5, 0}, {6, 0}};
    FillPolygon(image, triangle, kInk);
    EXPECT_EQ(image, MirroredLeftRight(image));
    EXPECT_EQ(Mask(image)[0], ".....#.....");
    EXPECT_EQ(Mask(image)[7], "###########");
}

TEST(CanvasTest, RoundShapesAreSymmetricAndInscribed) {
    for (const Rect& box : {Rect{0, 0, 10, 6}, Rect{0, 0, 9, 9}, Rect{0, 0, 12, 7}}) {
        Image ellipse(box.Width(), box.Height());
        FillEllipse(ellipse, box, kInk);
        Image rounded(box.Width(), box.Height());
        FillRoundRect(rounded, box, 3, kInk);
        for (const Image* image : {&ellipse, &rounded}) {
            EXPECT_EQ(*image, MirroredLeftRight(*image));
            EXPECT_EQ(*image, MirroredTopBottom(*image));
            EXPECT_NE(image->pixel(0, 0), kInk) << "corners stay open";
            EXPECT_EQ(image->pixel(box.Width() / 2, 0), kInk) << "touches the top edge";
            EXPECT_EQ(image->pixel(0, box.Height() / 2), kInk) << "touches the left edge";
        }
    }
}

TEST(CanvasTest, RoundRectWithoutRadiusIsTheRectangle) {
    Image rounded(7, 5);
    FillRoundRect(rounded, {1, 1, 5, 3}, 0, kInk);
    Image plain(7, 5);
    FillRect(plain, {1, 1, 5, 3}, kInk);
    EXPECT_EQ(rounded, plain);
}

TEST(CanvasTest, FramesLeaveTheInsideUntouched) {
    Image image(9, 9);
    FrameRect(image, {0, 0, 8, 8}, kInk, 2);
    EXPECT_EQ(Mask(image)[1], "#########");
    EXPECT_EQ(Mask(image)[2], "##.....##");
    Image ring(11, 11);
    FrameEllipse(ring, {0, 0, 10, 10}, kInk, 2);
    EXPECT_NE(ring.pixel(5, 5), kInk);
    EXPECT_EQ(ring.pixel(5, 0), kInk);
    EXPECT_EQ(ring.pixel(5, 1), kInk);
    EXPECT_NE(ring.pixel(5, 2), kInk);
}

TEST(CanvasTest, LinesIncludeBothEndsAndTakeOnePixelPerStep) {
    Image image(10, 10);
    DrawLine(image, {1, 2}, {8, 5}, kInk);
    int count = 0;
    for (const std::string& row : Mask(image)) {
        count += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    }
    EXPECT_EQ(count, 8);
    EXPECT_EQ(image.pixel(1, 2), kInk);
    EXPECT_EQ(image.pixel(8, 5), kInk);

    Image thick(7, 7);
    DrawLine(thick, {1, 3}, {5, 3}, kInk, 3);
    EXPECT_EQ(Mask(thick)[1], ".......");
    EXPECT_EQ(Mask(thick)[2], "#######");
    EXPECT_EQ(Mask(thick)[4], "#######");
    EXPECT_EQ(Mask(thick)[5], ".......");
}

TEST(CanvasTest, GradientsRunFromFirstToLastColour) {
    Image image(5, 3);
    const Color left = MakeColor(0, 100, 255);
    const Color right = MakeColor(200, 100, 55);
    FillHorizontalGradient(image, {0, 0, 4, 2}, left, right);
    EXPECT_EQ(image.pixel(0, 1), left);
    EXPECT_EQ(image.pixel(4, 1), right);
    EXPECT_EQ(image.pixel(2, 0), MakeColor(100, 100, 155));
    FillVerticalGradient(image, {0, 0, 4, 2}, left, right);
    EXPECT_EQ(image.pixel(3, 0), left);
    EXPECT_EQ(image.pixel(3, 2), right);
}

TEST(CanvasTest, ColourMixingAndShading) {
    const Color a = MakeColor(10, 20, 30);
    const Color b = MakeColor(250, 120, 0);
    EXPECT_EQ(MixColors(a, b, 0), a);
    EXPECT_EQ(MixColors(a, b, 256), b);
    EXPECT_EQ(MixColors(a, b, 1, 2), MakeColor(130, 70, 15));
    EXPECT_EQ(ShadeColor(a, 256), MakeColor(255, 255, 255));
    EXPECT_EQ(ShadeColor(a, -256), MakeColor(0, 0, 0));
    EXPECT_EQ(ShadeColor(MakeColor(100, 0, 255), 128), MakeColor(178, 128, 255));
}

TEST(CanvasTest, BlitClipsAtEveryEdge) {
    Image source(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            source.setPixel(x, y,
                            MakeColor(static_cast<std::uint8_t>(10 * x + 1),
                                      static_cast<std::uint8_t>(y + 1), 0));
        }
    }
    Image target(4, 4);
    Blit(target, source, {-1, -2});
    EXPECT_EQ(target.pixel(0, 0), source.pixel(1, 2));
    EXPECT_EQ(target.pixel(1, 0), source.pixel(2, 2));
    EXPECT_EQ(target.pixel(2, 0), 0u);
    EXPECT_EQ(target.pixel(0, 1), 0u);
    Blit(target, source, {3, 3});
    EXPECT_EQ(target.pixel(3, 3), source.pixel(0, 0));
    Blit(target, source, {4, 0});  // entirely outside: nothing, no fault
}

TEST(CanvasTest, KeyedBlitLeavesKeyPixelsAlone) {
    const Color white = MakeColor(255, 255, 255);
    Image source(2, 1, white);
    source.setPixel(1, 0, MakeColor(254, 255, 255));
    Image target(2, 1, kInk);
    BlitKeyed(target, source, {0, 0}, white);
    EXPECT_EQ(target.pixel(0, 0), kInk);
    EXPECT_EQ(target.pixel(1, 0), MakeColor(254, 255, 255));
}

}  // namespace
}  // namespace tessaly
