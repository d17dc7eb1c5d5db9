/*
 * Drives the Win32 bug-report window end to end against a temporary report folder. The window gets
 * a callback supplying the report's contents and the folder to save into. The test checks the
 * window's class and title, types a description, clicks Save, pumps messages, then inspects the
 * one folder Save leaves and the window's state.
 */
#include "ui/win32/bug_report_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/support_library.h"
#include "platform/win32/win32_text.h"
#include "window_test_support.h"

namespace tessaly {
namespace {

// Reads the whole file as raw bytes. A missing file yields an empty string, so the later find
// checks fail instead of throwing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bug-report window is the class and title the monitor looks for, and Save writes the
// report folder as the other front ends do: the user's words and the diagnostic line in it.
TEST(BugReportWindowTest, IsTheClassTheMonitorSeeksAndSavesTheReportFolder) {
    const std::filesystem::path parent =
        std::filesystem::temp_directory_path() / L"tessaly-bug-report-test";
    std::error_code error;
    // Cleared first so a folder left by an earlier run cannot spoil the folder count; the error
    // code keeps a missing folder from throwing.
    std::filesystem::remove_all(parent, error);

    BugReportWindow window(
        [] {
            return BugReportContents{.diagnosticLine = "Screen: 3:100,50",
                                     .stateString = std::string(31, '.'),
                                     .lastFrame = Image(4, 3, MakeColor(10, 20, 30))};
        },
        parent);
    HWND dialog = window.Create(nullptr);
    ASSERT_NE(dialog, nullptr);
    wchar_t className[64] = {};
    GetClassNameW(dialog, className, 64);
    EXPECT_EQ(std::wstring(className), WideFromUtf8(SupportLibrary::kBugReportWindowClass));
    EXPECT_EQ(WindowText(dialog), WideFromUtf8(SupportLibrary::kBugReportWindowTitle));

    SetDlgItemTextW(dialog, BugReportWindow::kDescription, L"The piece went to the wrong cell");
    SendDlgItemMessageW(dialog, BugReportWindow::kSave, BM_CLICK, 0, 0);
    // The click is handled through the message loop, so pumping lets Save write its files before
    // the folder is listed.
    PumpFor(std::chrono::milliseconds(20));

    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
        folders.push_back(entry.path());
    }
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_NE(ReadFile(folders[0] / "description.txt").find("The piece went to the wrong cell"),
              std::string::npos);
    EXPECT_NE(ReadFile(folders[0] / "diagnostic.txt").find("Screen: 3:100,50"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folders[0] / "frame.bmp"));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, BugReportWindow::kSave)));
    EXPECT_NE(WindowText(GetDlgItem(dialog, BugReportWindow::kResult)).find(L"Report saved in"),
              std::wstring::npos);
    std::filesystem::remove_all(parent, error);
}

}  // namespace
}  // namespace tessaly
