/*
 * Tests FrameCapture against a fake 1920 by 1080 desktop whose pixels encode their own
 * coordinates. Window frames are one pixel larger than the rectangle; areas of other windows are
 * cut from the last frame, while desktop areas are read live from the screen. Failed captures must
 * leave a defined frame and a diagnostic line. Refreshes keep the frame, capture a new one or fail
 * depending on what the desktop can report. CropBitmap and the outline helpers are tested on their
 * own images.
 */
#include "scrape/capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

// A screen whose every pixel tells its own position, so a wrong offset shows at once.
void PaintCoordinates(Image& screen) {
    // Red is the low byte of x, green the low byte of y, and blue packs x's high bits in its low
    // nibble and y's in its high nibble: (300, 260) gives 44, 4, 0x11. On this screen x >> 8 is at
    // most 7 and y >> 8 at most 4, so every pixel is unique.
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            screen.setPixel(x, y,
                            MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                      static_cast<std::uint8_t>(x >> 8 | (y >> 8) << 4)));
        }
    }
}

class CaptureTest : public ::testing::Test {
  protected:
    // desktop_ is declared before capture_, so it is built first and the capture can be given a
    // reference to it.
    CaptureTest() : desktop_(1920, 1080), capture_(desktop_) {
        PaintCoordinates(desktop_.screen());
    }

    FakeDesktop desktop_;
    FrameCapture capture_;
};

TEST_F(CaptureTest, FrameIsOnePixelLargerThanTheWindowRectangle) {
    // Right and bottom are inclusive: 900 - 100 + 1 = 801 columns and 650 - 50 + 1 = 601 rows.
    const WindowHandle window = desktop_.AddWindow({100, 50, 900, 650});
    ASSERT_TRUE(capture_.CaptureWindowFrame(window));
    EXPECT_EQ(GetBitmapSize(capture_.CurrentFrame()), (Size{801, 601}));
    EXPECT_EQ(capture_.CurrentFrame().pixel(0, 0), desktop_.screen().pixel(100, 50));
    EXPECT_EQ(capture_.CurrentFrame().pixel(800, 600), desktop_.screen().pixel(900, 650));
}

TEST_F(CaptureTest, AreasOfOtherWindowsComeFromTheLastFrame) {
    const WindowHandle window = desktop_.AddWindow({100, 50, 900, 650});
    ASSERT_TRUE(capture_.CaptureWindowFrame(window));
    desktop_.MoveWindow(window, {300, 300, 1100, 900});
    desktop_.screen().Fill(0x123456);
    const int capturesBefore = desktop_.captureCount();

    // The inclusive area {10, 20, 12, 21} is 3 by 2; its first pixel is the old frame's window
    // offset (100, 50) plus (10, 20), which is screen (110, 70), even though the window has moved
    // and the screen was refilled.
    const std::optional<Image> area = capture_.CaptureArea(window, {10, 20, 12, 21});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->size(), (Size{3, 2}));
    EXPECT_EQ(area->pixel(0, 0), MakeColor(110, 70, 0));
    EXPECT_EQ(desktop_.captureCount(), capturesBefore) << "an area must not read the screen";
}

TEST_F(CaptureTest, DesktopAreasAreLiveScreenCopies) {
    // Unlike a window area, this one is read from the screen, so making reads fail makes it fail
    // too.
    const std::optional<Image> area =
        capture_.CaptureArea(desktop_.GetDesktopWindow(), {5, 6, 9, 8});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->size(), (Size{5, 3}));
    EXPECT_EQ(area->pixel(4, 2), desktop_.screen().pixel(9, 8));
    desktop_.SetCaptureFails(true);
    EXPECT_FALSE(capture_.CaptureArea(desktop_.GetDesktopWindow(), {5, 6, 9, 8}));
}

TEST_F(CaptureTest, WindowDeviceContextUsesWindowCoordinates) {
    const WindowHandle window = desktop_.AddWindow({200, 100, 400, 300});
    // Coordinates are relative to the window, so (0, 0) is screen (200, 100); once the window is
    // destroyed, the area gives nothing.
    const std::optional<Image> area = capture_.CaptureFromWindowDC(window, {0, 0, 1, 1});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->pixel(0, 0), desktop_.screen().pixel(200, 100));
    desktop_.DestroyWindow(window);
    EXPECT_FALSE(capture_.CaptureFromWindowDC(window, {0, 0, 1, 1}));
}

// A failed capture is no longer silent: the diagnostic log says why the frame is black.
TEST_F(CaptureTest, FailedOrVanishedCapturesLeaveADefinedFrameAndARecord) {
    // Clearing first makes the two expected lines the only ones in the log.
    Diagnostics().Clear();
    const WindowHandle window = desktop_.AddWindow({0, 0, 10, 10});
    desktop_.SetCaptureFails(true);
    EXPECT_FALSE(capture_.CaptureWindowFrame(window));
    // An unreadable screen still gives a black frame of the rectangle's size, 11 by 11 for {0, 0,
    // 10, 10}; a destroyed window has no rectangle, and so an empty frame.
    EXPECT_EQ(capture_.CurrentFrame(), Image(11, 11, 0x000000));
    desktop_.DestroyWindow(window);
    EXPECT_FALSE(capture_.CaptureWindowFrame(window));
    EXPECT_TRUE(capture_.CurrentFrame().empty());

    const std::vector<std::string> lines = Diagnostics().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("screen not readable, black frame")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("no window rectangle")) << lines[1];
}

TEST_F(CaptureTest, WindowPartlyOffScreenCapturesBlackBeyondTheEdge) {
    // Frame row 5 is screen row 0, and column 25 is screen x 1925, past the last column 1919.
    const WindowHandle window = desktop_.AddWindow({1900, -5, 1930, 10});
    ASSERT_TRUE(capture_.CaptureWindowFrame(window));
    const Image& frame = capture_.CurrentFrame();
    EXPECT_EQ(frame.pixel(0, 0), 0x000000u);  // above the screen
    EXPECT_EQ(frame.pixel(0, 5), desktop_.screen().pixel(1900, 0));
    EXPECT_EQ(frame.pixel(25, 10), 0x000000u);  // right of the screen
}

TEST(CropBitmapTest, SinglePixelAndOutsideTheSource) {
    Image source(30, 30, 0x010203);
    source.setPixel(10, 20, 0xABCDEF);
    // Crop rectangles are inclusive: a zero-width, zero-height rectangle still gives one pixel.
    const Image one = CropBitmap(source, {10, 20, 10, 20});
    ASSERT_EQ(one.size(), (Size{1, 1}));
    EXPECT_EQ(one.pixel(0, 0), 0xABCDEFu);

    // {-2, 28, 1, 31} is 4 by 4; frame column 2 is source column 0 and frame row 2 is source row
    // 30, past the source's 30 rows, so that pixel is black.
    const Image overhang = CropBitmap(source, {-2, 28, 1, 31});
    ASSERT_EQ(overhang.size(), (Size{4, 4}));
    EXPECT_EQ(overhang.pixel(0, 0), 0u);
    EXPECT_EQ(overhang.pixel(2, 0), 0x010203u);
    EXPECT_EQ(overhang.pixel(2, 2), 0u);

    // A rectangle wholly outside the source gives a black image of the rectangle's size, while an
    // inverted one gives an empty image.
    EXPECT_TRUE(CropBitmap(source, {100, 100, 120, 120}) == Image(21, 21));
    EXPECT_TRUE(CropBitmap(source, {5, 5, 4, 4}).empty());
}

TEST(DrawOutlineTest, ColoursTheBorderAndLeavesTheInside) {
    Image image(10, 10, 0xFFFFFF);
    // The inclusive 3 by 3 square has 8 border pixels around the untouched centre (6, 6).
    DrawOutlineOnBitmap(image, {5, 5, 7, 7});
    int green = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            green += image.pixel(x, y) == kAreaPenColor;
        }
    }
    EXPECT_EQ(green, 8);
    EXPECT_EQ(image.pixel(6, 6), 0xFFFFFFu);
    EXPECT_EQ(image.pixel(5, 7), kAreaPenColor);

    Image clipped(4, 4, 0);
    // The rectangle is only two rows high, so both rows are border; only columns 0 to 3 fit in the
    // image, and row 0 stays untouched.
    DrawOutline(clipped, {-1, 1, 5, 2}, 0x0000FF);
    EXPECT_EQ(clipped.pixel(0, 1), 0x0000FFu);
    EXPECT_EQ(clipped.pixel(3, 2), 0x0000FFu);
    EXPECT_EQ(clipped.pixel(0, 0), 0u);
}

// A refresh keeps the frame while the desktop sees no change in the window's rectangle, and
// takes a new one, pixel for pixel what the screen shows, as soon as it may have changed.
TEST_F(CaptureTest, RefreshKeepsTheFrameOnlyWhileTheDesktopSeesNoChange) {
    const WindowHandle window = desktop_.AddWindow({100, 50, 300, 250});
    using Refresh = FrameCapture::Refresh;
    ASSERT_EQ(capture_.RefreshWindowFrame(window), Refresh::kCaptured);
    const std::uint64_t first = capture_.FrameNumber();
    const int captures = desktop_.captureCount();

    // The desktop reports no change, so no screen read is made and the frame number stays the
    // same.
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kKept);
    EXPECT_EQ(capture_.FrameNumber(), first);
    EXPECT_EQ(desktop_.captureCount(), captures);

    // Changing the pixel at the frame's inclusive corner counts as a change inside the window's
    // rectangle, and it appears at frame (200, 200).
    desktop_.screen().setPixel(300, 250, 0x00ABCDEF);  // the frame's inclusive corner
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kCaptured);
    EXPECT_NE(capture_.FrameNumber(), first);
    EXPECT_EQ(capture_.CurrentFrame().pixel(200, 200), 0x00ABCDEFu);

    // A frame taken without a mark says nothing about the next one.
    ASSERT_TRUE(capture_.CaptureWindowFrame(window));
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kCaptured);
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kKept);

    // Moving the window by 10 pixels changes its rectangle, so the next refresh captures again.
    desktop_.MoveWindow(window, {110, 50, 310, 250});
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kCaptured);
    EXPECT_EQ(capture_.CurrentFrame().pixel(0, 0), desktop_.screen().pixel(110, 50));
}

TEST_F(CaptureTest, AFailedCaptureIsNeverKept) {
    const WindowHandle window = desktop_.AddWindow({100, 50, 300, 250});
    desktop_.SetCaptureFails(true);
    using Refresh = FrameCapture::Refresh;
    // A failed refresh is not remembered as a frame: each call reads the screen again, hence two
    // reads, and the frame stays black.
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kFailed);
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kFailed);
    EXPECT_EQ(desktop_.captureCount(), 2);
    EXPECT_EQ(capture_.CurrentFrame().pixel(0, 0), 0u);
    desktop_.SetCaptureFails(false);
    EXPECT_EQ(capture_.RefreshWindowFrame(window), Refresh::kCaptured);
    EXPECT_EQ(capture_.CurrentFrame().pixel(0, 0), desktop_.screen().pixel(100, 50));
}

// There the capture itself tells: a frame with the pixels of the one before keeps its number.
TEST_F(CaptureTest, WhereTheDesktopCannotTellEveryRefreshCapturesAndComparesThePixels) {
    // A window whose content keeps no revision covers the frame.
    class Unrevised : public FakeWindowContent {
      public:
        // Content without a revision gives the desktop nothing to compare, so every refresh reads
        // the screen (three reads below), and the frame number moves only when the pixels differ.
        void Paint(Image& window) const override { window.Fill(colour); }
        Color colour = 0x404040;
    };
    const WindowHandle window = desktop_.AddWindow({100, 50, 300, 250});
    const auto content = std::make_shared<Unrevised>();
    desktop_.SetContent(window, content);
    ASSERT_EQ(capture_.RefreshWindowFrame(window), FrameCapture::Refresh::kCaptured);
    const std::uint64_t first = capture_.FrameNumber();
    EXPECT_EQ(capture_.RefreshWindowFrame(window), FrameCapture::Refresh::kCaptured);
    EXPECT_EQ(capture_.FrameNumber(), first);
    content->colour = 0x404041;
    EXPECT_EQ(capture_.RefreshWindowFrame(window), FrameCapture::Refresh::kCaptured);
    EXPECT_NE(capture_.FrameNumber(), first);
    EXPECT_EQ(capture_.CurrentFrame().pixel(5, 5), 0x404041u);
    EXPECT_EQ(desktop_.captureCount(), 3);

    // The full reader's capture compares nothing and always counts a new frame.
    const std::uint64_t refreshed = capture_.FrameNumber();
    // CaptureWindowFrame counts a new frame even when the pixels are unchanged.
    ASSERT_TRUE(capture_.CaptureWindowFrame(window));
    EXPECT_NE(capture_.FrameNumber(), refreshed);
}

}  // namespace
}  // namespace tessaly
