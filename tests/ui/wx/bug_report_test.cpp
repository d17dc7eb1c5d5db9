// The bug report: its window as another X client sees it while it is open, and the report
// folder it saves.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <fstream>

#include "base/bmp_file.h"
#include "platform/x11/x11_desktop.h"
#include "ui/bug_report_writer.h"
#include "ui/wx/bug_report_dialog.h"
#include "ui_test_support.h"

namespace tessaly {
namespace {

// Reads the whole file as text; a file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BugReport, WindowClassAndTitleAsAnotherClientSeesThem) {
    // A second X connection, so the title and class are checked as another program sees them.
    std::unique_ptr<X11Desktop> other = X11Desktop::Connect();
    ASSERT_NE(other, nullptr);
    test::TempFolder folder;
    std::filesystem::path saved;
    BugReportDialog dialog(
        nullptr,
        [] {
            // Fixed contents, which the saved files below are compared against.
            return BugReportContents{.diagnosticLine = "Screen: 3:10,20",
                                     .stateString = std::string(31, '.'),
                                     .recentEvents = {"0.000 browser found 0x1", "0.500 lost"},
                                     .lastFrame = Image(40, 30, MakeColor(10, 20, 30))};
        },
        folder.path());
    bool seen = false;
    // CallAfter runs this inside ShowModal's loop, once the dialog is up; EndModal then lets
    // ShowModal return to the test.
    dialog.CallAfter([&] {
        const auto shown = [&] {
            for (const WindowHandle window : other->TopLevelWindows()) {
                if (other->GetWindowTitle(window) == "Send Bug Report" &&
                    other->GetWindowClass(window) == "libBRDlg") {
                    return true;
                }
            }
            return false;
        };
        // Pumps through the other connection until a top-level window with both the title and the
        // class appears.
        seen = test::PumpUntil(shown);
        dialog.Description()->SetValue("The pieces were not found.");
        // A failed save leaves an empty path, which the assertion after the modal run catches.
        saved = dialog.Save().value_or(std::filesystem::path());
        dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
    EXPECT_TRUE(seen);
    ASSERT_FALSE(saved.empty());
    // The saved description gains a trailing newline.
    EXPECT_EQ(Read(saved / "description.txt"), "The pieces were not found.\n");
    EXPECT_NE(Read(saved / "diagnostic.txt").find("Screen: 3:10,20"), std::string::npos);
    const std::optional<Image> frame = ReadBmpFile(saved / "frame.bmp");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->size(), (Size{40, 30}));
    EXPECT_NE(Read(saved / "inspection.json").find('{'), std::string::npos);
    // Each recent event goes on its own line, in order.
    EXPECT_EQ(Read(saved / "events.txt"), "0.000 browser found 0x1\n0.500 lost\n");
}

TEST(BugReport, FolderContentsAndFailures) {
    test::TempFolder folder;
    const std::filesystem::path settings = folder.path() / "Quenlo.ini";
    std::ofstream(settings) << "[Settings]\nSpeed=3\n";
    struct Case {
        const char* name;
        Image frame;
        std::vector<std::string> files;
    };
    // Whether a frame was captured decides the frame files: a frame gives frame.bmp and
    // inspection.json, an empty Image gives frame-missing.txt instead.
    const Case cases[] = {
        {"with a frame",
         Image(8, 6, MakeColor(1, 2, 3)),
         {"description.txt", "diagnostic.txt", "events.txt", "Quenlo.ini", "frame.bmp",
          "inspection.json"}},
        {"before any capture",
         Image(),
         {"description.txt", "diagnostic.txt", "events.txt", "Quenlo.ini", "frame-missing.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::filesystem::path> report =
            MakeReportFolder(folder.path() / "reports");
        ASSERT_TRUE(report.has_value());
        std::string error;
        EXPECT_TRUE(WriteBugReport(
            *report, {.description = "d", .settingsFile = settings, .lastFrame = c.frame}, error))
            << error;
        for (const std::string& file : c.files) {
            EXPECT_TRUE(std::filesystem::exists(*report / file)) << file;
        }
        // The settings file is copied into the report unchanged.
        EXPECT_EQ(Read(*report / "Quenlo.ini"), "[Settings]\nSpeed=3\n");
    }
    // Two reports in the same second get two folders.
    const auto first = MakeReportFolder(folder.path() / "same");
    const auto second = MakeReportFolder(folder.path() / "same");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // A folder that cannot be made (its parent is a file) is reported, not written around.
    std::ofstream(folder.path() / "file") << "x";
    EXPECT_FALSE(MakeReportFolder(folder.path() / "file" / "reports").has_value());
    std::string error;
    // Writing into a folder that was never made fails, and the error text names description.txt.
    EXPECT_FALSE(WriteBugReport(folder.path() / "missing", {.description = "d"}, error));
    EXPECT_NE(error.find("description.txt"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
