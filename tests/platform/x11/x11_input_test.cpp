#include <X11/keysym.h>

#include <array>

#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

using namespace mouse_flags;

// The mouse layer's normalisation of a screen point.
MouseInput MoveTo(Point p, Size screen) {
    return {static_cast<int>(65535.0 / (screen.width - 1) * p.x),
            static_cast<int>(65535.0 / (screen.height - 1) * p.y), kMove | kAbsolute};
}

// Sets the server's pointer mapping for the test and puts the usual one back afterwards.
class PointerMappingScope {
  public:
    PointerMappingScope(Display* display, bool swapped) : display_(display) {
        count_ = XGetPointerMapping(display, original_.data(), static_cast<int>(original_.size()));
        std::array<unsigned char, 256> map = original_;
        map[0] = swapped ? 3 : 1;
        map[2] = swapped ? 1 : 3;
        XSetPointerMapping(display, map.data(), count_);
        XSync(display, False);
    }
    ~PointerMappingScope() {
        XSetPointerMapping(display_, original_.data(), count_);
        XSync(display_, False);
    }
    PointerMappingScope(const PointerMappingScope&) = delete;
    PointerMappingScope& operator=(const PointerMappingScope&) = delete;

  private:
    Display* display_;
    std::array<unsigned char, 256> original_{};
    int count_ = 0;
};

// The server queues synthesized input and handles it between requests, as Windows does with
// SendInput, so the tests wait for its effects.
using X11InputTest = X11DesktopTest;

TEST_F(X11InputTest, AbsoluteMovesPutTheCursorOnTheAimedPixel) {
    const Size screen = desktop().PrimaryScreenSize();
    ASSERT_EQ(screen, (Size{1280, 800}));
    for (const Point p : {Point{0, 0}, Point{1279, 799}, Point{640, 400}, Point{123, 457}}) {
        EXPECT_EQ(desktop().SendMouseInput(MoveTo(p, screen)), 1);
        EXPECT_TRUE(WaitUntil([&] { return desktop().GetCursorPos() == p; }))
            << p.x << "," << p.y << " but at " << desktop().GetCursorPos().x << ","
            << desktop().GetCursorPos().y;
    }
}

TEST_F(X11InputTest, ButtonPressesAndReleasesReachTheWindowUnderTheCursor) {
    TestWindow& window = Open({.x = 200, .y = 200, .width = 200, .height = 150});
    const Rect clientArea = ClientRect(window.id());
    const Point target{clientArea.left + 37, clientArea.top + 21};
    ASSERT_EQ(desktop().SendMouseInput(MoveTo(target, desktop().PrimaryScreenSize())), 1);

    const struct {
        std::uint32_t down;
        std::uint32_t up;
        int virtualKey;
        unsigned int xButton;
    } buttons[] = {{kLeftDown, kLeftUp, virtual_keys::kLeftButton, Button1},
                   {kRightDown, kRightUp, virtual_keys::kRightButton, Button3},
                   {kMiddleDown, kMiddleUp, 0x04, Button2}};
    std::size_t presses = 0;
    for (const auto& button : buttons) {
        ASSERT_EQ(desktop().SendMouseInput({0, 0, button.down}), 1);
        EXPECT_TRUE(WaitUntil([&] { return desktop().IsKeyDown(button.virtualKey); }))
            << button.xButton;
        ASSERT_EQ(desktop().SendMouseInput({0, 0, button.up}), 1);
        EXPECT_TRUE(WaitUntil([&] { return !desktop().IsKeyDown(button.virtualKey); }))
            << button.xButton;
        ++presses;

        ASSERT_TRUE(WaitUntil([&] { return window.Events(ButtonRelease).size() == presses; }));
        const XEvent press = window.Events(ButtonPress).back();
        EXPECT_EQ(press.xbutton.button, button.xButton);
        EXPECT_EQ(press.xbutton.x, 37);
        EXPECT_EQ(press.xbutton.y, 21);
        EXPECT_EQ(window.Events(ButtonRelease).back().xbutton.button, button.xButton);
    }
}

TEST_F(X11InputTest, SwappedPointerMappingIsReportedAndActsOnThePhysicalButtons) {
    TestWindow& window = Open({.x = 200, .y = 200});
    const Rect clientArea = ClientRect(window.id());
    ASSERT_EQ(desktop().SendMouseInput(MoveTo({clientArea.left + 10, clientArea.top + 10},
                                              desktop().PrimaryScreenSize())),
              1);
    EXPECT_FALSE(desktop().MouseButtonsSwapped());
    const PointerMappingScope leftHanded(client(), true);
    EXPECT_TRUE(desktop().MouseButtonsSwapped());

    // What the mouse layer sends for a primary click with swapped buttons: the right one.
    ASSERT_EQ(desktop().SendMouseInput({0, 0, kRightDown}), 1);
    EXPECT_TRUE(WaitUntil([&] { return desktop().IsKeyDown(virtual_keys::kRightButton); }));
    EXPECT_FALSE(desktop().IsKeyDown(virtual_keys::kLeftButton));
    ASSERT_EQ(desktop().SendMouseInput({0, 0, kRightUp}), 1);
    ASSERT_TRUE(WaitUntil([&] { return window.Events(ButtonRelease).size() == 1; }));
    EXPECT_EQ(window.Events(ButtonPress).at(0).xbutton.button, Button1)
        << "the application sees its primary button";
}

TEST_F(X11InputTest, ControlZeroReachesTheActiveWindow) {
    TestWindow& window = Open({.title = "Browser"});
    ASSERT_TRUE(desktop().SetForegroundWindow(window.id()));

    const KeyInput keys[] = {{virtual_keys::kControl, false},
                             {virtual_keys::kDigit0, false},
                             {virtual_keys::kDigit0, true},
                             {virtual_keys::kControl, true}};
    for (const KeyInput& key : keys) {
        EXPECT_EQ(desktop().SendKeyInput(key), 1);
        if (key.virtualKey == virtual_keys::kControl) {
            EXPECT_TRUE(WaitUntil(
                [&] { return desktop().IsKeyDown(virtual_keys::kControl) == !key.keyUp; }));
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return window.Events(KeyRelease).size() == 2; }));
    const std::vector<XEvent> presses = window.Events(KeyPress);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(XLookupKeysym(const_cast<XKeyEvent*>(&presses[0].xkey), 0), XK_Control_L);
    EXPECT_EQ(XLookupKeysym(const_cast<XKeyEvent*>(&presses[1].xkey), 0), XK_0);
    EXPECT_NE(presses[1].xkey.state & ControlMask, 0u) << "0 is pressed with Control held";
    EXPECT_EQ(desktop().SendKeyInput({0x07, false}), 0) << "a key without a keysym is refused";
}

TEST_F(X11InputTest, TickCountFollowsRealSleeps) {
    const std::uint32_t before = desktop().TickCount();
    desktop().Sleep(30);
    EXPECT_GE(static_cast<std::uint32_t>(desktop().TickCount() - before), 30u);
}

}  // namespace
}  // namespace tessaly
