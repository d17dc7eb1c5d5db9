#include "config/program_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST_F(ProgramSettingsTest, FailedSaveKeepsTheOldFile) {
    WriteSettingsFile("[SPEED]\r\nPlaySpeed:=3\r\n");
    std::filesystem::permissions(config_.path(), std::filesystem::perms::owner_read);
    ProgramSettings values;
    values.PlaySpeed = 9;
    SaveSettings(config_, values);
    EXPECT_EQ(LoadSettings(config_).PlaySpeed, 3);
}

}  // namespace
}  // namespace tessaly
