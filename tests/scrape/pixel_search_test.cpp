#include "scrape/pixel_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

constexpr Color kInk = 0x3050A0;
constexpr Color kPaper = 0xFFFFFF;

Image Picture(int width, int height, const std::vector<Point>& inkPixels) {
    Image image(width, height, kPaper);
    for (const Point& p : inkPixels) {
        image.setPixel(p.x, p.y, kInk);
    }
    return image;
}

TEST(CountColorPixelsTest, WholePictureRectangleAndWindowArea) {
    const Image image = Picture(20, 10, {{0, 0}, {3, 4}, {4, 4}, {19, 9}});
    EXPECT_EQ(CountColorPixels(image, kInk, 0), 4);
    EXPECT_EQ(CountColorPixels(image, kInk, Rect{3, 4, 19, 9}, 0), 3);
    EXPECT_EQ(CountColorPixels(image, kInk, Rect{4, 0, 18, 8}, 0), 1);

    FakeDesktop desktop(100, 100);
    desktop.screen().FillRect({50, 30, 59, 39}, kInk);
    FrameCapture capture(desktop);
    const WindowHandle window = desktop.AddWindow(Rect{40, 20, 80, 60});
    ASSERT_TRUE(capture.CaptureWindowFrame(window));
    desktop.screen().Fill(kInk);  // an area must come from the frame, not the screen
    EXPECT_EQ(CountColorPixels(capture, window, kInk, {10, 10, 14, 11}, 0), 10);
    EXPECT_EQ(CountColorPixels(capture, window, kInk, {0, 0, 9, 9}, 0), 0);
}

TEST(CountColorPixelsTest, AreaCountsAsItsCutDoesPastTheEdges) {
    // The cut of an area past the picture is black there, so black is counted there too.
    const Image image = Picture(20, 10, {{0, 0}, {3, 4}, {19, 9}, {19, 0}});
    struct Case {
        const char* name;
        Rect area;
    };
    const Case cases[] = {
        {"inside", {2, 2, 17, 8}},
        {"past every edge", {-3, -2, 24, 12}},
        {"past the right and bottom", {15, 5, 30, 40}},
        {"wholly outside", {30, 30, 39, 34}},
        {"one pixel", {19, 9, 19, 9}},
        {"inverted", {5, 5, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Color colour : {kInk, Color{0}, kPaper}) {
            for (const int tolerance : {0, 40}) {
                EXPECT_EQ(CountColorPixels(image, colour, c.area, tolerance),
                          CountColorPixels(CropBitmap(image, c.area), colour, tolerance))
                    << std::hex << colour << std::dec << " tolerance " << tolerance;
            }
        }
    }
}

TEST(FindColorPixelTest, ToleranceIsInclusivePerChannel) {
    struct Case {
        Color pixel;
        int tolerance;
        bool found;
    };
    const Case cases[] = {
        {kInk, 0, true},           {kInk + 1, 0, false},         {kInk + 10, 10, true},
        {kInk + 11, 10, false},    {kInk - 10, 10, true},        {kInk + 0x0B00, 10, false},
        {kInk + 0x0A00, 10, true}, {kInk - 0x0B0000, 10, false}, {kInk + 0x0A0A0A, 10, true},
    };
    for (const Case& c : cases) {
        Image image(3, 3, kPaper);
        image.setPixel(1, 1, c.pixel);
        const ColorScan scan{.end = {3, 3}, .tolerance = ColorTolerance{c.tolerance}};
        EXPECT_EQ(FindColorPixel(image, kInk, scan),
                  c.found ? std::optional<Point>(Point{1, 1}) : std::nullopt)
            << std::hex << c.pixel << " tolerance " << std::dec << c.tolerance;
    }
}

TEST(FindColorPixelTest, ModesDirectionsAndTies) {
    using enum ScanMode;
    using enum ScanDirection;
    struct Case {
        std::vector<Point> pixels;
        ScanMode mode;
        ScanDirection direction;
        Point expected;
    };
    const std::vector<Point> three = {{5, 9}, {5, 2}, {7, 1}};
    const std::vector<Point> bottomRow = {{1, 3}, {8, 9}, {2, 9}};
    const std::vector<Point> sameRight = {{7, 6}, {7, 1}, {2, 0}};
    const Case cases[] = {
        {three, kExtreme, kLeftOrTop, {5, 2}},          {three, kExtreme, kRightOrBottom, {7, 1}},
        {three, kFirstHit, kLeftOrTop, {7, 1}},         {three, kFirstHit, kRightOrBottom, {5, 9}},
        {bottomRow, kFirstHit, kRightOrBottom, {2, 9}}, {bottomRow, kExtreme, kLeftOrTop, {1, 3}},
        {sameRight, kExtreme, kRightOrBottom, {7, 1}},  {sameRight, kFirstHit, kLeftOrTop, {2, 0}},
    };
    for (const Case& c : cases) {
        const Image image = Picture(10, 12, c.pixels);
        const ColorScan scan{.end = {10, 12}, .mode = c.mode, .direction = c.direction};
        EXPECT_EQ(FindColorPixel(image, kInk, scan), c.expected)
            << "mode " << static_cast<int>(c.mode) << " direction "
            << static_cast<int>(c.direction);
    }
    EXPECT_EQ(
        FindColorPixel(Picture(10, 12, {}), kInk, ColorScan{.end = {10, 12}, .mode = kExtreme}),
        std::nullopt);
}

TEST(FindColorPixelTest, RangeRules) {
    const Image image = Picture(10, 12, {{2, 3}, {6, 8}});
    struct Case {
        const char* name;
        Point start;
        Point end;
        RangeEnd rangeEnd;
        std::optional<Point> expected;
    };
    using enum RangeEnd;
    const Case cases[] = {
        {"start right of the picture", {10, 0}, {20, 12}, kExclusive, std::nullopt},
        {"start below the picture", {0, 12}, {10, 20}, kInclusive, std::nullopt},
        {"empty range", {3, 0}, {3, 12}, kExclusive, std::nullopt},
        {"exclusive end misses the corner", {0, 0}, {2, 3}, kExclusive, std::nullopt},
        {"inclusive end takes the corner", {0, 0}, {2, 3}, kInclusive, Point{2, 3}},
        {"end beyond the picture is clipped", {3, 4}, {100, 100}, kExclusive, Point{6, 8}},
        {"inclusive end at the last pixel", {3, 4}, {9, 11}, kInclusive, Point{6, 8}},
        {"negative start counts as 0", {-5, -5}, {3, 4}, kExclusive, Point{2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorScan scan{.start = c.start, .end = c.end, .rangeEnd = c.rangeEnd};
        EXPECT_EQ(FindColorPixel(image, kInk, scan), c.expected);
    }
}

// The clustering exactly as described: every matching pixel walks the clusters in creation
// order and joins the first whose seed is within the distance on both axes.
bool ReferenceBlobs(const Image& image, Color color, int tolerance, std::vector<Rect>& blobs,
                    int distance, int minimumCount) {
    struct Cluster {
        Point seed;
        int count;
        Rect bounds;
    };
    std::vector<Cluster> clusters;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!ChannelsMatch(image.row(y) + 3 * x, color, tolerance)) {
                continue;
            }
            Cluster* joined = nullptr;
            for (Cluster& c : clusters) {
                if (std::abs(x - c.seed.x) <= distance && std::abs(y - c.seed.y) <= distance) {
                    joined = &c;
                    break;
                }
            }
            if (joined == nullptr) {
                clusters.push_back({{x, y}, 1, {x, y, x, y}});
                continue;
            }
            ++joined->count;
            joined->bounds = {std::min(joined->bounds.left, x), std::min(joined->bounds.top, y),
                              std::max(joined->bounds.right, x),
                              std::max(joined->bounds.bottom, y)};
        }
    }
    std::vector<Rect> kept;
    for (const Cluster& c : clusters) {
        if (c.count >= minimumCount) {
            kept.push_back(c.bounds);
        }
    }
    if (kept.empty()) {
        return false;
    }
    blobs = kept;
    return true;
}

TEST(FindColorBlobsTest, ALongLineSplitsAtTheSeedDistance) {
    Image image(220, 5, 0x000000);
    image.FillRect({0, 2, 199, 2}, 0xFFFFFF);
    std::vector<Rect> blobs;
    ASSERT_TRUE(FindColorBlobs(image, 0xFFFFFF, 0, blobs, 75, 1));
    EXPECT_EQ(blobs, (std::vector<Rect>{{0, 2, 75, 2}, {76, 2, 151, 2}, {152, 2, 199, 2}}));

    ASSERT_TRUE(FindColorBlobs(image, 0xFFFFFF, 0, blobs, 75, 76));
    EXPECT_EQ(blobs, (std::vector<Rect>{{0, 2, 75, 2}, {76, 2, 151, 2}}))
        << "the last cluster holds only 48 pixels";
}

TEST(FindColorBlobsTest, NoClusterReachingTheMinimumLeavesTheListAlone) {
    const std::vector<Rect> before = {{1, 2, 3, 4}};
    std::vector<Rect> blobs = before;
    const Image image = Picture(50, 50, {{3, 3}, {4, 3}, {40, 40}});
    EXPECT_FALSE(FindColorBlobs(image, kInk, 0, blobs, 10, 3));
    EXPECT_EQ(blobs, before);
    EXPECT_FALSE(FindColorBlobs(Image(), kInk, 0, blobs, 10, 0));
    EXPECT_EQ(blobs, before);
    EXPECT_TRUE(FindColorBlobs(image, kInk, 0, blobs, 10, 2));
    EXPECT_EQ(blobs, (std::vector<Rect>{{3, 3, 4, 3}}));
}

TEST(FindColorBlobsTest, AgreesWithTheStraightforwardClustering) {
    std::mt19937 random(20240601);
    const int distances[] = {-1, 0, 1, 2, 3, 7, 12, 60, 75, 1000};
    for (int round = 0; round < 200; ++round) {
        const int width = 1 + static_cast<int>(random() % 260);
        const int height = 1 + static_cast<int>(random() % 120);
        const int density = 1 + static_cast<int>(random() % 60);  // percent
        Image image(width, height, 0x000000);
        // Near-white within the tolerance of 4, or just outside it.
        const auto nearWhite = [&] {
            return MakeColor(255, static_cast<std::uint8_t>(250 + random() % 6), 255);
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (static_cast<int>(random() % 100) < density) {
                    image.setPixel(x, y, nearWhite());
                }
            }
        }
        if (round % 2 == 0) {  // solid shapes give the long runs of a difference mask
            for (int shape = 0; shape < 4; ++shape) {
                const int left = static_cast<int>(random() % width);
                const int top = static_cast<int>(random() % height);
                image.FillRect({left, top, left + static_cast<int>(random() % 80),
                                top + static_cast<int>(random() % 50)},
                               0xFFFFFF);
            }
        }
        const int distance = distances[random() % std::size(distances)];
        const int minimum = static_cast<int>(random() % 40);
        std::vector<Rect> expected = {{9, 9, 9, 9}};
        std::vector<Rect> actual = expected;
        const bool expectedFound = ReferenceBlobs(image, 0xFFFFFF, 4, expected, distance, minimum);
        ASSERT_EQ(FindColorBlobs(image, 0xFFFFFF, 4, actual, distance, minimum), expectedFound)
            << "round " << round;
        ASSERT_EQ(actual, expected) << "round " << round << ", " << width << "x" << height
                                    << ", distance " << distance << ", minimum " << minimum;
    }
}

TEST(IsolateColorTest, RewritesToTwoColoursAlsoInPlace) {
    Image image(4, 2, 0x808080);
    image.setPixel(0, 0, kInk + 0x020202);
    image.setPixel(3, 1, kInk);
    image.setPixel(2, 0, kInk + 0x000009);

    Image expected(4, 2, 0x000000);
    expected.setPixel(0, 0, kInk);
    expected.setPixel(3, 1, kInk);

    const Image original = image;
    Image separate;
    EXPECT_TRUE(IsolateColor(image, kInk, 0x000000, separate, 2));
    EXPECT_EQ(separate, expected);
    EXPECT_EQ(image, original);

    EXPECT_TRUE(IsolateColor(image, kInk, 0x000000, image, 2));
    EXPECT_EQ(image, expected);

    Image none = Picture(3, 3, {});
    EXPECT_FALSE(IsolateColor(none, 0x000000, 0x123456, none, 0));
    EXPECT_EQ(none, Image(3, 3, 0x123456));
}

TEST(DiffBitmapsTest, PerChannelToleranceElseXor) {
    Image reference(3, 2, 0x203040);
    Image current = reference;
    EXPECT_EQ(DiffBitmaps(reference, current, 0, 0, 0), Image(3, 2, 0x000000));

    current.setPixel(1, 0, MakeColor(0x41, 0x30, 0x2A));  // red +1, blue +10
    reference.setPixel(2, 1, 0xFFFFFF);
    const Image diff = DiffBitmaps(reference, current, 1, 0, 0);
    EXPECT_EQ(diff.pixel(1, 0), MakeColor(0, 0, 0x20 ^ 0x2A));
    EXPECT_EQ(diff.pixel(2, 1), 0xFFFFFFu ^ 0x203040u);
    EXPECT_EQ(diff.pixel(0, 0), 0u);
}

TEST(DiffBitmapsTest, RowsPairFromTheBottomAndTheRestKeepsTheReference) {
    Image current(5, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            current.setPixel(
                x, y,
                MakeColor(static_cast<std::uint8_t>(10 * x), 7, static_cast<std::uint8_t>(10 * y)));
        }
    }
    // With an offset of (2, 2), reference row r counted from the bottom meets current row
    // r + 2 from the bottom: in a 3-row reference against 5 rows, the same row from the top.
    const Image shifted = CropBitmap(current, {2, 0, 4, 2});
    EXPECT_EQ(DiffBitmaps(shifted, current, 0, 2, 2), Image(3, 3, 0x000000));
    const Image bottomAligned = CropBitmap(current, {1, 1, 3, 3});
    EXPECT_EQ(DiffBitmaps(bottomAligned, current, 0, 1, 1), Image(3, 3, 0x000000));

    // A reference larger than the current picture compares its bottom-left part only.
    const Image large(6, 7, 0x0000FF);
    const Image small(4, 3, 0x0000FF);
    const Image diff = DiffBitmaps(large, small, 0, 0, 0);
    EXPECT_EQ(CountColorPixels(diff, 0x000000, 0), 12);
    EXPECT_EQ(CountColorPixels(diff, 0x000000, Rect{0, 4, 3, 6}, 0), 12);
    EXPECT_EQ(diff.pixel(4, 6), 0x0000FFu);
    EXPECT_EQ(diff.pixel(0, 3), 0x0000FFu);

    // Offsets that push the pairing up to or past the current picture's edge compare nothing;
    // one past the width while the rows still overlap once made the row length negative.
    EXPECT_EQ(DiffBitmaps(large, small, 0, 4, 0), large);
    EXPECT_EQ(DiffBitmaps(large, small, 0, 5, 0), large);
    EXPECT_EQ(DiffBitmaps(large, small, 0, 0, 3), large);
    EXPECT_EQ(DiffBitmaps(large, small, 0, 0, 4), large);
    EXPECT_EQ(DiffBitmaps(large, small, 0, 5, 4), large);
    EXPECT_EQ(DiffBitmaps(large, small, 0, 0, 9), large);
    EXPECT_EQ(DiffBitmaps(small, small, 0, -1, 0), small);
    EXPECT_EQ(DiffBitmaps(small, small, 0, 0, -1), small);
    EXPECT_EQ(DiffBitmaps(small, Image(), 0, 0, 0), small);
}

}  // namespace
}  // namespace tessaly
