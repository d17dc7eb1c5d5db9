// Whether a new file can be made in a folder, asked by making one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/durable_file.h"
#include "config/temp_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(FolderProbeTest, AWritableFolderSaysSoAndKeepsOnlyItsOwnFiles) {
    TempFolder folder;
    WriteBytes(folder / "Quenlo.ini", "[SPEED]\r\n");
    EXPECT_TRUE(CanCreateFileIn(folder.path()));
    EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"Quenlo.ini"});
    EXPECT_EQ(ReadBytes(folder / "Quenlo.ini"), "[SPEED]\r\n");
}

TEST(FolderProbeTest, AMissingFolderOrAFileIsNotWritable) {
    TempFolder folder;
    EXPECT_FALSE(CanCreateFileIn(folder / "missing"));
    WriteBytes(folder / "file", "x");
    EXPECT_FALSE(CanCreateFileIn(folder / "file"));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

#ifndef _WIN32
// An installed program's folder belongs to root; its users cannot write there. The check runs
// in a child that has become an unprivileged user, so it needs to start as root.
TEST(FolderProbeTest, AFolderOfAnotherOwnerIsNotWritable) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    TempFolder folder;
    fs::create_directories(folder / "root-only");
    fs::create_directories(folder / "everyone");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec |
                                       fs::perms::group_read | fs::perms::others_exec |
                                       fs::perms::others_read);
    fs::permissions(folder / "root-only", fs::perms::owner_all | fs::perms::group_exec |
                                              fs::perms::group_read | fs::perms::others_exec |
                                              fs::perms::others_read);
    fs::permissions(folder / "everyone", fs::perms::all);

    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        const bool rootOnly = CanCreateFileIn(folder / "root-only");
        const bool everyone = CanCreateFileIn(folder / "everyone");
        ::_exit(!rootOnly && everyone ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong answer; 2: could not change user";
    EXPECT_TRUE(fs::is_empty(folder / "everyone"));
}
#endif

}  // namespace
}  // namespace tessaly
