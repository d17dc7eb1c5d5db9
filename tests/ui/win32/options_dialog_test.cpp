#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/menu_commands.h"
#include "app/window_resources.h"
#include "config/config.h"
#include "config/program_settings.h"
#include "platform/fake/fake_desktop.h"
#include "ui/win32/c_corvane_dlg.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;
namespace oc = options_control;

HWND FindOptionsDialog() {
    return FindWindowW(L"#32770", L"Program options");
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void ClickButton(HWND dialog, int id) {
    SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

int Selection(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageW(dialog, oc::kPlayTime, CB_GETCURSEL, 0, 0));
}

bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// The options dialog opened from the main window's menu, as the user opens it, and driven
// through its controls from inside its modal loop.
class OptionsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { RemoveSettingsFile(); }
    void TearDown() override {
        dialog_.reset();
        RemoveSettingsFile();
    }

    void WriteSettings(const ProgramSettings& settings) {
        CConfig config(TestProgramPath());
        SaveSettings(config, settings);
    }

    void Open() {
        dialog_ = std::make_unique<CCorvaneDlg>(
            MainWindowSetup{.desktop = desktop_, .program = program_});
        ASSERT_NE(dialog_->Create(nullptr), nullptr);
        ShowWindow(dialog_->hwnd(), SW_SHOWNORMAL);
        PumpFor(50ms);
    }

    // Runs the options command; `drive` gets the open dialog and must close it.
    void RunOptions(const std::function<void(HWND)>& drive) {
        bool driven = false;
        RunInsideNextModalLoop([&] {
            HWND options = FindOptionsDialog();
            ASSERT_NE(options, nullptr) << "the options dialog did not open";
            driven = true;
            drive(options);
        });
        SendMessageW(dialog_->hwnd(), WM_COMMAND, static_cast<int>(MenuCommand::ProgramOptions), 0);
        EXPECT_TRUE(driven);
        EXPECT_EQ(FindOptionsDialog(), nullptr);
    }

    FakeDesktop desktop_;
    // Made as Tessaly.exe makes it: the test program stands for Tessaly.exe.
    const ProgramStart program_{RunningProgramPlaces()};
    std::unique_ptr<CCorvaneDlg> dialog_;
};

TEST_F(OptionsDialogTest, RulesThroughTheControlsAndOkWritesTheFileBesideTheProgram) {
    ProgramSettings start;
    start.PlaySpeed = 0;  // out of range: shown, and corrected in memory, as 1
    start.PlayTime = 9;   // no such item: no selection
    start.PlaySoundOnStart = true;
    start.AlwaysOnTop = false;
    WriteSettings(start);
    Open();
    ASSERT_FALSE(HasFatalFailure());

    RunOptions([](HWND options) {
        EXPECT_EQ(WindowText(GetDlgItem(options, oc::kSpeedGroup)), L"Play Speed        1  ");
        EXPECT_EQ(SendDlgItemMessageW(options, oc::kSpeedSlider, TBM_GETPOS, 0, 0), 1);
        EXPECT_EQ(Selection(options), CB_ERR);
        EXPECT_TRUE(Enabled(options, oc::kSoundFile));

        // Unticking "Always play again" disables the list and selects "Never Stop"; ticking
        // it again enables the list and keeps "Never Stop".
        ClickButton(options, oc::kAlwaysPlayAgain);
        EXPECT_FALSE(Checked(options, oc::kAlwaysPlayAgain));
        EXPECT_FALSE(Enabled(options, oc::kPlayTime));
        EXPECT_EQ(Selection(options), 6);
        ClickButton(options, oc::kAlwaysPlayAgain);
        EXPECT_TRUE(Enabled(options, oc::kPlayTime));
        EXPECT_EQ(Selection(options), 6);

        // Picking "4 hour" ticks "Always play again" (after unticking it once more).
        ClickButton(options, oc::kAlwaysPlayAgain);
        SendDlgItemMessageW(options, oc::kPlayTime, CB_SETCURSEL, 2, 0);
        SendMessageW(options, WM_COMMAND, MAKEWPARAM(oc::kPlayTime, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(options, oc::kPlayTime)));
        EXPECT_TRUE(Checked(options, oc::kAlwaysPlayAgain));
        EXPECT_EQ(Selection(options), 2);

        // The sound controls follow the start-up-sound box.
        ClickButton(options, oc::kPlaySoundOnStart);
        for (const int id : {oc::kSoundFile, oc::kSoundPlay, oc::kSoundBrowse}) {
            EXPECT_FALSE(Enabled(options, id)) << id;
        }
        ClickButton(options, oc::kPlaySoundOnStart);
        EXPECT_TRUE(Enabled(options, oc::kSoundPlay));

        // The slider names its position in the group's caption.
        SendDlgItemMessageW(options, oc::kSpeedSlider, TBM_SETPOS, TRUE, 7);
        SendMessageW(options, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 7),
                     reinterpret_cast<LPARAM>(GetDlgItem(options, oc::kSpeedSlider)));
        EXPECT_EQ(WindowText(GetDlgItem(options, oc::kSpeedGroup)), L"Play Speed        7  ");

        SetDlgItemTextW(options, oc::kSoundFile, L"ding.wav");
        ClickButton(options, oc::kAlwaysOnTop);
        ClickButton(options, oc::kOk);
    });

    ASSERT_TRUE(SettingsFileExists());
    const ProgramSettings saved = LoadSettings(CConfig(TestProgramPath()));
    EXPECT_EQ(saved.PlaySpeed, 7);
    EXPECT_EQ(saved.PlayTime, 2);
    EXPECT_TRUE(saved.AlwaysPlayAgain);
    EXPECT_TRUE(saved.PlaySoundOnStart);
    EXPECT_EQ(saved.SoundFile, "ding.wav");
    EXPECT_TRUE(saved.AlwaysOnTop);
    // The main window reloaded the settings and went top-most.
    EXPECT_EQ(dialog_->Program()->Settings().PlaySpeed, 7);
    EXPECT_NE(GetWindowLongPtrW(dialog_->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(OptionsDialogTest, DefaultThenCancelWritesNothing) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    RunOptions([](HWND options) {
        ClickButton(options, oc::kDefault);
        EXPECT_EQ(WindowText(GetDlgItem(options, oc::kSoundFile)), L"Quenlo.wav");
        EXPECT_EQ(Selection(options), 6);
        EXPECT_FALSE(Enabled(options, oc::kSoundPlay));
        ClickButton(options, oc::kCancel);
    });
    EXPECT_FALSE(SettingsFileExists());
}

}  // namespace
}  // namespace tessaly
