#include "config/program_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/atomic_file.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

class ProgramSettingsTest : public ::testing::Test {
  protected:
    ProgramSettingsTest() : config_((folder_ / "tessaly").string()) {}

    void WriteSettingsFile(std::string_view text) { WriteBytes(config_.path(), text); }

    TempFolder folder_;
    CConfig config_;
};

TEST_F(ProgramSettingsTest, MissingFileGivesTheDefaultsAndCreatesNothing) {
    const ProgramSettings settings = LoadSettings(config_);
    EXPECT_EQ(settings.PlaySpeed, 1);
    EXPECT_TRUE(settings.AlwaysHint);
    EXPECT_FALSE(settings.MinimizeToTray);
    EXPECT_TRUE(settings.AlwaysOnTop);
    EXPECT_TRUE(settings.AlwaysPlayAgain);
    EXPECT_EQ(settings.PlayTime, 6);
    EXPECT_FALSE(settings.PlaySoundOnStart) << "unlike the record before the first load";
    EXPECT_EQ(settings.SoundFile, "Quenlo.wav");
    EXPECT_TRUE(folder_.EntryNames().empty());
}

TEST_F(ProgramSettingsTest, SpeedsOutsideOneToTenBecomeOne) {
    const struct {
        const char* entry;
        int expected;
    } cases[] = {{"0", 1}, {"11", 1}, {"-3", 1}, {"10", 10}, {"4", 4}, {"fast", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        WriteSettingsFile(std::string("[SPEED]\r\nPlaySpeed:=") + c.entry + "\r\n");
        EXPECT_EQ(LoadSettings(config_).PlaySpeed, c.expected);
    }
}

TEST_F(ProgramSettingsTest, PlayTimeLimitForcesPlayAgainOn) {
    const struct {
        const char* playTime;
        bool expectedPlayAgain;
        int expectedPlayTime;
    } cases[] = {{"2", true, 2}, {"-1", true, -1}, {"6", false, 6}, {"9", false, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        WriteSettingsFile(std::string("[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=") +
                          c.playTime + "\r\n");
        const ProgramSettings settings = LoadSettings(config_);
        EXPECT_EQ(settings.AlwaysPlayAgain, c.expectedPlayAgain);
        EXPECT_EQ(settings.PlayTime, c.expectedPlayTime);
    }
}

TEST_F(ProgramSettingsTest, KeysMatchInAnyCaseButNeedTheirColon) {
    WriteSettingsFile("[speed]\r\nplayspeed:=4\r\n[general]\r\nALWAYSHINT:=0\r\n");
    ProgramSettings settings = LoadSettings(config_);
    EXPECT_EQ(settings.PlaySpeed, 4);
    EXPECT_FALSE(settings.AlwaysHint);

    WriteSettingsFile("[SPEED]\r\nPlaySpeed=4\r\n");
    EXPECT_EQ(LoadSettings(config_).PlaySpeed, 1);
}

TEST_F(ProgramSettingsTest, SaveWritesAFreshFileInItsCanonicalOrder) {
    ProgramSettings values;
    values.PlaySpeed = 4;
    values.MinimizeToTray = true;
    values.AlwaysOnTop = false;
    values.PlayTime = -1;  // the dialog's list had no selection
    values.SoundFile = "sounds/ding.wav";
    SaveSettings(config_, values);
    EXPECT_EQ(ReadBytes(config_.path()),
              "[SPEED]\r\nPlaySpeed:=4\r\n"
              "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=-1\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sounds/ding.wav\r\n");
}

TEST_F(ProgramSettingsTest, SavedValuesSurviveTheReloadIncludingTheStartUpSound) {
    WriteSettingsFile("; mine\r\n[sound]\r\nPlaySoundOnStart:=0\r\nVolume:=3\r\n");
    ProgramSettings values;
    values.PlaySpeed = 7;
    values.AlwaysHint = false;
    values.MinimizeToTray = true;
    values.AlwaysOnTop = false;
    values.AlwaysPlayAgain = true;
    values.PlayTime = 3;
    values.PlaySoundOnStart = true;
    values.SoundFile = "D:\\x.wav";
    SaveSettings(config_, values);
    EXPECT_EQ(LoadSettings(config_), values);

    const std::string text = ReadBytes(config_.path());
    EXPECT_TRUE(
        text.starts_with("; mine\r\n[sound]\r\nPlaySoundOnStart:=0\r\nVolume:=3\r\n"
                         "PlaySoundOnStart2:=1\r\n"))
        << text;

    values.PlaySoundOnStart = false;
    SaveSettings(config_, values);
    EXPECT_FALSE(LoadSettings(config_).PlaySoundOnStart);
}

// The options dialog's OK saves every value back; a sound file named in characters beyond
// Latin-1 must come back as the user's file held it, and the untouched lines byte for byte.
TEST_F(ProgramSettingsTest, AUnicodeFileKeepsItsCharactersThroughLoadAndSave) {
    const std::string original = Utf16Le(
        u"; \u30e1\u30e2 \U0001F3B5\r\n[SOUND]\r\nSoundFile:=C:\\\u97f3\\\u0434\u0437.wav\r\n"
        u"\xD800lone=1\r\n");
    WriteSettingsFile(original);
    const ProgramSettings loaded = LoadSettings(config_);
    EXPECT_EQ(loaded.SoundFile, "C:\\\xE9\x9F\xB3\\\xD0\xB4\xD0\xB7.wav");

    SaveSettings(config_, loaded);
    const std::string saved = ReadBytes(config_.path());
    EXPECT_TRUE(saved.starts_with(original)) << "the user's lines changed";
    EXPECT_EQ(LoadSettings(config_), loaded);
}

// A settings file is never anywhere near this size; one that is, is not read at all (it could
// stall the start or exhaust the memory) and, being unreadable, is never written over.
TEST_F(ProgramSettingsTest, AnOversizedFileGivesTheDefaultsAndIsNeverOverwritten) {
    const std::string settings = "[SPEED]\r\nPlaySpeed:=3\r\n";
    const struct {
        const char* rule;
        std::size_t size;
        int speed;
    } cases[] = {
        {"exactly at the limit", kReadLimit, 3},
        {"one byte over the limit", kReadLimit + 1, 1},
        {"gigabytes", std::size_t{3} << 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        WriteSettingsFile(settings);
        // Sparse: the rest reads as NUL bytes, which end no line, without taking disk space.
        std::filesystem::resize_file(config_.path(), c.size);
        EXPECT_EQ(LoadSettings(config_).PlaySpeed, c.speed);

        ProgramSettings values;
        values.PlaySpeed = 9;
        const bool fits = c.speed == 3;
        EXPECT_EQ(config_.WriteInt("SPEED", "PlaySpeed:", 9), fits);
        if (!fits) {
            EXPECT_EQ(std::filesystem::file_size(config_.path()), c.size);
            std::string start(settings.size(), '\0');
            std::ifstream(config_.path(), std::ios::binary).read(start.data(), start.size());
            EXPECT_EQ(start, settings);
        }
    }
}

TEST_F(ProgramSettingsTest, FailedSaveKeepsTheOldFile) {
    WriteSettingsFile("[SPEED]\r\nPlaySpeed:=3\r\n");
    std::filesystem::permissions(config_.path(), std::filesystem::perms::owner_read);
    ProgramSettings values;
    values.PlaySpeed = 9;
    SaveSettings(config_, values);
    EXPECT_EQ(LoadSettings(config_).PlaySpeed, 3);
}

// A file another program holds for a moment refuses its replacement: the save tries again,
// and a refusal that lasts leaves the whole old file, never some keys written and others not.
TEST_F(ProgramSettingsTest, ASaveIsOneReplacementTriedAgainWhileRefused) {
    const std::string old = "[SPEED]\r\nPlaySpeed:=4\r\n";
    ProgramSettings values;
    values.PlaySpeed = 9;
    values.SoundFile = "bell.wav";
    // A folder where the file should be refuses every replacement, even for root.
    const auto refuse = [&] {
        std::filesystem::remove(config_.path());
        std::filesystem::create_directory(config_.path());
    };
    const auto allow = [&] {
        std::filesystem::remove(config_.path());
        WriteSettingsFile(old);
    };
    const struct {
        const char* name;
        int refusals;  // attempts refused before the file is free again
        bool saved;
    } cases[] = {
        {"free at once", 0, true},
        {"free at the third attempt", 2, true},
        {"held throughout", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refusals > 0 ? refuse() : allow();
        std::vector<int> waits;
        const SaveRetry retry{.attempts = 5, .wait = [&](int attempt) {
                                  waits.push_back(attempt);
                                  if (attempt > c.refusals) {
                                      allow();
                                  }
                              }};
        EXPECT_EQ(SaveSettings(config_, values, retry), c.saved);
        EXPECT_EQ(waits.size(), static_cast<std::size_t>(std::min(c.refusals, 4)));
        if (c.saved) {
            EXPECT_EQ(LoadSettings(config_), values);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(config_.path())) << "left as it was";
            EXPECT_EQ(folder_.EntryNames().size(), 1u) << "no temporary file left behind";
        }
    }
}

}  // namespace
}  // namespace tessaly
