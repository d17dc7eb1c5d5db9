#include "config/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/temp_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFileTest, ReplacesTheContentAndLeavesNothingElse) {
    TempFolder folder;
    const auto file = folder / "a.ini";
    WriteBytes(file, "old content that is longer than the new one");
#ifndef _WIN32
    // Windows keeps no permission bits but the read-only mark, which a writable file lacks.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif

    ASSERT_TRUE(ReplaceFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
#ifndef _WIN32
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"a.ini"});
}

// The file is replaced as a whole, never rewritten in place, so a reader can never catch it
// half written; what a reader that opened it before sees depends on the system.
TEST(AtomicFileTest, AReaderOfTheOldFileNeverSeesAHalfWrittenOne) {
    TempFolder folder;
    const auto file = folder / "a.ini";
    const std::string old = "old content that is longer than the new one";
    WriteBytes(file, old);
    {
        std::ifstream earlierReader(file, std::ios::binary);
#ifdef _WIN32
        // Windows does not replace a file that is open without shared deletion: the write
        // fails whole, and the old file stays until the next save.
        EXPECT_FALSE(ReplaceFileAtomically(file, "new"));
        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"a.ini"});
#else
        // POSIX lets the reader keep the old file while the name moves to the new one.
        ASSERT_TRUE(ReplaceFileAtomically(file, "new"));
        EXPECT_EQ(ReadBytes(file), "new");
#endif
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlierReader), {}), old);
    }
    EXPECT_TRUE(ReplaceFileAtomically(file, "newer"));
    EXPECT_EQ(ReadBytes(file), "newer");
}

TEST(AtomicFileTest, FailedRenameKeepsTheTargetAndRemovesTheTemporary) {
    TempFolder folder;
    // A non-empty folder cannot be replaced by a file, so the last step of the write fails
    // after the temporary file was written in full.
    const auto target = folder / "a.ini";
    fs::create_directory(target);
    WriteBytes(target / "inside", "kept");

    EXPECT_FALSE(ReplaceFileAtomically(target, "new"));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadBytes(target / "inside"), "kept");
    EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"a.ini"});
}

TEST(AtomicFileTest, RefusesReadOnlyFilesAndMissingFolders) {
    TempFolder folder;
    const auto file = folder / "a.ini";
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(ReplaceFileAtomically(file, "new"));
    EXPECT_EQ(ReadBytes(file), "old");

    EXPECT_FALSE(ReplaceFileAtomically(folder / "no" / "a.ini", "new"));
    EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"a.ini"});
}

#ifndef _WIN32
// The owner's write bit says nothing to a process of another user: in a folder everyone may
// write to, a rename would replace a file that process could never write itself. The check
// runs in a child that has become an unprivileged user, so it needs to start as root.
TEST(AtomicFileTest, RefusesAFileTheSystemDoesNotLetThisUserWrite) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const auto file = folder / "a.ini";
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);

    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(!dropped ? 2 : ReplaceFileAtomically(file, "new") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the file was replaced; 2: could not change user";
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(folder.EntryNames(), std::vector<std::string>{"a.ini"});
}
#endif

TEST(AtomicFileTest, WritingThroughALinkReplacesTheFileItPointsTo) {
    TempFolder folder;
    WriteBytes(folder / "real.ini", "old");
    std::error_code error;
    fs::create_symlink("real.ini", folder / "link.ini", error);
    if (error) {
        // Windows grants symbolic links to administrators and developer mode only.
        GTEST_SKIP() << "this system lets us make no symbolic link: " << error.message();
    }

    ASSERT_TRUE(ReplaceFileAtomically(folder / "link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.ini"));
    EXPECT_EQ(ReadBytes(folder / "real.ini"), "new");
}

TEST(AtomicFileTest, ReadingSomethingThatIsNoFileGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(ReadWholeFile(folder / "missing"));
    EXPECT_FALSE(ReadWholeFile(folder.path()));
    WriteBytes(folder / "empty", "");
    EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
}

TEST(AtomicFileTest, AFileLargerThanTheLimitIsNotRead) {
    TempFolder folder;
    const auto file = folder / "a.ini";
    for (const std::size_t limit : {std::size_t{0}, std::size_t{5}, std::size_t{100000}}) {
        SCOPED_TRACE(limit);
        const std::string content(limit, 'x');
        WriteBytes(file, content);
        EXPECT_EQ(ReadWholeFile(file, limit), content);
        WriteBytes(file, content + "y");
        EXPECT_FALSE(ReadWholeFile(file, limit).has_value());
    }
}

}  // namespace
}  // namespace tessaly
