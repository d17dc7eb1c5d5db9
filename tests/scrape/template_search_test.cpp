#include "scrape/template_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "random_image.h"

namespace tessaly {
namespace {

constexpr Point kUntouched{-7, -7};

void Paste(Image& image, const Image& templ, int left, int top) {
    for (int y = 0; y < templ.height(); ++y) {
        for (int x = 0; x < templ.width(); ++x) {
            image.setPixel(left + x, top + y, templ.pixel(x, y));
        }
    }
}

// Pastes the template with `count` distinct pixels made to disagree (blue moved by 128, beyond
// any tolerance the tests use with it).
void PasteWithDisagreements(Image& image, const Image& templ, int left, int top, int count,
                            std::mt19937& rng) {
    Paste(image, templ, left, top);
    std::vector<int> pixels(static_cast<std::size_t>(templ.width() * templ.height()));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<int>(i);
    }
    std::shuffle(pixels.begin(), pixels.end(), rng);
    for (int i = 0; i < count; ++i) {
        const int x = left + pixels[i] % templ.width();
        const int y = top + pixels[i] / templ.width();
        image.row(y)[Image::kBytesPerPixel * x] ^= 0x80;
    }
}

// The plain scan the searches must agree with: every placement in order, every pixel counted.
std::optional<Point> ReferenceSearch(const Image& image, const Image& templ, int allowance,
                                     int tolerance) {
    if (templ.empty() || templ.width() > image.width() || templ.height() > image.height()) {
        return std::nullopt;
    }
    for (int cy = 0; cy + templ.height() <= image.height(); ++cy) {
        for (int cx = 0; cx + templ.width() <= image.width(); ++cx) {
            int disagreeing = 0;
            for (int ty = 0; ty < templ.height(); ++ty) {
                for (int tx = 0; tx < templ.width(); ++tx) {
                    const std::uint8_t* bgr =
                        image.row(cy + ty) + Image::kBytesPerPixel * (cx + tx);
                    disagreeing += !ChannelsMatch(bgr, templ.pixel(tx, ty), tolerance);
                }
            }
            if (disagreeing <= allowance) {
                return Point{cx + templ.width() / 2, cy + templ.height() / 2};
            }
        }
    }
    return std::nullopt;
}

int SinglePrecisionAllowance(int percent, const Image& templ) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f *
                            static_cast<float>(templ.width() * templ.height()));
}

std::optional<Point> Loose(const Image& image, const Image& templ, int percent, int tolerance) {
    Point found = kUntouched;
    if (MatchTemplateLoose(image, templ, found, percent, ColorTolerance{tolerance})) {
        return found;
    }
    EXPECT_EQ(found, kUntouched) << "the out point is written only on success";
    return std::nullopt;
}

std::optional<Point> Exact(const Image& image, const Image& templ, int tolerance) {
    Point found = kUntouched;
    if (MatchTemplate(image, templ, found, ColorTolerance{tolerance})) {
        return found;
    }
    EXPECT_EQ(found, kUntouched) << "the out point is written only on success";
    return std::nullopt;
}

TEST(MatchTemplateTest, TemplateOfTheImageSizeHasOnePlacement) {
    std::mt19937 rng(1);
    const Image image = RandomImage(7, 5, rng);
    EXPECT_EQ(Exact(image, image, 0), (Point{3, 2}));

    Image changed = image;
    changed.setPixel(6, 4, image.pixel(6, 4) ^ 0x80);
    EXPECT_EQ(Exact(image, changed, 0), std::nullopt);
    EXPECT_EQ(Exact(image, RandomImage(8, 5, rng), 255), std::nullopt) << "wider than the image";
    EXPECT_EQ(Exact(image, RandomImage(7, 6, rng), 255), std::nullopt) << "taller than the image";
    EXPECT_EQ(Exact(image, Image(), 255), std::nullopt) << "empty template";
    EXPECT_EQ(Loose(image, Image(), 100, 255), std::nullopt) << "empty template";
}

TEST(MatchTemplateTest, TopMostOccurrenceWinsThenLeftMost) {
    struct Case {
        std::string name;
        std::vector<Point> corners;
        Point expectedCentre;
    };
    const std::vector<Case> cases = {
        {"higher top edge wins though further right", {{2, 12}, {30, 10}}, {32, 12}},
        {"equal top edges: left wins", {{20, 10}, {5, 10}}, {7, 12}},
        {"last placement of the image", {{35, 26}}, {37, 28}},
    };
    std::mt19937 rng(2);
    const Image templ = RandomImage(5, 4, rng);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(40, 30, 0x000000);
        for (const Point& corner : c.corners) {
            Paste(image, templ, corner.x, corner.y);
        }
        EXPECT_EQ(Exact(image, templ, 0), c.expectedCentre);
        EXPECT_EQ(Loose(image, templ, 10, 0), c.expectedCentre);
    }
}

TEST(MatchTemplateTest, OneChannelOffByOne) {
    std::mt19937 rng(3);
    const Image templ = RandomImage(10, 10, rng);
    Image image = RandomImage(60, 40, rng);
    Paste(image, templ, 33, 21);
    std::uint8_t& green = image.row(25)[Image::kBytesPerPixel * 37 + 1];
    green = static_cast<std::uint8_t>(green == 255 ? 254 : green + 1);
    const Point centre{38, 26};

    EXPECT_EQ(Exact(image, templ, 0), std::nullopt);
    EXPECT_EQ(Loose(image, templ, 0, 0), std::nullopt) << "percent 0 is the exact rule";
    EXPECT_EQ(Loose(image, templ, 1, 0), centre) << "1 % of 100 pixels allows one";
    EXPECT_EQ(Exact(image, templ, 1), centre);
}

TEST(MatchTemplateTest, AllowanceIsWorkedOutInSinglePrecision) {
    struct Case {
        int width;
        int height;
        int percent;
        int allowed;  // disagreeing pixels that still match; one more does not
    };
    // 21 % of 300 is 63 exactly, but 62.99999 in single precision.
    const Case cases[] = {{43, 12, 10, 51}, {20, 15, 21, 62}, {9, 9, 20, 16}};
    std::mt19937 rng(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Image templ = RandomImage(c.width, c.height, rng);
        Image image = RandomImage(c.width + 20, c.height + 20, rng);
        PasteWithDisagreements(image, templ, 4, 9, c.allowed, rng);
        const Point centre{4 + c.width / 2, 9 + c.height / 2};
        EXPECT_EQ(Loose(image, templ, c.percent, 10), centre);
        PasteWithDisagreements(image, templ, 4, 9, c.allowed + 1, rng);
        EXPECT_EQ(Loose(image, templ, c.percent, 10), std::nullopt);
    }
}

// A picture whose colours repeat and vary a little, so partial matches near every allowance
// are common, with copies of the template planted in it.
struct RandomCase {
    Image image;
    Image templ;
    int percent;
    int tolerance;
};

RandomCase MakeRandomCase(std::mt19937& rng) {
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const int width = pick(1, 48);
    const int height = pick(1, 24);
    int templWidth = pick(1, width);
    int templHeight = pick(1, height);
    switch (pick(0, 7)) {
        case 0:
            templWidth = width;
            break;
        case 1:
            templWidth = templHeight = 1;
            break;
        case 2:
            templWidth = width + pick(0, 1);  // sometimes wider than the image
            break;
        default:
            break;
    }
    std::vector<Color> palette(static_cast<std::size_t>(pick(1, 4)));
    for (Color& c : palette) {
        c = static_cast<Color>(pick(0, 0xFFFFFF));
    }
    const int jitter = std::vector<int>{0, 2, 12}[static_cast<std::size_t>(pick(0, 2))];
    auto paint = [&](Image& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color c = palette[static_cast<std::size_t>(pick(0, 99)) % palette.size()];
                auto channel = [&](std::uint8_t v) {
                    return static_cast<std::uint8_t>(std::clamp(v + pick(-jitter, jitter), 0, 255));
                };
                picture.setPixel(
                    x, y, MakeColor(channel(RedOf(c)), channel(GreenOf(c)), channel(BlueOf(c))));
            }
        }
    };
    RandomCase c{Image(width, height), Image(templWidth, templHeight), 0, 0};
    paint(c.image);
    paint(c.templ);
    if (templWidth <= width) {
        for (int copies = pick(0, 2); copies > 0; --copies) {
            const int area = templWidth * templHeight;
            PasteWithDisagreements(c.image, c.templ, pick(0, width - templWidth),
                                   pick(0, height - templHeight), pick(0, std::max(area / 4, 1)),
                                   rng);
        }
    }
    const int percents[] = {0, 1, 5, 10, 20, 35, 50, 100, -5, 150};
    const int tolerances[] = {0, 1, 4, 10, 25, 60, 255, -1, 300};
    c.percent = percents[pick(0, 9)];
    c.tolerance = tolerances[pick(0, 8)];
    return c;
}

TEST(MatchTemplateTest, AgreesWithThePlainScanOnRandomCases) {
    std::mt19937 rng(20240611);
    int found = 0;
    int notFound = 0;
    for (int i = 0; i < 3000; ++i) {
        const RandomCase c = MakeRandomCase(rng);
        SCOPED_TRACE("case " + std::to_string(i) + ": " + std::to_string(c.templ.width()) + "x" +
                     std::to_string(c.templ.height()) + " in " + std::to_string(c.image.width()) +
                     "x" + std::to_string(c.image.height()) + ", percent " +
                     std::to_string(c.percent) + ", tolerance " + std::to_string(c.tolerance));
        const std::optional<Point> expected = ReferenceSearch(
            c.image, c.templ, SinglePrecisionAllowance(c.percent, c.templ), c.tolerance);
        ASSERT_EQ(Loose(c.image, c.templ, c.percent, c.tolerance), expected);
        ASSERT_EQ(Exact(c.image, c.templ, c.tolerance),
                  ReferenceSearch(c.image, c.templ, 0, c.tolerance));
        (expected ? found : notFound) += 1;
    }
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(found, 600);
    EXPECT_GT(notFound, 600);
}

// Templates with rows longer than 255 pixels or more than 65535 pixels in all, with one
// disagreement too many and then just within the allowance.
TEST(MatchTemplateTest, AgreesWithThePlainScanOnLargeTemplates) {
    const Size sizes[] = {{300, 3}, {256, 200}, {255, 257}, {257, 256}};
    std::mt19937 rng(6);
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const Image templ = RandomImage(size.width, size.height, rng);
        Image image = RandomImage(size.width + 40, size.height + 3, rng);
        const int allowance = SinglePrecisionAllowance(2, templ);
        PasteWithDisagreements(image, templ, 31, 2, allowance + 1, rng);
        ASSERT_EQ(ReferenceSearch(image, templ, allowance, 20), std::nullopt);
        EXPECT_EQ(Loose(image, templ, 2, 20), std::nullopt);

        PasteWithDisagreements(image, templ, 31, 2, allowance, rng);
        const Point centre{31 + size.width / 2, 2 + size.height / 2};
        ASSERT_EQ(ReferenceSearch(image, templ, allowance, 20), centre);
        EXPECT_EQ(Loose(image, templ, 2, 20), centre);
    }
}

class FindTemplateInAreaTest : public ::testing::Test {
  protected:
    static constexpr int kTemplateId = 172;

    FindTemplateInAreaTest() : rng_(7), desktop_(1280, 800), capture_(desktop_) {
        desktop_.screen() = RandomImage(1280, 800, rng_);
        window_ = desktop_.AddWindow(Rect{50, 60, 850, 660});
        resources_.Add(kTemplateId, RandomImage(39, 15, rng_));
    }

    bool Find(const Rect& area, Point& found) {
        return FindTemplateInArea(capture_, window_, resources_, kTemplateId, found, area, 10,
                                  ColorTolerance{25});
    }

    std::mt19937 rng_;
    FakeDesktop desktop_;
    FrameCapture capture_;
    ResourceRegistry resources_;
    WindowHandle window_ = 0;
};

TEST_F(FindTemplateInAreaTest, ResultIsInWindowCoordinatesAndComesFromTheFrame) {
    // Window point (400, 240) is corner (100, 40) of the area that starts at (300, 200).
    Paste(desktop_.screen(), resources_.Find(kTemplateId), 50 + 400, 60 + 240);
    ASSERT_TRUE(capture_.CaptureWindowFrame(window_));
    desktop_.screen().Fill(0x000000);
    const int capturesBefore = desktop_.captureCount();

    Point found = kUntouched;
    ASSERT_TRUE(Find({300, 200, 520, 300}, found));
    EXPECT_EQ(found, (Point{419, 247}));
    EXPECT_EQ(desktop_.captureCount(), capturesBefore) << "the area must not read the screen";

    found = kUntouched;
    EXPECT_FALSE(Find({400, 240, 437, 254}, found)) << "area one pixel narrower than the template";
    EXPECT_FALSE(Find({400, 240, 438, 253}, found)) << "area one pixel lower than the template";
    EXPECT_EQ(found, kUntouched);
    EXPECT_TRUE(Find({400, 240, 438, 254}, found));
    EXPECT_EQ(found, (Point{419, 247}));
}

TEST_F(FindTemplateInAreaTest, MissingResourceFindsNothing) {
    ASSERT_TRUE(capture_.CaptureWindowFrame(window_));
    Point found = kUntouched;
    EXPECT_FALSE(FindTemplateInArea(capture_, window_, resources_, 999, found, {0, 0, 799, 599},
                                    100, ColorTolerance{255}));
    EXPECT_FALSE(
        MatchTemplate(capture_.CurrentFrame(), resources_, 999, found, ColorTolerance{255}));
    EXPECT_EQ(found, kUntouched);
    EXPECT_TRUE(LoadTemplateBitmap(resources_, 999).empty());
}

TEST_F(FindTemplateInAreaTest, TemplateByIdComesFromTheRegistry) {
    const Image& templ = LoadTemplateBitmap(resources_, kTemplateId);
    EXPECT_EQ(&templ, &resources_.Find(kTemplateId));
    Image image = RandomImage(100, 50, rng_);
    Paste(image, templ, 61, 35);
    Point found = kUntouched;
    ASSERT_TRUE(MatchTemplate(image, resources_, kTemplateId, found, ColorTolerance{0}));
    EXPECT_EQ(found, (Point{80, 42}));
}

}  // namespace
}  // namespace tessaly
