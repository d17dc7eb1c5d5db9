#include <gtest/gtest.h>

#include "platform/win32/win32_desktop.h"
#include "test_windows.h"

namespace tessaly {
namespace {

Color ToColor(COLORREF c) {
    return MakeColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// What a borderless test window shows: four quadrants, split at half its size.
Image ExpectedPicture(const TestWindow& window) {
    const Rect& r = window.options().rect;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    Image picture(width, height);
    const int midX = width / 2;
    const int midY = height / 2;
    picture.FillRect({0, 0, midX - 1, midY - 1}, ToColor(window.options().quadrants[0]));
    picture.FillRect({midX, 0, width - 1, midY - 1}, ToColor(window.options().quadrants[1]));
    picture.FillRect({0, midY, midX - 1, height - 1}, ToColor(window.options().quadrants[2]));
    picture.FillRect({midX, midY, width - 1, height - 1}, ToColor(window.options().quadrants[3]));
    return picture;
}

// A topmost borderless window, shown and painted before the test reads the screen.
TestWindowOptions PaintedWindow(const Rect& rect) {
    return {.className = L"TessalyPainted",
            .title = L"painted",
            .rect = rect,
            .style = WS_POPUP,
            .extendedStyle = WS_EX_TOPMOST};
}

bool ScreenShows(Win32Desktop& desktop, Point at, COLORREF colour) {
    const std::optional<Image> pixel = desktop.CaptureScreen({at.x, at.y, at.x, at.y});
    return pixel && pixel->pixel(0, 0) == ToColor(colour);
}

TEST(Win32CaptureTest, AWindowsPixelsAreCopiedExactly) {
    Win32Desktop desktop;
    TestWindow window(PaintedWindow({150, 120, 351, 273}));
    // The last quadrant is painted last: once it shows, the window is on the screen.
    ASSERT_TRUE(PumpUntil([&] {
        return ScreenShows(desktop, {340, 260}, window.options().quadrants[3]);
    }));

    const std::optional<Image> whole = desktop.CaptureScreen({150, 120, 350, 272});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(*whole, ExpectedPicture(window));

    // One pixel on each side of the vertical split.
    const std::optional<Image> seam = desktop.CaptureScreen({249, 130, 250, 130});
    ASSERT_TRUE(seam.has_value());
    ASSERT_EQ(seam->size(), (Size{2, 1}));
    EXPECT_EQ(seam->pixel(0, 0), ToColor(window.options().quadrants[0]));
    EXPECT_EQ(seam->pixel(1, 0), ToColor(window.options().quadrants[1]));
}

TEST(Win32CaptureTest, TheAreaOffTheScreenIsBlack) {
    Win32Desktop desktop;
    // All monitors together; the window sits in the top-left corner of that.
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    TestWindow window(PaintedWindow({left, top, left + 40, top + 30}));
    ASSERT_TRUE(PumpUntil([&] {
        return ScreenShows(desktop, {left + 39, top + 29}, window.options().quadrants[3]);
    }));

    // Ten columns and rows above and left of the corner, then the window's corner.
    const std::optional<Image> corner =
        desktop.CaptureScreen({left - 10, top - 10, left + 9, top + 9});
    ASSERT_TRUE(corner.has_value());
    ASSERT_EQ(corner->size(), (Size{20, 20}));
    Image expected(20, 20);
    expected.FillRect({10, 10, 19, 19}, ToColor(window.options().quadrants[0]));
    EXPECT_EQ(*corner, expected);

    const std::optional<Image> beyond =
        desktop.CaptureScreen({right + 5, top, right + 14, top + 4});
    ASSERT_TRUE(beyond.has_value());
    EXPECT_EQ(*beyond, Image(10, 5));
}

}  // namespace
}  // namespace tessaly
