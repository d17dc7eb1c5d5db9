#include <windows.h>
// windows.h first: the system headers below need its types.
#include <gtest/gtest.h>
#include <shellapi.h>
#include <wtsapi32.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/play_cycle.h"
#include "app/skin_layout.h"
#include "config/config.h"
#include "config/program_settings.h"
#include "platform/fake/fake_desktop.h"
#include "ui/win32/c_corvane_dlg.h"
#include "ui/win32/crash_dump.h"
#include "ui/win32/single_instance.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;

// The main window as Tessaly.exe opens it, answering the messages the system sends every
// program: the taskbar's restart, the session's lock, sleep, and a second start.
class DesktopRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RemoveSettingsFile();
        ProgramSettings settings;
        settings.MinimizeToTray = true;
        settings.AlwaysOnTop = false;
        CConfig config(TestProgramPath());
        SaveSettings(config, settings);
        dialog_ = std::make_unique<CCorvaneDlg>(
            MainWindowSetup{.desktop = desktop_, .program = program_});
        ASSERT_NE(dialog_->Create(nullptr), nullptr);
        ShowWindow(window(), SW_SHOWNORMAL);
        PumpFor(100ms);
    }
    void TearDown() override {
        dialog_.reset();
        RemoveSettingsFile();
    }

    HWND window() const { return dialog_->hwnd(); }
    std::string Status() const {
        return dialog_->Program()->Skin().SlotText(SkinLayout::kStatusSlot);
    }
    // Whether the notification area holds the window's icon: only an icon it holds can be
    // modified.
    bool IconInNotificationArea() const {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = window();
        data.uID = TrayIcon::kIconId;
        return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    }
    void MinimizeToTray() {
        SendMessageW(window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(window()); }, 3s));
        ASSERT_TRUE(IconInNotificationArea());
    }

    FakeDesktop desktop_;
    const ProgramStart program_{RunningProgramPlaces()};
    std::unique_ptr<CCorvaneDlg> dialog_;
};

// Explorer restarting loses every icon it showed; the program adds its own again, and only if
// it had one.
TEST_F(DesktopRulesTest, TheTrayIconComesBackWhenTheTaskbarRestarts) {
    SendMessageW(window(), TrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_FALSE(IconInNotificationArea()) << "no icon was shown before";

    MinimizeToTray();
    // As Explorer's end loses it.
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window();
    data.uID = TrayIcon::kIconId;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    ASSERT_FALSE(IconInNotificationArea());

    SendMessageW(window(), TrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(IconInNotificationArea());
    EXPECT_TRUE(dialog_->Tray().Shown());
}

// The session's and the power's notifications, as the system sends them, each with the status
// line it leaves.
TEST_F(DesktopRulesTest, SessionLockAndSleepPauseUntilTheyEnd) {
    struct Step {
        const char* name;
        UINT message;
        WPARAM event;
        std::string_view status;  // empty: not paused
    };
    const Step steps[] = {
        {"Lock", WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, status_text::kPausedLocked},
        {"OtherSessionEventIgnored", WM_WTSSESSION_CHANGE, WTS_SESSION_LOGON,
         status_text::kPausedLocked},
        {"Unlock", WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, {}},
        {"Suspend", WM_POWERBROADCAST, PBT_APMSUSPEND, status_text::kPausedAsleep},
        {"ResumeAutomatic", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, {}},
        {"SuspendAgain", WM_POWERBROADCAST, PBT_APMSUSPEND, status_text::kPausedAsleep},
        {"ResumeByTheUser", WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        SendMessageW(window(), step.message, step.event, 0);
        // Past a monitor tick, which must keep the pause's text rather than its own.
        PumpFor(550ms);
        const PlayPause& pause = dialog_->Program()->Cycle().Pause();
        EXPECT_EQ(pause.ScreenUnreadable(), !step.status.empty());
        if (!step.status.empty()) {
            EXPECT_EQ(Status(), step.status);
        } else {
            EXPECT_EQ(Status(), status_text::kGameNotFound);
        }
    }
}

// A second start finds the first by its main window and hands over: the first comes out of the
// tray, and the second knows it is second.
TEST_F(DesktopRulesTest, ASecondInstanceBringsTheFirstForward) {
    const SingleInstance first;
    ASSERT_TRUE(first.First());
    {
        const SingleInstance second;
        EXPECT_FALSE(second.First());
    }
    MinimizeToTray();
    SingleInstance::MarkMainWindow(window());
    EXPECT_TRUE(SingleInstance::HandOverToFirst(2000));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window()) && !IsIconic(window()); }, 3s));
    EXPECT_FALSE(dialog_->Tray().Shown());
    EXPECT_FALSE(IconInNotificationArea());

    SingleInstance::UnmarkMainWindow(window());
    EXPECT_FALSE(SingleInstance::HandOverToFirst(100)) << "no main window marked, none answers";
}

// A crash writes a minidump and a note into the bug-report folder; the next start takes the
// note once and learns the dump's path. A note that names no dump there, or a path outside the
// folder, tells nothing.
TEST(CrashDumpTest, ADumpIsLeftAndTheNextStartIsToldWhereOnce) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tessaly-crash-test" / "bug reports";
    struct RemovedAtEnd {
        std::filesystem::path folder;
        ~RemovedAtEnd() {
            std::error_code error;
            std::filesystem::remove_all(folder.parent_path(), error);
        }
    } removed{folder};
    EXPECT_EQ(CrashDumps::TakeLastCrash(folder), std::nullopt) << "no crash yet";

    CrashDumps::Install(folder);
    ASSERT_TRUE(CrashDumps::Write(nullptr));
    const std::optional<std::filesystem::path> dump = CrashDumps::TakeLastCrash(folder);
    ASSERT_TRUE(dump.has_value());
    EXPECT_EQ(dump->parent_path(), folder);
    EXPECT_GT(std::filesystem::file_size(*dump), 0u);
    std::ifstream header(*dump, std::ios::binary);
    char signature[4] = {};
    header.read(signature, 4);
    EXPECT_EQ(std::string(signature, 4), "MDMP");
    EXPECT_EQ(CrashDumps::TakeLastCrash(folder), std::nullopt) << "told once";

    struct BadNote {
        const char* name;
        std::wstring_view text;
    };
    const BadNote notes[] = {{"Empty", L""},
                             {"NoSuchDump", L"crash-gone.dmp"},
                             {"ElsewhereOnTheDisk", L"..\\..\\Windows\\win.ini"}};
    for (const BadNote& note : notes) {
        SCOPED_TRACE(note.name);
        std::ofstream file(folder / CrashDumps::kNoteName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(note.text.data()),
                   static_cast<std::streamsize>(note.text.size() * sizeof(wchar_t)));
        file.close();
        EXPECT_EQ(CrashDumps::TakeLastCrash(folder), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(folder / CrashDumps::kNoteName));
    }
}

}  // namespace
}  // namespace tessaly
