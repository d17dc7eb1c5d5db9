// GoogleTest before Xlib, whose macros (None, Bool, Status) would break GoogleTest's names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
// clang-format on

#include "platform/x11/linux_launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "config/temp_folder.h"
#include "x11_desktop_fixture.h"

namespace tessaly {
namespace {

// FindOnPath returns an absolute path for a bare program name found on PATH. It returns an empty
// string for an unknown name, for anything holding a slash, and for an empty name.
TEST(LinuxLaunchTest, ProgramsAreFoundOnlyByNameOnPath) {
    const std::string shell = FindOnPath("sh");
    ASSERT_FALSE(shell.empty());
    EXPECT_EQ(shell.front(), '/');
    EXPECT_EQ(FindOnPath("no-such-program-tessaly"), "");
    EXPECT_EQ(FindOnPath("bin/sh"), "") << "a path is not a name";
    EXPECT_EQ(FindOnPath(""), "");
}

// MakePrivateFolder creates every missing level of an absolute path, each with permission bits
// 0700; masking st_mode with 0777 leaves just those bits for the check.
TEST(LinuxLaunchTest, PrivateFolderIsMadeForTheUserAlone) {
    TempFolder temp;
    const std::filesystem::path profile = temp.path() / "cache" / "tessaly" / "browser-profile";
    ASSERT_TRUE(MakePrivateFolder(profile));
    for (const std::filesystem::path& made :
         {temp.path() / "cache", temp.path() / "cache" / "tessaly", profile}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    // Calling it again on the folder it made succeeds.
    EXPECT_TRUE(MakePrivateFolder(profile)) << "an existing folder of the user's will do";

    std::filesystem::create_directory_symlink(temp.path() / "cache", temp.path() / "link");
    // A symbolic link to a real folder, a regular file, a path below a file and a relative path
    // are all refused.
    EXPECT_FALSE(MakePrivateFolder(temp.path() / "link")) << "a link may lead anywhere";
    std::ofstream(temp.path() / "file") << "x";
    EXPECT_FALSE(MakePrivateFolder(temp.path() / "file"));
    EXPECT_FALSE(MakePrivateFolder(temp.path() / "file" / "below"));
    EXPECT_FALSE(MakePrivateFolder("relative/folder"));
}

// Polls up to 100 times, 50 ms apart, about five seconds in all, until the file ends with a
// newline. Echo writes the newline last, so a half-written line is never returned; the text is
// empty on timeout.
std::string ReadWhenWritten(const std::filesystem::path& file) {
    for (int tries = 0; tries < 100; ++tries) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().ends_with("\n")) {
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

TEST(LinuxLaunchTest, BackgroundProgramGetsTheDisplayAndNotTheCompositor) {
    TempFolder temp;
    const std::filesystem::path out = temp.path() / "out";
    setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    // Its destructor removes WAYLAND_DISPLAY on every exit from the test, including an ASSERT's
    // early return, so later tests see it unset.
    struct Unset {
        ~Unset() { unsetenv("WAYLAND_DISPLAY"); }
    } unsetAtEnd;
    const std::string script = "echo \"[$DISPLAY][$WAYLAND_DISPLAY]\" > " + out.string();
    // Given the display ":42", the child sees DISPLAY as :42 and WAYLAND_DISPLAY empty, so it uses
    // the X display it was given.
    ASSERT_TRUE(StartBackgroundProgram({FindOnPath("sh"), "-c", script}, ":42"));
    EXPECT_EQ(ReadWhenWritten(out), "[:42][]\n");

    // Removed so that the next read waits for the second program's output and not the first's.
    std::filesystem::remove(out);
    ASSERT_TRUE(StartBackgroundProgram({FindOnPath("sh"), "-c", script}, ""));
    EXPECT_NE(ReadWhenWritten(out).find("[wayland-test]"), std::string::npos)
        << "no display given: the environment as it is";

    // A missing executable, a program that exits at once with status 3, and an empty argument list
    // each count as not started.
    EXPECT_FALSE(StartBackgroundProgram({"/no/such/program"}, ""));
    EXPECT_FALSE(StartBackgroundProgram({FindOnPath("sh"), "-c", "exit 3"}, ""))
        << "a program that fails at once did not start";
    EXPECT_FALSE(StartBackgroundProgram({}, ""));
}

// The nested server runs on the test's private Xvfb, as it would on Xwayland.
class NestedXServerTest : public X11DesktopTest {};

// Skipped without Xephyr. The nested server runs on the test's display under its own display name,
// with the size NestedXServer declares, and shows a window on the host titled as asked.
TEST_F(NestedXServerTest, ServerHasTheGamesSizeAndEndsWithItsOwner) {
    if (FindOnPath("Xephyr").empty()) {
        GTEST_SKIP() << "Xephyr is not installed (Debian: xserver-xephyr)";
    }
    std::unique_ptr<NestedXServer> server = NestedXServer::Start("Tessaly test", displayName());
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->Running());
    EXPECT_NE(server->display(), displayName());
    Display* nested = XOpenDisplay(server->display().c_str());
    ASSERT_NE(nested, nullptr) << server->display();
    EXPECT_EQ(DisplayWidth(nested, DefaultScreen(nested)), NestedXServer::kWidth);
    EXPECT_EQ(DisplayHeight(nested, DefaultScreen(nested)), NestedXServer::kHeight);
    XCloseDisplay(nested);
    // Its window is on the host display under the title given.
    EXPECT_TRUE(WaitUntil([&] {
        for (const WindowHandle window : desktop().TopLevelWindows()) {
            if (desktop().GetWindowTitle(window) == "Tessaly test") {
                return true;
            }
        }
        return false;
    }));

    // Copied before reset, because the server object is gone after it; once it is gone, the name
    // opens no display.
    const std::string name = server->display();
    server.reset();
    Display* gone = XOpenDisplay(name.c_str());
    EXPECT_EQ(gone, nullptr);
    if (gone != nullptr) {
        XCloseDisplay(gone);
    }
}

}  // namespace
}  // namespace tessaly
