#include <gtest/gtest.h>

#include <filesystem>

#include "config/config.h"
#include "e2e/desktop_session.h"
#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_text.h"
#include "practice/game/game_play.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_model.h"
#include "practice/screens/screen_render.h"
#include "practice/title/progress_title.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;

// The progress the practice browser's title shows; nothing for any other title.
std::optional<ProgressTitle> ProgressOf(HWND window) {
    return ParseProgressTitle(Utf8FromWide(TitleOf(window)));
}

constexpr int kPlusKey = 0xBB;  // VK_OEM_PLUS
constexpr int kAutoPlayButton = 1003;

std::filesystem::path PracticeProgram() {
    return BuildFolder() / "practice" / "host_win32" / "TessalyPractice.exe";
}
std::filesystem::path TessalyProgram() {
    return BuildFolder() / "ui" / "win32" / "Tessaly.exe";
}

bool SamePixels(const Image& a, const Image& b) {
    return a == b;
}

// The practice browser opened beside where Tessaly's window appears (the screen's top-left
// corner), so the assistant's top-most window never covers the page.
class PracticeE2eTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code error;
        std::filesystem::remove(CConfig(TessalyProgram().string()).path(), error);
    }
    void TearDown() override {
        tessaly_.reset();
        browser_.reset();
        std::error_code error;
        std::filesystem::remove(CConfig(TessalyProgram().string()).path(), error);
    }

    void OpenBrowser(int difficulty, int seed, const std::wstring& more = L"") {
        ASSERT_TRUE(std::filesystem::exists(PracticeProgram())) << PracticeProgram();
        browser_ = std::make_unique<ChildProgram>(
            PracticeProgram(), L"--difficulty " + std::to_wstring(difficulty) + L" --seed " +
                                   std::to_wstring(seed) + L" --x 260 --y 0 " + more);
        ASSERT_TRUE(browser_->Started());
        ASSERT_TRUE(
            PumpUntil([&] { return browser_->Window(L"Chrome_WidgetWin_1") != nullptr; }, 20s));
        window_ = browser_->Window(L"Chrome_WidgetWin_1");
        page_ = FirstChildOfClass(window_, L"Chrome_RenderWidgetHostHWND");
        ASSERT_NE(page_, nullptr);
    }

    void StartTessaly() {
        ASSERT_TRUE(std::filesystem::exists(TessalyProgram())) << TessalyProgram();
        tessaly_ = std::make_unique<ChildProgram>(TessalyProgram(), L"");
        ASSERT_TRUE(tessaly_->Started());
        ASSERT_TRUE(PumpUntil([&] { return tessaly_->Window(L"#32770") != nullptr; }, 20s));
        main_ = tessaly_->Window(L"#32770");
    }

    void ClickOnToolbar() const {
        const RECT client = ClientAreaOnScreen(window_);
        ClickAt({client.left + 200, client.top + 20});
    }

    SIZE PageSize() const {
        RECT client{};
        GetClientRect(page_, &client);
        return {client.right, client.bottom};
    }
    // The game's 848 x 600 at the page's top-left corner, as the screen shows it.
    Image PageCapture() const {
        const RECT client = ClientAreaOnScreen(page_);
        return CaptureScreenArea({client.left, client.top, client.left + kPageWidth - 1,
                                  client.top + kPageHeight - 1})
            .value_or(Image{});
    }

    // Until Tessaly has reset the zoom and sized the page to the game. Tessaly's window may come
    // up in front after a click on the browser; the user clicks the browser again.
    bool WaitForTheGameAtItsSize(const Image& unzoomed) const {
        return PumpUntil(
            [&] {
                if (GetForegroundWindow() != window_) {
                    ClickOnToolbar();
                }
                const SIZE size = PageSize();
                return size.cx == kPageWidth && size.cy == kPageHeight &&
                       SamePixels(PageCapture(), unzoomed);
            },
            60s);
    }

    std::unique_ptr<ChildProgram> browser_;
    std::unique_ptr<ChildProgram> tessaly_;
    HWND window_ = nullptr;
    HWND page_ = nullptr;
    HWND main_ = nullptr;
};

// The practice browser shows the game's page exactly as the game draws it, zooms in on
// Control+plus and back on Control+0, and names the game's progress in its title.
TEST_F(PracticeE2eTest, BrowserShowsTheGameAndZoomsAsABrowser) {
    OpenBrowser(0, 5);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PageSize().cx, kPageWidth);
    EXPECT_EQ(PageSize().cy, kPageHeight);
    const std::optional<ProgressTitle> progress = ProgressOf(window_);
    EXPECT_TRUE(progress && progress->game == 1 && progress->placed == 0)
        << std::filesystem::path(TitleOf(window_)).string();
    const Image expected = PracticeGame(0, 5).Render();
    ASSERT_TRUE(PumpUntil([&] { return SamePixels(PageCapture(), expected); }, 10s))
        << "the page does not show the game";

    ClickOnToolbar();
    PressControlWith(kPlusKey);
    EXPECT_TRUE(PumpUntil([&] { return !SamePixels(PageCapture(), expected); }, 10s))
        << "Control+plus did not zoom";
    PressControlWith('0');
    EXPECT_TRUE(PumpUntil([&] { return SamePixels(PageCapture(), expected); }, 10s))
        << "Control+0 did not reset the zoom";
}

// Tessaly finds the zoomed browser on the site's home page, resets the zoom with Control+0,
// finds the home icon and sizes the page area to 848 x 600 in its two steps.
TEST_F(PracticeE2eTest, TessalyResetsTheZoomAndSizesThePage) {
    // A page a little larger than the game's, as a user's browser has, and narrow enough that
    // the home icon is in the strip at the window's right edge where it is looked for.
    OpenBrowser(0, 7, L"--screen site_home --page-width 868 --page-height 640");
    ASSERT_FALSE(HasFatalFailure());
    const CatalogScreen* home = FindPracticeScreen("site_home");
    ASSERT_NE(home, nullptr);
    const Image unzoomed = RenderScreen(home->model);
    ASSERT_TRUE(PumpUntil([&] { return SamePixels(PageCapture(), unzoomed); }, 10s));
    ClickOnToolbar();
    PressControlWith(kPlusKey);
    ASSERT_TRUE(PumpUntil([&] { return !SamePixels(PageCapture(), unzoomed); }, 10s));
    ASSERT_NE(PageSize().cx, kPageWidth);

    StartTessaly();
    ASSERT_FALSE(HasFatalFailure());
    // The zoom is reset once the browser has been in front for a moment. Tessaly took the
    // front when it started; a click on the browser's toolbar brings the browser back, as the
    // user would (a background process cannot take the foreground itself).
    ClickOnToolbar();
    EXPECT_TRUE(WaitForTheGameAtItsSize(unzoomed))
        << "page " << PageSize().cx << " x " << PageSize().cy;
}

// Every Electron application has Chromium's window class. The practice browser under another
// program's name stands for one: Tessaly must neither reset its zoom nor size it while the user
// works in it, and still takes the real browser when that comes.
TEST_F(PracticeE2eTest, AnApplicationWithChromiumsClassIsNoBrowser) {
    const std::filesystem::path decoyFolder = BuildFolder() / "practice" / "decoy";
    const std::filesystem::path decoy = decoyFolder / "Slack.exe";
    std::filesystem::create_directories(decoyFolder);
    // Removed first: MinGW's library refuses to overwrite ("File exists") whatever it is told.
    std::error_code ignored;
    std::filesystem::remove(decoy, ignored);
    std::filesystem::copy_file(PracticeProgram(), decoy);
    const std::wstring zoomable = L"--screen site_home --page-width 868 --page-height 640";
    const CatalogScreen* home = FindPracticeScreen("site_home");
    ASSERT_NE(home, nullptr);
    const Image unzoomed = RenderScreen(home->model);
    {
        ChildProgram application(decoy, L"--difficulty 0 --seed 7 --x 260 --y 0 " + zoomable);
        ASSERT_TRUE(application.Started());
        ASSERT_TRUE(
            PumpUntil([&] { return application.Window(L"Chrome_WidgetWin_1") != nullptr; }, 20s));
        window_ = application.Window(L"Chrome_WidgetWin_1");
        page_ = FirstChildOfClass(window_, L"Chrome_RenderWidgetHostHWND");
        ASSERT_NE(page_, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return SamePixels(PageCapture(), unzoomed); }, 10s));
        ClickOnToolbar();
        PressControlWith(kPlusKey);
        ASSERT_TRUE(PumpUntil([&] { return !SamePixels(PageCapture(), unzoomed); }, 10s));

        StartTessaly();
        ASSERT_FALSE(HasFatalFailure());
        // Long enough for the zoom reset (three seconds in front) and the sizing after it.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            if (GetForegroundWindow() != window_) {
                ClickOnToolbar();
            }
            PumpFor(500ms);
        }
        EXPECT_EQ(PageSize().cx, 868);
        EXPECT_EQ(PageSize().cy, 640);
        EXPECT_FALSE(SamePixels(PageCapture(), unzoomed)) << "the application's zoom was reset";
    }

    // The same program under its own name is the browser, with the same Tessaly running.
    OpenBrowser(0, 7, zoomable);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return SamePixels(PageCapture(), unzoomed); }, 10s));
    ClickOnToolbar();
    PressControlWith(kPlusKey);
    ASSERT_TRUE(PumpUntil([&] { return !SamePixels(PageCapture(), unzoomed); }, 10s));
    EXPECT_TRUE(WaitForTheGameAtItsSize(unzoomed))
        << "page " << PageSize().cx << " x " << PageSize().cy;
}

// One real click on AutoPlay, and Tessaly plays the whole game into the next one.
TEST_F(PracticeE2eTest, TessalyPlaysAWholeGameAfterAClickOnAutoPlay) {
    OpenBrowser(0, 1);
    ASSERT_FALSE(HasFatalFailure());
    StartTessaly();
    ASSERT_FALSE(HasFatalFailure());
    ClickOnToolbar();
    // A few monitor rounds to find the game; AutoPlay does nothing while it is not found.
    PumpFor(4s);
    HWND autoPlay = GetDlgItem(main_, kAutoPlayButton);
    ASSERT_NE(autoPlay, nullptr);
    RECT button{};
    GetWindowRect(autoPlay, &button);
    const auto start = std::chrono::steady_clock::now();
    ClickAt({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    const bool nextGame =
        PumpUntil([&] { return ProgressOf(window_).value_or(ProgressTitle{}).game == 2; }, 600s);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    RecordProperty("game_seconds", static_cast<int>(seconds.count()));
    EXPECT_TRUE(nextGame) << std::filesystem::path(TitleOf(window_)).string();
}

}  // namespace
}  // namespace tessaly
