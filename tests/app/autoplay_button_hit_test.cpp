#include <gtest/gtest.h>

#include <optional>

#include "app/cycle_adapters.h"
#include "app/fake_front_end.h"
#include "platform/fake/fake_desktop.h"

namespace tessaly {
namespace {

// The main window at (100, 50) with a 4-pixel frame and a 26-pixel caption; its AutoPlay button
// is no window of its own, as with GTK.
class MainWindowAt : public MainWindowHost {
  public:
    explicit MainWindowAt(FakeDesktop& desktop) : desktop_(desktop) {
        window = desktop_.AddWindow({100, 50, 335, 430});
    }
    void SetWindowIcons() override {}
    void AttachDisplay() override {}
    void LoadOptionIcons() override {}
    void RegisterMainWindow() override {}
    Size ClientSize() const override { return {227, 350}; }
    int DensitySum() const override { return 192; }
    Size SkinBitmapSize() const override { return {227, 328}; }
    WindowHandle MainWindow() const override { return named ? window : kNoWindow; }
    std::optional<Point> ClientOriginOnScreen() const override {
        if (!desktop_.IsWindowVisible(window) || desktop_.IsMinimized(window)) {
            return std::nullopt;
        }
        return Point{104, 76};
    }

    WindowHandle window = kNoWindow;
    bool named = true;

  private:
    FakeDesktop& desktop_;
};

class AutoPlayButtonHitTest : public ::testing::Test {
  protected:
    AutoPlayButtonHitTest() { placement_.controls[ControlId::AutoPlay] = {122, 234, 90, 28}; }
    bool On(Point p) const {
        return PointOnControl(desktop_, main_, placement_, ControlId::AutoPlay, p);
    }

    FakeDesktop desktop_;
    MainWindowAt main_{desktop_};
    FakeFrontEnd placement_;
};

TEST_F(AutoPlayButtonHitTest, TheButtonsBoundsOnTheScreenDecide) {
    // The button covers screen x 226..315, y 310..337.
    const struct {
        const char* name;
        Point cursor;
        bool on;
    } cases[] = {
        {"top-left pixel", {226, 310}, true}, {"bottom-right pixel", {315, 337}, true},
        {"left of it", {225, 320}, false},    {"right edge is exclusive", {316, 320}, false},
        {"below it", {250, 338}, false},      {"the client area's origin", {104, 76}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(On(c.cursor), c.on);
    }
}

TEST_F(AutoPlayButtonHitTest, ACoveredHiddenOrMovedButtonIsNotUnderTheCursor) {
    const Point centre{270, 324};
    ASSERT_TRUE(On(centre));

    // A window over the button (the game kept in front) takes the hold for itself.
    const WindowHandle browser = desktop_.AddWindow({200, 300, 900, 900});
    EXPECT_FALSE(On(centre));
    main_.named = false;
    EXPECT_TRUE(On(centre)) << "without the window's name, geometry alone decides";
    main_.named = true;
    desktop_.DestroyWindow(browser);

    // A button that is a child window of the main window (Win32) still counts.
    desktop_.AddChildWindow(main_.window, {.title = "AutoPlay",
                                           .className = "Button",
                                           .insetLeft = 126,
                                           .insetTop = 260,
                                           .insetRight = 19,
                                           .insetBottom = 92});
    EXPECT_TRUE(On(centre));

    // Collapsed: the button moved up with the panel.
    placement_.controls[ControlId::AutoPlay].y -= 232;
    EXPECT_FALSE(On(centre));
    placement_.controls[ControlId::AutoPlay].y += 232;

    desktop_.SetMinimized(main_.window, true);
    EXPECT_FALSE(On(centre));
}

}  // namespace
}  // namespace tessaly
