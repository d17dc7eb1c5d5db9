#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/skin_layout.h"
#include "app/window_resources.h"
#include "base/bmp_file.h"
#include "config/config.h"
#include "config/program_settings.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"
#include "ui/win32/c_corvane_dlg.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;

// The main window open without a modal loop, over a desktop without a game.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { RemoveSettingsFile(); }
    void TearDown() override {
        dialog_.reset();
        RemoveSettingsFile();
    }

    void Open() {
        dialog_ = std::make_unique<CCorvaneDlg>(
            MainWindowSetup{.desktop = desktop_, .program = program_});
        ASSERT_NE(dialog_->Create(nullptr), nullptr);
        ShowWindow(window(), SW_SHOWNORMAL);
        PumpFor(100ms);
    }

    HWND window() const { return dialog_->hwnd(); }
    HWND control(ControlId id) const { return GetDlgItem(window(), static_cast<int>(id)); }
    Bounds bounds(ControlId id) const { return dialog_->ControlBounds(id); }
    void Click(ControlId id) {
        SendMessageW(window(), WM_COMMAND, MAKEWPARAM(static_cast<int>(id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control(id)));
        PumpFor(50ms);
    }

    FakeDesktop desktop_;
    // Made as Tessaly.exe makes it: the test program stands for Tessaly.exe.
    const ProgramStart program_{RunningProgramPlaces()};
    std::unique_ptr<CCorvaneDlg> dialog_;
};

// Whether a window shows the bitmap resource at its top-left corner, pixel for pixel.
bool ShowsPicture(HWND window, int pictureId) {
    const Bitmap picture = LoadResourceBitmap(pictureId);
    const SIZE size = BitmapSize(picture.get());
    HDC screen = GetDC(window);
    SelectedDC expected(screen);
    expected.Select(picture.get());
    bool same = size.cx > 0;
    for (int y = 0; y < size.cy && same; ++y) {
        for (int x = 0; x < size.cx && same; ++x) {
            same = GetPixel(screen, x, y) == GetPixel(expected.get(), x, y);
        }
    }
    ReleaseDC(window, screen);
    return same;
}

Bounds MovedUp(Bounds bounds, int distance) {
    bounds.y -= distance;
    return bounds;
}

TEST_F(MainWindowTest, ShowsTheSkinSizedWindowAndCollapsesAndExpands) {
    Open();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(WindowText(window()), L"Tessaly 4.0 - Pogo version");
    EXPECT_NE(GetMenu(window()), nullptr);
    const Size expandedWindow = dialog_->WindowSize();
    constexpr int kDistance = SkinLayout::kCollapseDistance;

    struct State {
        const char* name;
        bool expanded;
    };
    // Expanded at start, collapsed by the first click, expanded again by the second.
    for (const State state :
         {State{"start", true}, State{"collapsed", false}, State{"expanded again", true}}) {
        SCOPED_TRACE(state.name);
        if (std::string_view(state.name) != "start") {
            Click(ControlId::Collapse);
        }
        const int shift = state.expanded ? 0 : kDistance;
        EXPECT_EQ(dialog_->ClientSize(), (Size{MainWindowLayout::kClientSize.width,
                                               MainWindowLayout::kClientSize.height - shift}));
        EXPECT_EQ(dialog_->WindowSize(),
                  (Size{expandedWindow.width, expandedWindow.height - shift}));
        for (const MainWindowControl& button : MainWindowLayout::Buttons()) {
            SCOPED_TRACE(std::string(button.caption));
            EXPECT_EQ(bounds(button.id), MovedUp(button.bounds, shift));
            EXPECT_TRUE(IsWindowVisible(control(button.id)));
        }
        EXPECT_EQ(IsWindowVisible(control(ControlId::Display)) != FALSE, state.expanded);
        EXPECT_EQ(bounds(ControlId::Display), MainWindowLayout::kDisplay);
        EXPECT_EQ(IsWindowEnabled(control(ControlId::ShowHint)) != FALSE, state.expanded);
        EXPECT_TRUE(IsWindowEnabled(control(ControlId::AutoPlay)));
        EXPECT_EQ(WindowText(control(ControlId::Collapse)),
                  state.expanded ? L"Collapse" : L"Expand");
        // The face names the next action too, and is on the screen.
        SetCursorPos(600, 600);  // away from the buttons: no button is lit
        UpdateWindow(window());
        PumpFor(50ms);
        const ButtonFace face = state.expanded ? ButtonFace::Collapse : ButtonFace::Expand;
        EXPECT_TRUE(ShowsPicture(control(ControlId::Collapse), ImagesOf(face).normal));
        EXPECT_EQ(dialog_->Program()->Skin().Expanded(), state.expanded);
    }
    // The status strip's slots stay anchored to the bottom: the status line over the cream.
    const Bounds status = dialog_->Program()->Skin().SlotArea(SkinLayout::kStatusSlot);
    EXPECT_EQ(status.y, MainWindowLayout::kClientSize.height - 21);
    EXPECT_EQ(dialog_->Program()->Skin().SlotText(SkinLayout::kGamesSlot), "Games: 0");
}

struct TrayCase {
    const char* name;
    bool minimizeToTray;
};

class MainWindowTrayTest : public MainWindowTest, public ::testing::WithParamInterface<TrayCase> {};

// Minimizing with "Minimize to tray" hides the window into the notification area shortly
// after; a double click on the icon brings it back and removes the icon. Without the setting
// the window stays a minimized window and no icon appears.
TEST_P(MainWindowTrayTest, MinimizeAndRestore) {
    ProgramSettings settings;
    settings.MinimizeToTray = GetParam().minimizeToTray;
    settings.AlwaysOnTop = false;
    CConfig config(TestProgramPath());
    SaveSettings(config, settings);
    Open();
    ASSERT_NE(window(), nullptr);
    ASSERT_FALSE(dialog_->Tray().Shown());

    SendMessageW(window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (!GetParam().minimizeToTray) {
        // Well past the 100 ms after which the window would have gone into the tray.
        PumpFor(400ms);
        EXPECT_TRUE(IsIconic(window()));
        EXPECT_TRUE(IsWindowVisible(window()));
        EXPECT_FALSE(dialog_->Tray().Shown());
        return;
    }
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(window()); }, 3s));
    EXPECT_TRUE(dialog_->Tray().Shown());

    // Another icon's messages and other mouse messages change nothing.
    SendMessageW(window(), TrayIcon::kCallbackMessage, 2, WM_LBUTTONDBLCLK);
    SendMessageW(window(), TrayIcon::kCallbackMessage, TrayIcon::kIconId, WM_MOUSEMOVE);
    PumpFor(50ms);
    EXPECT_FALSE(IsWindowVisible(window()));
    EXPECT_TRUE(dialog_->Tray().Shown());

    SendMessageW(window(), TrayIcon::kCallbackMessage, TrayIcon::kIconId, WM_LBUTTONDBLCLK);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window()) && !IsIconic(window()); }, 3s));
    EXPECT_FALSE(dialog_->Tray().Shown());
}

INSTANTIATE_TEST_SUITE_P(Settings, MainWindowTrayTest,
                         ::testing::Values(TrayCase{"IntoTheTray", true},
                                           TrayCase{"StaysOnTheTaskbar", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Tessaly.exe reads the user's pictures as tessaly does: a picture in "pictures" beside the
// settings file replaces the built-in one for the assistant behind the main window, and one that
// does not fit is refused.
TEST(TessalyStartTest, ReadsTheOverridePicturesBesideTheSettingsFile) {
    constexpr int kAnchorId = 157;
    const ProgramPlaces places = RunningProgramPlaces();
    ASSERT_EQ(places.overrideFolder, places.settingsFile.parent_path() / "pictures");
    // Gone however the test ends: the other tests' windows would read it.
    struct RemovedAtEnd {
        std::filesystem::path folder;
        ~RemovedAtEnd() {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    } overrides{places.overrideFolder};
    const Image& builtIn = ProgramResources().Find(kAnchorId);
    ASSERT_FALSE(builtIn.empty());
    const Image replacement(builtIn.width(), builtIn.height(), MakeColor(1, 2, 3));
    std::filesystem::create_directories(places.overrideFolder);
    ASSERT_TRUE(WriteBmpFile(places.overrideFolder / "157.bmp", replacement));
    ASSERT_TRUE(WriteBmpFile(places.overrideFolder / "218.bmp", Image(3, 3)));

    FakeDesktop desktop;
    const ProgramStart program(places);
    CCorvaneDlg dialog(MainWindowSetup{.desktop = desktop, .program = program});
    ASSERT_NE(dialog.Create(nullptr), nullptr);
    ASSERT_NE(dialog.Program(), nullptr);
    EXPECT_EQ(dialog.Program()->Pictures().Find(kAnchorId), replacement);
    EXPECT_EQ(program.Pictures().replacedIds, std::vector<int>{kAnchorId});
    ASSERT_EQ(program.Pictures().refusals.size(), 1u);
    EXPECT_EQ(program.Pictures().refusals[0].id, 218);
}

}  // namespace
}  // namespace tessaly
