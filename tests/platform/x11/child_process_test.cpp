#include "child_process.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tessaly {
namespace {

using std::chrono::milliseconds;

class ChildProcessTest : public ::testing::Test {
  protected:
    ChildProcessTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessaly-child.XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~ChildProcessTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(ChildProcessTest, OutputGoesToTheFileAndTheExitStatusIsKept) {
    ASSERT_FALSE(folder_.empty());
    const std::filesystem::path output = folder_ / "output.txt";
    std::optional<ChildProcess> child =
        ChildProcess::Start({"sh", "-c", "echo \"$GREETING\"; echo oops >&2; exit 3"},
                            {"GREETING=hello"}, output.string());
    ASSERT_TRUE(child.has_value());
    ASSERT_TRUE(child->WaitUntilEnded(milliseconds(10000)));
    EXPECT_FALSE(child->Running());
    EXPECT_EQ(child->ExitStatus(), 3);
    EXPECT_EQ(Read(output), "hello\noops\n");
}

TEST_F(ChildProcessTest, AnExtraEnvironmentEntryReplacesTheInheritedOne) {
    ASSERT_FALSE(folder_.empty());
    const std::filesystem::path output = folder_ / "output.txt";
    std::optional<ChildProcess> child =
        ChildProcess::Start({"sh", "-c", "echo \"$HOME\""}, {"HOME=/elsewhere"}, output.string());
    ASSERT_TRUE(child.has_value());
    ASSERT_TRUE(child->WaitUntilEnded(milliseconds(10000)));
    EXPECT_EQ(Read(output), "/elsewhere\n");
}

TEST_F(ChildProcessTest, AChildThatOutlivesTheWaitIsKilledWithoutAnExitStatus) {
    std::optional<ChildProcess> child = ChildProcess::Start({"sleep", "30"}, {});
    ASSERT_TRUE(child.has_value());
    EXPECT_FALSE(child->WaitUntilEnded(milliseconds(50)));
    EXPECT_TRUE(child->Running());
    EXPECT_EQ(child->ExitStatus(), std::nullopt);

    child->Kill();
    EXPECT_FALSE(child->Running());
    EXPECT_EQ(child->ExitStatus(), std::nullopt) << "a signal ended it";
    child->Kill();  // a second time does nothing
}

TEST_F(ChildProcessTest, AProgramThatCannotBeStartedEndsWithStatus127) {
    std::optional<ChildProcess> child = ChildProcess::Start({"tessaly-no-such-program"}, {});
    ASSERT_TRUE(child.has_value());
    ASSERT_TRUE(child->WaitUntilEnded(milliseconds(10000)));
    EXPECT_EQ(child->ExitStatus(), 127);
}

}  // namespace
}  // namespace tessaly
