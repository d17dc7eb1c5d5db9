// The main window as a user gets it: sizes and button places, expanded, collapsed and at the
// desktop's scale factor, with the text slots inside the client area.

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/program_start.h"
#include "app/startup.h"
#include "platform/x11/x11_desktop.h"
#include "ui/wx/c_corvane_dlg.h"
#include "ui_test_support.h"

namespace tessaly {
namespace {

using test::PumpUntil;

class MainWindow : public testing::Test {
  protected:
    void SetUp() override {
        desktop_ = X11Desktop::Connect();
        ASSERT_NE(desktop_, nullptr) << "no X display";
        const std::string executable = (folder_.path() / "tessaly").string();
        program_.emplace(FindProgramPlaces(executable, kNativePlaceRules, ThisSystem()));
        window_ = new CCorvaneDlg({.desktop = *desktop_, .program = *program_});
        window_->Show();
        window_->Start();
        // A minimize or move asked for before the window manager has mapped the window is lost,
        // so every test starts from a window the manager shows.
        ASSERT_TRUE(PumpUntil([this] {
            return desktop_->IsWindow(window_->MainWindow()) &&
                   desktop_->IsWindowVisible(window_->MainWindow());
        }));
        test::PumpFor(300);
    }

    void TearDown() override {
        if (window_ != nullptr) {
            window_->Destroy();
            test::PumpFor(100);
        }
    }

    Size Client() const { return window_->ClientSize(); }
    Bounds ButtonAt(ControlId id) const { return window_->ControlBounds(id); }

    void PressCollapse() {
        wxCommandEvent press(wxEVT_BUTTON, static_cast<int>(ControlId::Collapse));
        window_->Button(ControlId::Collapse)->GetEventHandler()->ProcessEvent(press);
    }

    test::TempFolder folder_;
    std::optional<ProgramStart> program_;
    std::unique_ptr<X11Desktop> desktop_;
    CCorvaneDlg* window_ = nullptr;
};

constexpr ControlId kButtons[] = {ControlId::ShowHint, ControlId::PlayHint, ControlId::AutoPlay,
                                  ControlId::Collapse};

TEST_F(MainWindow, ExpandedCollapsedAndExpandedAgain) {
    const Size skin = SkinLayout::kSkinSize;
    struct Case {
        const char* name;
        int clientHeight;
        int buttonShift;
        bool displayShown;
    };
    const Case cases[] = {
        {"expanded", skin.height, 0, true},
        {"collapsed", skin.height - SkinLayout::kCollapseDistance, -SkinLayout::kCollapseDistance,
         false},
        {"expanded again", skin.height, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clientHeight != skin.height || std::string(c.name) == "expanded again") {
            PressCollapse();
        }
        ASSERT_TRUE(PumpUntil([&] {
            return Client().height == c.clientHeight &&
                   window_->Program().Skin().ClientSize() == Size{skin.width, c.clientHeight};
        })) << "client "
            << Client().width << "x" << Client().height;
        EXPECT_EQ(Client().width, skin.width);
        for (const ControlId id : kButtons) {
            Bounds expected = StartupButtonBounds(id);
            expected.y += c.buttonShift;
            EXPECT_EQ(ButtonAt(id), expected) << "button " << static_cast<int>(id);
            // Every button lies wholly inside the client area.
            EXPECT_LE(ButtonAt(id).Bottom(), Client().height);
        }
        EXPECT_EQ(window_->Display()->IsShown(), c.displayShown);
        // The status line and the clock stay in the visible strip at the bottom.
        for (const std::size_t slot : {SkinLayout::kStatusSlot, SkinLayout::kClockSlot}) {
            const Bounds area = window_->Program().Skin().SlotArea(slot);
            EXPECT_GE(area.y, 0) << "slot " << slot;
            EXPECT_LE(area.Bottom(), Client().height) << "slot " << slot;
            EXPECT_LE(area.Right(), Client().width + 1) << "slot " << slot;
        }
        EXPECT_EQ(window_->Button(ControlId::ShowHint)->IsEnabled(), c.displayShown);
        EXPECT_EQ(window_->Button(ControlId::Collapse)->GetLabel(),
                  c.displayShown ? "Collapse" : "Expand");
    }
}

TEST_F(MainWindow, OnScreenSizeFollowsTheDesktopScale) {
    // GTK scales the whole window, skin included, so in the toolkit's pixels the window keeps
    // its design size and the density rule leaves it alone; on the screen it is larger by the
    // scale factor.
    const double scale = window_->GetContentScaleFactor();
    EXPECT_EQ(window_->DensitySum(), 192);
    EXPECT_EQ(Client(), SkinLayout::kSkinSize);
    const std::optional<Rect> outer = desktop_->GetWindowRect(window_->MainWindow());
    ASSERT_TRUE(outer.has_value());
    const wxSize frame = window_->GetClientSize() + wxSize(0, window_->GetMenuBar()->GetSize().y);
    // The X window holds the menu bar and the client area, in device pixels.
    EXPECT_GE(outer->right - outer->left, static_cast<int>(frame.x * scale));
    EXPECT_GE(outer->bottom - outer->top, static_cast<int>(frame.y * scale));
    const std::optional<Point> origin = window_->ClientOriginOnScreen();
    ASSERT_TRUE(origin.has_value());
    EXPECT_GE(origin->x, outer->left);
    EXPECT_GE(origin->y, outer->top);
    EXPECT_LT(origin->y, outer->bottom);
}

TEST_F(MainWindow, WholeAtTheDesktopsTextScale) {
    // Fractional scaling on X11 is a larger Xft.dpi: GTK draws its text and menu bar larger
    // while the skin keeps its pixels, and the density rule may widen the window. Whatever the
    // density, the skin, every button and every text slot stay inside the client area, and the
    // menu bar above it inside the window. ctest runs this at 96, 120 and 144 dots per inch.
    RecordProperty("density_sum", window_->DensitySum());
    // The text scale took: the menu's text is as tall as its points at that many dots per inch.
    if (const char* dpi = std::getenv("TESSALY_TEST_XFT_DPI")) {
        const wxMenuBar* menu = window_->GetMenuBar();
        const int points = menu->GetFont().GetPointSize();
        EXPECT_GE(menu->GetCharHeight(), points * std::atoi(dpi) / 72) << points << " pt";
    }
    const Size skin = SkinLayout::kSkinSize;
    EXPECT_GE(Client().width, skin.width);
    EXPECT_GE(Client().height, skin.height);
    for (const ControlId id : kButtons) {
        const Bounds button = ButtonAt(id);
        EXPECT_GE(button.x, 0) << "button " << static_cast<int>(id);
        EXPECT_LE(button.Right(), Client().width) << "button " << static_cast<int>(id);
        EXPECT_LE(button.Bottom(), Client().height) << "button " << static_cast<int>(id);
    }
    for (std::size_t slot = 0; slot < SkinLayout::kSlotCount; ++slot) {
        const Bounds area = window_->Program().Skin().SlotArea(slot);
        EXPECT_GE(area.x, 0) << "slot " << slot;
        EXPECT_GE(area.y, 0) << "slot " << slot;
        EXPECT_LE(area.Right(), Client().width + 1) << "slot " << slot;
        EXPECT_LE(area.Bottom(), Client().height) << "slot " << slot;
    }
    const std::optional<Rect> outer = desktop_->GetWindowRect(window_->MainWindow());
    ASSERT_TRUE(outer.has_value());
    const wxSize frame = window_->GetClientSize() + wxSize(0, window_->GetMenuBar()->GetSize().y);
    EXPECT_GE(outer->right - outer->left, frame.x);
    EXPECT_GE(outer->bottom - outer->top, frame.y);
}

TEST_F(MainWindow, MinimizingWithoutATrayKeepsTheWindowOnTheTaskbar) {
    // Openbox on Xvfb has no notification area.
    ASSERT_FALSE(TrayIcon::Available());
    EXPECT_EQ(PlacementForTray(false), TrayPlacement::MinimizedOnTaskbar);
    EXPECT_EQ(PlacementForTray(true), TrayPlacement::HiddenInTray);
    window_->Program().Settings().MinimizeToTray = true;
    window_->Iconize(true);
    ASSERT_TRUE(PumpUntil([this] { return desktop_->IsMinimized(window_->MainWindow()); }));
    // Well past the tray timer's 100 ms.
    test::PumpFor(600);
    EXPECT_TRUE(window_->IsShown());
    EXPECT_FALSE(window_->Tray().Shown());
    EXPECT_TRUE(desktop_->IsMinimized(window_->MainWindow()));
    // Restoring from the taskbar, as the window manager does, brings it back.
    window_->RestoreWindow();
    EXPECT_TRUE(PumpUntil([this] { return !desktop_->IsMinimized(window_->MainWindow()); }));
}

TEST_F(MainWindow, StatusLineShowsTheMonitorsFindings) {
    // No browser runs on the test display: the monitor says so within a tick or two.
    EXPECT_TRUE(PumpUntil([this] {
        return window_->Program().Skin().SlotText(SkinLayout::kStatusSlot) == "Game Not Found";
    }));
    EXPECT_EQ(window_->Program().Skin().SlotText(SkinLayout::kGamesSlot), "Games: 0");
    EXPECT_TRUE(window_->Timers().Running(TimerId::Monitor));
}

TEST_F(MainWindow, BoardDisplayRepaintTimeIsRecorded) {
    // Not a speed check (that is the benchmark's job): the figure is recorded in the test
    // report so a slow view shows up next to the model's own cost.
    constexpr int kPaints = 50;
    long total = 0;
    for (int i = 0; i < kPaints; ++i) {
        window_->Display()->Refresh(false);
        window_->Display()->Update();
        total += window_->Display()->LastPaintMicroseconds();
    }
    EXPECT_GT(total, 0);
    RecordProperty("display_repaint_microseconds", static_cast<int>(total / kPaints));
}

}  // namespace
}  // namespace tessaly
