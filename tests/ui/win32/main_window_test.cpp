#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/skin_layout.h"
#include "app/window_resources.h"
#include "base/bmp_file.h"
#include "config/config.h"
#include "config/program_settings.h"
#include "platform/fake/fake_desktop.h"
#include "res/program_resources.h"
#include "ui/win32/c_corvane_dlg.h"
#include "ui/win32/dpi_scale.h"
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

// The DPI a run was started at (the registry's LogPixels under Wine), or none where the run
// does not say; a run that names one fails when the window is drawn at another.
std::optional<int> DpiOfThisRun() {
    const char* named = std::getenv("TESSALY_TEST_DPI");
    if (named == nullptr || *named == '\0') {
        return std::nullopt;
    }
    return std::atoi(named);
}

// A program length at a DPI, rounded to the nearest device pixel.
int AtDpi(int value, int dpi) {
    return (value * dpi + DpiScale::kStandardDpi / 2) / DpiScale::kStandardDpi;
}

RECT DeviceRectAt(const Bounds& bounds, int dpi) {
    return {AtDpi(bounds.x, dpi), AtDpi(bounds.y, dpi), AtDpi(bounds.Right(), dpi),
            AtDpi(bounds.Bottom(), dpi)};
}

RECT DeviceRectOf(HWND control, HWND parent) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Contains(const Bounds& bounds, int x, int y) {
    return x >= bounds.x && x < bounds.Right() && y >= bounds.y && y < bounds.Bottom();
}

// Every top-level item of the window's menu bar on one line.
bool MenuBarOnOneLine(HWND window) {
    HMENU menu = GetMenu(window);
    const int count = GetMenuItemCount(menu);
    if (count <= 0) {
        return false;
    }
    RECT first{};
    GetMenuItemRect(window, menu, 0, &first);
    for (int item = 1; item < count; ++item) {
        RECT rect{};
        GetMenuItemRect(window, menu, static_cast<UINT>(item), &rect);
        if (rect.top != first.top) {
            return false;
        }
    }
    MENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    return GetMenuBarInfo(window, OBJID_MENU, 0, &bar) &&
           bar.rcBar.bottom - bar.rcBar.top < 2 * (first.bottom - first.top);
}

// How many places of the skin, away from the controls and the text slots, show on the window
// at their scaled place in the skin's colours, and how many do not. Scaling, smoothed or not,
// gives a place a colour within the range of its neighbours' (per channel); a window cropped,
// drawn at the wrong scale or not at all shows others.
struct SkinComparison {
    int same = 0;
    int different = 0;
};

SkinComparison CompareSkin(HWND window, int dpi, const std::vector<Bounds>& covered) {
    const Bitmap skin = LoadResourceBitmap(SkinLayout::kSkinId);
    const SIZE size = BitmapSize(skin.get());
    HDC screen = GetDC(window);
    SelectedDC picture(screen);
    picture.Select(skin.get());
    constexpr int kStep = 5;
    constexpr int kTolerance = 4;
    SkinComparison result;
    for (int y = 1; y < size.cy - 1; y += kStep) {
        for (int x = 1; x < size.cx - 1; x += kStep) {
            const bool hidden = std::any_of(covered.begin(), covered.end(), [&](const Bounds& b) {
                return Contains({b.x - 1, b.y - 1, b.width + 2, b.height + 2}, x, y);
            });
            if (hidden) {
                continue;
            }
            std::array<int, 3> low{255, 255, 255};
            std::array<int, 3> high{0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const COLORREF c = GetPixel(picture.get(), x + dx, y + dy);
                    const std::array<int, 3> channels{GetRValue(c), GetGValue(c), GetBValue(c)};
                    for (std::size_t i = 0; i < 3; ++i) {
                        low[i] = std::min(low[i], channels[i]);
                        high[i] = std::max(high[i], channels[i]);
                    }
                }
            }
            // The middle of the place's scaled square.
            const COLORREF shown =
                GetPixel(screen, (2 * x + 1) * dpi / (2 * DpiScale::kStandardDpi),
                         (2 * y + 1) * dpi / (2 * DpiScale::kStandardDpi));
            const std::array<int, 3> channels{GetRValue(shown), GetGValue(shown), GetBValue(shown)};
            bool same = true;
            for (std::size_t i = 0; i < 3; ++i) {
                same = same && channels[i] >= low[i] - kTolerance &&
                       channels[i] <= high[i] + kTolerance;
            }
            ++(same ? result.same : result.different);
        }
    }
    ReleaseDC(window, screen);
    return result;
}

// At the screen's DPI the window is the 96-DPI window scaled as a whole: the client area holds
// the whole scaled skin, every button and the board display sit at their scaled places inside
// it, the text slots lie inside it, the menu bar stays one line, and a point on a button maps
// back to the program's own coordinates. Collapsing and expanding keep it so. The Windows stage
// runs this at 120, 144 and 192 DPI as well.
TEST_F(MainWindowTest, WholeAtTheScreensDpi) {
    Open();
    ASSERT_NE(window(), nullptr);
    const int dpi = static_cast<int>(GetDpiForWindow(window()));
    if (const std::optional<int> expected = DpiOfThisRun()) {
        ASSERT_EQ(dpi, *expected) << "the run's DPI did not reach the window";
    }
    SetCursorPos(0, 0);  // away from the buttons: none is lit
    PumpFor(50ms);
    const Size skin = MainWindowLayout::kClientSize;
    for (const bool expanded : {true, false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "collapsed");
        if (dialog_->Program()->Skin().Expanded() != expanded) {
            Click(ControlId::Collapse);
            SetCursorPos(0, 0);
            PumpFor(50ms);
        }
        const int shift = expanded ? 0 : SkinLayout::kCollapseDistance;
        RECT client{};
        GetClientRect(window(), &client);
        EXPECT_EQ(client.right, AtDpi(skin.width, dpi));
        EXPECT_EQ(client.bottom, AtDpi(skin.height - shift, dpi));
        EXPECT_TRUE(MenuBarOnOneLine(window()));
        // The program still sees the skin's size.
        EXPECT_EQ(dialog_->ClientSize(), (Size{skin.width, skin.height - shift}));

        for (const MainWindowControl& button : MainWindowLayout::Buttons()) {
            SCOPED_TRACE(std::string(button.caption));
            const Bounds program = MovedUp(button.bounds, shift);
            const RECT device = DeviceRectOf(control(button.id), window());
            EXPECT_TRUE(Inside(device, client));
            const RECT expected = DeviceRectAt(program, dpi);
            EXPECT_TRUE(EqualRect(&device, &expected))
                << device.left << "," << device.top << " " << device.right << "," << device.bottom;
            EXPECT_EQ(bounds(button.id), program);
            // Every device pixel of the button, to its corners, is on the button for the
            // program, and the pixels just outside are not.
            const std::pair<POINT, bool> probes[] = {
                {{device.left, device.top}, true},
                {{device.right - 1, device.top}, true},
                {{device.left, device.bottom - 1}, true},
                {{device.right - 1, device.bottom - 1}, true},
                {{(device.left + device.right) / 2, (device.top + device.bottom) / 2}, true},
                {{device.left - 1, device.top}, false},
                {{device.right, device.bottom - 1}, false},
                {{device.left, device.bottom}, false}};
            for (auto [probe, onButton] : probes) {
                ClientToScreen(window(), &probe);
                const std::optional<Point> mapped =
                    dialog_->ClientPointFromScreen({probe.x, probe.y});
                ASSERT_TRUE(mapped.has_value());
                EXPECT_EQ(Contains(program, mapped->x, mapped->y), onButton)
                    << "device " << probe.x << "," << probe.y;
            }
        }
        if (expanded) {
            const RECT display = DeviceRectOf(control(ControlId::Display), window());
            const RECT expected = DeviceRectAt(MainWindowLayout::kDisplay, dpi);
            EXPECT_TRUE(EqualRect(&display, &expected));
        }
        const SkinLayout& layout = dialog_->Program()->Skin();
        // The status line and the clock always; the statistics' slots only while expanded,
        // when they are above the collapsed window's client area.
        for (std::size_t slot = 0; slot < (expanded ? SkinLayout::kSlotCount : 2); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(Inside(DeviceRectAt(layout.SlotArea(slot), dpi), client));
        }
    }

    // Whole: the skin's patches show at their scaled places down to the status strip.
    std::vector<Bounds> covered{MainWindowLayout::kDisplay};
    for (const MainWindowControl& button : MainWindowLayout::Buttons()) {
        covered.push_back(button.bounds);
    }
    for (std::size_t slot = 0; slot < SkinLayout::kSlotCount; ++slot) {
        covered.push_back(dialog_->Program()->Skin().SlotArea(slot));
    }
    UpdateWindow(window());
    PumpFor(50ms);
    const SkinComparison skinShown = CompareSkin(window(), dpi, covered);
    EXPECT_GT(skinShown.same, 400);
    EXPECT_EQ(skinShown.different, 0);
}

// Moved to a monitor of another scale, the window takes the place the system suggests and is
// made whole at the new scale; the program's layout does not change.
TEST_F(MainWindowTest, FollowsADpiChange) {
    Open();
    ASSERT_NE(window(), nullptr);
    const int before = static_cast<int>(GetDpiForWindow(window()));
    for (const int dpi : {before == 144 ? 192 : 144, before}) {
        SCOPED_TRACE(dpi);
        RECT suggested{};
        GetWindowRect(window(), &suggested);
        OffsetRect(&suggested, 10, 20);
        SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        PumpFor(50ms);
        RECT window_rect{};
        GetWindowRect(window(), &window_rect);
        EXPECT_EQ(window_rect.left, suggested.left);
        EXPECT_EQ(window_rect.top, suggested.top);
        RECT client{};
        GetClientRect(window(), &client);
        EXPECT_EQ(client.right, AtDpi(MainWindowLayout::kClientSize.width, dpi));
        EXPECT_EQ(client.bottom, AtDpi(MainWindowLayout::kClientSize.height, dpi));
        EXPECT_EQ(dialog_->ClientSize(), MainWindowLayout::kClientSize);
        EXPECT_EQ(dialog_->Program()->Skin().ClientSize(), MainWindowLayout::kClientSize);
        for (const MainWindowControl& button : MainWindowLayout::Buttons()) {
            SCOPED_TRACE(std::string(button.caption));
            const RECT device = DeviceRectOf(control(button.id), window());
            const RECT expected = DeviceRectAt(button.bounds, dpi);
            EXPECT_TRUE(EqualRect(&device, &expected));
            EXPECT_EQ(bounds(button.id), button.bounds);
        }
        const RECT display = DeviceRectOf(control(ControlId::Display), window());
        const RECT expected = DeviceRectAt(MainWindowLayout::kDisplay, dpi);
        EXPECT_TRUE(EqualRect(&display, &expected));
    }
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
