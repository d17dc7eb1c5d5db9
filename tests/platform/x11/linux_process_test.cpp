/*
 * Tests ProgramOfProcess, which names the program behind a process id using a /proc-style folder.
 * The name comes from the file name of the `exe` link, with a " (deleted)" ending dropped; failing
 * that, it comes from `comm` without its newline, and with neither readable it is empty. Each case
 * builds a fresh folder holding a `4242` subfolder and hands its root to the function.
 */
#include "platform/x11/linux_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "config/temp_folder.h"

namespace tessaly {
namespace {

// Process folders as /proc shows them: an `exe` link that may be missing (unreadable), and a
// `comm` file that may be missing too.
TEST(LinuxProcessTest, TheExecutableLinkFirstThenTheProcessName) {
    struct Case {
        const char* what;
        std::optional<std::string> exe;
        std::optional<std::string> comm;
        std::string program;
    };
    const Case cases[] = {
        {"executable link", "/usr/lib/chromium/chromium", "chromium", "chromium"},
        {"link wins over a renamed process", "/opt/google/chrome/chrome", "CrBrowserMain",
         "chrome"},
        {"file replaced by an update while running", "/usr/lib/chromium/chromium (deleted)",
         "chromium", "chromium"},
        {"name with a space", "/opt/Some App/some app", std::nullopt, "some app"},
        {"unreadable link: the process name", std::nullopt, "chromium-browse\n", "chromium-browse"},
        {"nothing readable", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder proc;
        const std::filesystem::path folder = proc / "4242";
        std::filesystem::create_directories(folder);
        if (c.exe) {
            // The link's target need not exist: the expected names come from the link's text
            // alone, as for a deleted program.
            std::filesystem::create_symlink(*c.exe, folder / "exe");
        }
        if (c.comm) {
            std::ofstream(folder / "comm") << *c.comm;
        }
        EXPECT_EQ(ProgramOfProcess(4242, proc.path()), c.program);
    }
}

// A missing process folder gives an empty name, and so do the ids 0 and -1 against the default
// root.
TEST(LinuxProcessTest, NoProcessNoProgram) {
    TempFolder proc;
    EXPECT_EQ(ProgramOfProcess(4242, proc.path()), "");
    EXPECT_EQ(ProgramOfProcess(0), "");
    EXPECT_EQ(ProgramOfProcess(-1), "");
}

// Checked against the real /proc, using this test program's own id.
TEST(LinuxProcessTest, ThisProcessIsTheTestProgram) {
    EXPECT_EQ(ProgramOfProcess(getpid()),
              std::filesystem::read_symlink("/proc/self/exe").filename().string());
}

}  // namespace
}  // namespace tessaly
