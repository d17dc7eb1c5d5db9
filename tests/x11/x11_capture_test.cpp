#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

constexpr Color kWindowColour = MakeColor(0x33, 0x66, 0xCC);
constexpr unsigned long kWindowPixel = 0x3366CC;  // the same colour as the server stores it

// Whether every pixel of a rectangle of the picture (inclusive) has one colour.
bool AllOf(const Image& picture, const Rect& area, Color colour) {
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (picture.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

class X11CaptureTest : public X11DesktopTest,
                       public ::testing::WithParamInterface<X11Desktop::CaptureMethod> {
  protected:
    void SetUp() override {
        X11DesktopTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            capturer_ = X11Desktop::Connect(displayName().c_str(), GetParam());
            ASSERT_TRUE(capturer_);
        }
    }

    std::unique_ptr<X11Desktop> capturer_;
};

TEST_P(X11CaptureTest, WindowOfOneColourIsCapturedExactly) {
    const Window window =
        Open({.x = 300, .y = 200, .width = 170, .height = 90, .background = kWindowPixel}).id();
    const Rect clientArea = ClientRect(window);
    // One pixel of the frame on every side, so an offset by one shows.
    const Rect area{clientArea.left - 1, clientArea.top - 1, clientArea.right, clientArea.bottom};

    const std::optional<Image> picture = capturer_->CaptureScreen(area);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), (Size{172, 92}));
    EXPECT_TRUE(AllOf(*picture, {1, 1, 170, 90}, kWindowColour));
    for (const Point frame : {Point{0, 0}, Point{171, 91}, Point{0, 45}, Point{85, 91}}) {
        EXPECT_NE(picture->pixel(frame.x, frame.y), kWindowColour) << frame.x << "," << frame.y;
    }
    EXPECT_EQ(capturer_->CapturesThroughSharedMemory(),
              GetParam() == X11Desktop::CaptureMethod::SharedMemoryIfAvailable)
        << "Xvfb offers shared memory";
}

TEST_P(X11CaptureTest, PixelsOffTheScreenAreBlack) {
    // Menus and tooltips bypass the window manager and may reach past the screen's edges.
    Open({.x = -20,
          .y = -30,
          .width = 60,
          .height = 60,
          .background = kWindowPixel,
          .overrideRedirect = true});
    Open({.x = 1250,
          .y = 770,
          .width = 100,
          .height = 100,
          .background = kWindowPixel,
          .overrideRedirect = true});

    const std::optional<Image> topLeft = capturer_->CaptureScreen({-10, -10, 19, 19});
    ASSERT_TRUE(topLeft);
    ASSERT_EQ(topLeft->size(), (Size{30, 30}));
    EXPECT_TRUE(AllOf(*topLeft, {0, 0, 29, 9}, 0x000000));
    EXPECT_TRUE(AllOf(*topLeft, {0, 0, 9, 29}, 0x000000));
    EXPECT_TRUE(AllOf(*topLeft, {10, 10, 29, 29}, kWindowColour));

    const std::optional<Image> bottomRight = capturer_->CaptureScreen({1260, 780, 1299, 819});
    ASSERT_TRUE(bottomRight);
    EXPECT_TRUE(AllOf(*bottomRight, {0, 0, 19, 19}, kWindowColour));
    EXPECT_TRUE(AllOf(*bottomRight, {20, 0, 39, 39}, 0x000000));
    EXPECT_TRUE(AllOf(*bottomRight, {0, 20, 39, 39}, 0x000000));

    const std::optional<Image> offScreen = capturer_->CaptureScreen({2000, 100, 2009, 104});
    ASSERT_TRUE(offScreen);
    EXPECT_EQ(*offScreen, Image(10, 5, 0x000000));
    EXPECT_EQ(capturer_->CaptureScreen({10, 10, 9, 9}), Image()) << "an inverted area is empty";
}

INSTANTIATE_TEST_SUITE_P(Methods, X11CaptureTest,
                         ::testing::Values(X11Desktop::CaptureMethod::SharedMemoryIfAvailable,
                                           X11Desktop::CaptureMethod::PlainRequests));

}  // namespace
}  // namespace tessaly
