#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/menu_commands.h"
#include "app/program_places.h"
#include "app/program_start.h"
#include "app/window_resources.h"
#include "config/atomic_file.h"
#include "config/config.h"
#include "config/durable_file.h"
#include "config/program_settings.h"
#include "diagnostics/diagnostic_log.h"
#include "platform/fake/fake_desktop.h"
#include "ui/win32/c_corvane_dlg.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace oc = options_control;

// Set by the Windows stage: folders that nobody may create files in, as an installed program's
// folder is. Under Wine only the Unix side can make one (Wine knows no folder permissions, and
// the stage runs as root), so the stage makes them and names them here.
constexpr char kReadOnlyFolderVariable[] = "TESSALY_READ_ONLY_FOLDER";
constexpr char kReadOnlyWithSettingsVariable[] = "TESSALY_READ_ONLY_FOLDER_WITH_SETTINGS";
// For the holder process this program starts of itself.
constexpr char kHoldFileVariable[] = "TESSALY_HOLD_FILE";
constexpr wchar_t kHeldEvent[] = L"Local\\Tessaly.SettingsTest.Held";
constexpr wchar_t kReleaseEvent[] = L"Local\\Tessaly.SettingsTest.Release";

HWND FindOptionsDialog() {
    return FindWindowW(L"#32770", L"Program options");
}

std::string ReadBytes(const fs::path& file) {
    return ReadWholeFile(file).value_or("<missing>");
}

std::vector<std::string> EntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// The main window made from a program start, as Tessaly.exe makes it, with the options dialog
// opened from its menu and confirmed with OK after `adjust`.
class SettingsFileTest : public ::testing::Test {
  protected:
    void Open(ProgramPlaces places) {
        program_ = std::make_unique<ProgramStart>(std::move(places));
        dialog_ = std::make_unique<CCorvaneDlg>(
            MainWindowSetup{.desktop = desktop_, .program = *program_});
        ASSERT_NE(dialog_->Create(nullptr), nullptr);
        ShowWindow(dialog_->hwnd(), SW_SHOWNORMAL);
        PumpFor(50ms);
    }

    // `beforeOk` runs in the open dialog right before OK is pressed.
    void ConfirmOptions(int speed, const std::function<void()>& beforeOk = {}) {
        bool driven = false;
        RunInsideNextModalLoop([&] {
            HWND options = FindOptionsDialog();
            ASSERT_NE(options, nullptr) << "the options dialog did not open";
            driven = true;
            SendDlgItemMessageW(options, oc::kSpeedSlider, TBM_SETPOS, TRUE, speed);
            SendMessageW(options, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, speed),
                         reinterpret_cast<LPARAM>(GetDlgItem(options, oc::kSpeedSlider)));
            if (beforeOk) {
                beforeOk();
            }
            SendDlgItemMessageW(options, oc::kOk, BM_CLICK, 0, 0);
        });
        SendMessageW(dialog_->hwnd(), WM_COMMAND, static_cast<int>(MenuCommand::ProgramOptions), 0);
        EXPECT_TRUE(driven);
    }

    std::string Status() const {
        return dialog_->Program()->Skin().SlotText(SkinLayout::kStatusSlot);
    }

    void Close() {
        dialog_.reset();
        program_.reset();
    }
    void TearDown() override { Close(); }

    FakeDesktop desktop_;
    std::unique_ptr<ProgramStart> program_;
    std::unique_ptr<CCorvaneDlg> dialog_;
};

// An installed program's folder takes no new file: the settings go to the user's roaming
// folder, and an OK writes them there whole; a settings file already beside the program is the
// one read, and a save that its folder refuses is reported with the file left as it was.
TEST_F(SettingsFileTest, AReadOnlyProgramFolder) {
    // Copied at once: a change of the environment may move what getenv points into.
    const char* emptyVariable = std::getenv(kReadOnlyFolderVariable);
    const char* withSettingsVariable = std::getenv(kReadOnlyWithSettingsVariable);
    if (emptyVariable == nullptr || withSettingsVariable == nullptr) {
        GTEST_SKIP() << "needs the read-only folders the Windows stage makes";
    }
    const std::string empty = emptyVariable;
    const std::string withSettings = withSettingsVariable;
    ASSERT_FALSE(CanCreateFileIn(empty)) << empty << " takes new files: not read-only";

    const fs::path roaming = fs::temp_directory_path() / "tessaly-settings-test-roaming";
    fs::remove_all(roaming);
    fs::create_directories(roaming);
    // The user's roaming folder for this test only; the other tests see the real one.
    struct RoamingFolder {
        std::wstring before = _wgetenv(L"APPDATA") != nullptr ? _wgetenv(L"APPDATA") : L"";
        explicit RoamingFolder(const fs::path& folder) {
            _wputenv_s(L"APPDATA", folder.wstring().c_str());
        }
        ~RoamingFolder() { _wputenv_s(L"APPDATA", before.c_str()); }
    } roamingFolder(roaming);

    {
        SCOPED_TRACE("no settings file beside the program");
        const ProgramPlaces places =
            FindProgramPlaces(empty + "\\Tessaly.exe", PlaceRules::Windows, ThisSystem());
        const fs::path expected = roaming / "Tessaly" / "Quenlo.ini";
        EXPECT_EQ(places.settingsFile, expected);
        EXPECT_FALSE(places.settingsBesideProgram);
        Open(places);
        ASSERT_FALSE(HasFatalFailure());
        ConfirmOptions(8);
        EXPECT_EQ(LoadSettings(CConfig::AtFile(expected)).PlaySpeed, 8);
        EXPECT_TRUE(EntryNames(empty).empty()) << "nothing made in the program's folder";
        Close();
    }
    {
        SCOPED_TRACE("a settings file beside the program");
        const fs::path beside = fs::path(withSettings) / "Quenlo.ini";
        const std::string old = ReadBytes(beside);
        const ProgramPlaces places =
            FindProgramPlaces(withSettings + "\\Tessaly.exe", PlaceRules::Windows, ThisSystem());
        EXPECT_EQ(places.settingsFile, beside) << "the file beside the program wins";
        Open(places);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(dialog_->Program()->Settings().PlaySpeed, 4) << "read from the file beside";
        ConfirmOptions(9);
        EXPECT_EQ(Status(), kOptionsNotSaved);
        EXPECT_EQ(ReadBytes(beside), old);
        EXPECT_EQ(EntryNames(withSettings), std::vector<std::string>{"Quenlo.ini"});
        Close();
    }
    fs::remove_all(roaming);
}

// Not a test of its own: the holder process that SettingsFileTest.AFileHeldByAnotherProgram
// starts. It opens the file as a virus scanner or a sync tool does (others may read and write
// it, not delete or rename over it), says so, and keeps it open until told to let go.
TEST(SettingsFileHolder, DISABLED_HoldsTheFile) {
    const char* file = std::getenv(kHoldFileVariable);
    ASSERT_NE(file, nullptr);
    const Handle held(CreateFileW(fs::path(file).wstring().c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(held.get(), INVALID_HANDLE_VALUE);
    const Handle heldEvent(OpenEventW(EVENT_MODIFY_STATE, FALSE, kHeldEvent));
    const Handle release(OpenEventW(SYNCHRONIZE, FALSE, kReleaseEvent));
    ASSERT_NE(heldEvent.get(), nullptr);
    ASSERT_NE(release.get(), nullptr);
    SetEvent(heldEvent.get());
    WaitForSingleObject(release.get(), 30000);
}

// Starts this test program as the holder of `file`; ends it (by the release event) when it
// goes.
class HolderProcess {
  public:
    explicit HolderProcess(const fs::path& file)
        : held_(CreateEventW(nullptr, TRUE, FALSE, kHeldEvent)),
          release_(CreateEventW(nullptr, TRUE, FALSE, kReleaseEvent)) {
        SetEnvironmentVariableW(L"TESSALY_HOLD_FILE", file.wstring().c_str());
        std::wstring self(MAX_PATH, L'\0');
        self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
        std::wstring commandLine = L"\"" + self +
                                   L"\" --gtest_also_run_disabled_tests "
                                   L"--gtest_filter=SettingsFileHolder.DISABLED_HoldsTheFile";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &process_)) {
            CloseHandle(process_.hThread);
        }
    }
    ~HolderProcess() {
        Release();
        if (process_.hProcess != nullptr) {
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hProcess);
        }
    }
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    // Whether the holder has the file open.
    bool WaitHeld() const {
        return process_.hProcess != nullptr &&
               WaitForSingleObject(held_.get(), 20000) == WAIT_OBJECT_0;
    }
    void Release() { SetEvent(release_.get()); }
    // Whether the holder has gone, having closed the file.
    bool WaitGone() const { return WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0; }

  private:
    Handle held_;
    Handle release_;
    PROCESS_INFORMATION process_{};
};

// Another program holds the settings file open while the user presses OK. The options are one
// replacement of the file, so a refusal leaves the whole old file; it is tried again for a
// moment, and a refusal that lasts is reported. Windows refuses a rename over a file that is
// open without shared deletion, and Wine checks the same sharing rule between processes.
TEST_F(SettingsFileTest, AFileHeldByAnotherProgram) {
    const fs::path settings = CConfig(TestProgramPath()).path();
    const std::string old = "[SPEED]\r\nPlaySpeed:=4\r\n";
    struct Case {
        const char* name;
        // When the holder lets go after OK was pressed; never while the save is tried.
        std::chrono::milliseconds releaseAfter;
        bool saved;
    };
    const Case cases[] = {
        {"held throughout", 5000ms, false},
        {"let go while the save is tried again", 50ms, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReplaceFileAtomically(settings, old));
        Diagnostics().Clear();
        HolderProcess holder(settings);
        ASSERT_TRUE(holder.WaitHeld()) << "the holder process did not open the file";
        Open(RunningProgramPlaces());
        ASSERT_FALSE(HasFatalFailure());

        // Let go only once OK is pressed: its first attempt is refused, a later one goes through.
        std::thread releaser;
        ConfirmOptions(9, [&] {
            if (c.releaseAfter < 1s) {
                releaser = std::thread([&] {
                    std::this_thread::sleep_for(c.releaseAfter);
                    holder.Release();
                });
            }
        });
        if (releaser.joinable()) {
            releaser.join();
        }
        if (c.saved) {
            EXPECT_EQ(LoadSettings(CConfig::AtFile(settings)).PlaySpeed, 9);
            EXPECT_NE(Status(), kOptionsNotSaved);
        } else {
            EXPECT_EQ(Status(), kOptionsNotSaved);
            EXPECT_EQ(ReadBytes(settings), old) << "the old file, whole";
            bool logged = false;
            for (const std::string& line : Diagnostics().Lines()) {
                logged = logged || line.find("options not saved") != std::string::npos;
            }
            EXPECT_TRUE(logged) << "reported in the diagnostic log";
            EXPECT_EQ(dialog_->Program()->Settings().PlaySpeed, 9)
                << "the choices hold for this run, though not kept";
        }
        holder.Release();
        EXPECT_TRUE(holder.WaitGone());
        Close();
        const std::vector<std::string> left = EntryNames(settings.parent_path());
        for (const std::string& name : left) {
            EXPECT_FALSE(name.starts_with("Quenlo.ini.")) << "a temporary file left: " << name;
        }
    }
    RemoveSettingsFile();
}

}  // namespace
}  // namespace tessaly
