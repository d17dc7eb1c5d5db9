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

// The route of a rootless X server (Xwayland), taken on Xvfb by asking for it: the screen
// composed from the windows' own contents, the front window over the one behind it, nothing
// (black) where no X client window is - frames included, which the window manager draws.
class X11WindowCaptureTest : public X11DesktopTest,
                             public ::testing::WithParamInterface<X11Desktop::CaptureMethod> {};

TEST_P(X11WindowCaptureTest, ScreenIsComposedFromTheWindowsInStackingOrder) {
    constexpr Color kFrontColour = MakeColor(0xCC, 0x33, 0x11);
    const Window back =
        Open({.x = 200, .y = 200, .width = 200, .height = 120, .background = kWindowPixel}).id();
    TestWindow& frontWindow =
        Open({.x = 320, .y = 260, .width = 150, .height = 100, .background = 0xCC3311});
    frontWindow.Raise();
    const Rect backArea = ClientRect(back);
    const Rect frontArea = ClientRect(frontWindow.id());
    ASSERT_LT(frontArea.left, backArea.right);
    ASSERT_LT(frontArea.top, backArea.bottom);

    std::unique_ptr<X11Desktop> capturer = X11Desktop::Connect(
        displayName().c_str(), GetParam(), X11Desktop::ScreenSource::EachWindow);
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(capturer->CapturesFromWindows());
    // From 10 pixels left of and above the back window to 10 past the front one.
    const Rect area{backArea.left - 10, backArea.top - 10, frontArea.right + 9,
                    frontArea.bottom + 9};
    std::optional<Image> picture;
    // The raise reaches the stacking order asynchronously.
    ASSERT_TRUE(WaitUntil([&] {
        picture = capturer->CaptureScreen(area);
        return picture &&
               picture->pixel(frontArea.left - area.left, frontArea.top - area.top) == kFrontColour;
    }));
    ASSERT_EQ(picture->size(), (Size{area.Width(), area.Height()}));
    const auto local = [&](const Rect& screen) {  // right and bottom exclusive to inclusive
        return Rect{screen.left - area.left, screen.top - area.top, screen.right - 1 - area.left,
                    screen.bottom - 1 - area.top};
    };
    EXPECT_TRUE(AllOf(*picture, local(frontArea), kFrontColour)) << "the front window whole";
    EXPECT_TRUE(AllOf(*picture,
                      local({backArea.left, backArea.top, frontArea.left - 1, backArea.bottom}),
                      kWindowColour))
        << "the back window left of the front one's frame";
    EXPECT_TRUE(AllOf(*picture, {0, 0, area.Width() - 1, 4}, 0x000000))
        << "above the back window and its frame's title: no X client there";
    EXPECT_EQ(picture->pixel(area.Width() - 1, 0), 0x000000);
}

INSTANTIATE_TEST_SUITE_P(Methods, X11WindowCaptureTest,
                         ::testing::Values(X11Desktop::CaptureMethod::SharedMemoryIfAvailable,
                                           X11Desktop::CaptureMethod::PlainRequests));

}  // namespace
}  // namespace tessaly
