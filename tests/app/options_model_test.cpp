#include "app/options_model.h"

#include <gtest/gtest.h>

#include <string>

#include "app/fake_front_end.h"
#include "config/program_path.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

class OptionsModelTest : public ::testing::Test {
  protected:
    CConfig Config() const { return CConfig((folder_ / "tessaly").string()); }
    bool SettingsFileExists() const { return std::filesystem::exists(Config().path()); }

    TempFolder folder_;
    ProgramSettings settings_;
};

TEST_F(OptionsModelTest, OpeningShowsThePlayTimeOnlyWhenItIsAnItemOfTheList) {
    const struct {
        int playTime;
        int expectedSelection;
    } cases[] = {{0, 0}, {3, 3}, {6, 6}, {7, -1}, {9, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playTime);
        settings_.PlayTime = c.playTime;
        const OptionsModel model(settings_, Config());
        EXPECT_EQ(model.PlayTimeSelection(), c.expectedSelection);
    }
}

TEST_F(OptionsModelTest, NoSelectionIsSavedAsMinusOne) {
    settings_.PlayTime = 9;
    settings_.AlwaysPlayAgain = false;
    OptionsModel model(settings_, Config());
    model.Ok();
    EXPECT_EQ(model.result(), OptionsModel::Result::Ok);
    EXPECT_EQ(LoadSettings(Config()).PlayTime, -1);
}

TEST_F(OptionsModelTest, OutOfRangeSpeedIsCorrectedInTheRecordEvenOnCancel) {
    const struct {
        int speed;
        int expected;
    } cases[] = {{0, 1}, {11, 1}, {-3, 1}, {10, 10}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        settings_.PlaySpeed = c.speed;
        OptionsModel model(settings_, Config());
        EXPECT_EQ(model.SpeedSliderPosition(), c.expected);
        EXPECT_EQ(model.SpeedCaption(), "Play Speed        " + std::to_string(c.expected) + "  ");
        model.Cancel();
        EXPECT_EQ(settings_.PlaySpeed, c.expected);
    }
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(OptionsModelTest, SliderCaptionFollowsTheSliderWithinItsRange) {
    OptionsModel model(settings_, Config());
    model.MoveSpeedSlider(7);
    EXPECT_EQ(model.SpeedCaption(), "Play Speed        7  ");
    model.MoveSpeedSlider(12);
    EXPECT_EQ(model.SpeedSliderPosition(), 10);
}

TEST_F(OptionsModelTest, UntickingPlayAgainDisablesTheListAndSelectsNeverStop) {
    settings_.PlayTime = 2;
    OptionsModel model(settings_, Config());
    EXPECT_TRUE(model.PlayTimeListEnabled());

    model.ClickAlwaysPlayAgain(false);
    EXPECT_FALSE(model.PlayTimeListEnabled());
    EXPECT_EQ(model.PlayTimeSelection(), 6);

    model.ClickAlwaysPlayAgain(true);
    EXPECT_TRUE(model.PlayTimeListEnabled());
    EXPECT_EQ(model.PlayTimeSelection(), 6) << "ticking again keeps Never Stop";
}

TEST_F(OptionsModelTest, OpeningWithPlayAgainOffKeepsTheSelectionAndDisablesTheList) {
    settings_.AlwaysPlayAgain = false;
    settings_.PlayTime = 6;
    const OptionsModel model(settings_, Config());
    EXPECT_FALSE(model.PlayTimeListEnabled());
    EXPECT_EQ(model.PlayTimeSelection(), 6);
}

TEST_F(OptionsModelTest, AnyPlayTimeChoiceTicksPlayAgain) {
    for (const int index : {2, 6}) {
        SCOPED_TRACE(index);
        settings_.AlwaysPlayAgain = false;
        OptionsModel model(settings_, Config());
        model.SelectPlayTime(index);
        EXPECT_TRUE(model.AlwaysPlayAgain());
        EXPECT_EQ(model.PlayTimeSelection(), index);
    }
}

TEST_F(OptionsModelTest, SoundControlsFollowTheStartupSoundBox) {
    settings_.PlaySoundOnStart = false;
    OptionsModel model(settings_, Config());
    EXPECT_FALSE(model.SoundControlsEnabled());
    model.ClickPlaySoundOnStart(true);
    EXPECT_TRUE(model.SoundControlsEnabled());
    EXPECT_TRUE(model.PlaySoundOnStart());
}

TEST_F(OptionsModelTest, DefaultResetsEveryValueAndTheRules) {
    settings_ = {.PlaySpeed = 7,
                 .AlwaysHint = false,
                 .MinimizeToTray = true,
                 .AlwaysOnTop = false,
                 .AlwaysPlayAgain = false,
                 .PlayTime = 9,
                 .PlaySoundOnStart = true,
                 .SoundFile = "ding.wav"};
    const ProgramSettings before = settings_;
    OptionsModel model(settings_, Config());
    model.Default();

    EXPECT_TRUE(model.AlwaysHint());
    EXPECT_FALSE(model.MinimizeToTray());
    EXPECT_TRUE(model.AlwaysOnTop());
    EXPECT_TRUE(model.AlwaysPlayAgain());
    EXPECT_EQ(model.PlayTimeSelection(), 6);
    EXPECT_FALSE(model.PlaySoundOnStart());
    EXPECT_EQ(model.SoundFile(), "Quenlo.wav");
    EXPECT_EQ(model.SpeedSliderPosition(), 1);
    EXPECT_EQ(model.SpeedCaption(), "Play Speed        1  ");
    EXPECT_TRUE(model.PlayTimeListEnabled());
    EXPECT_FALSE(model.SoundControlsEnabled());

    model.Cancel();
    EXPECT_EQ(settings_, before);
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(OptionsModelTest, OkWritesTheDialogsValuesForTheReload) {
    OptionsModel model(settings_, Config());
    model.SetAlwaysOnTop(false);
    model.SetAlwaysHint(false);
    model.SetMinimizeToTray(true);
    model.SelectPlayTime(1);
    model.ClickPlaySoundOnStart(true);
    model.SetSoundFile("ding.wav");
    model.MoveSpeedSlider(4);
    const ProgramSettings untouched = settings_;
    model.Ok();

    EXPECT_EQ(settings_, untouched) << "the caller reloads the record";
    EXPECT_EQ(LoadSettings(Config()), (ProgramSettings{.PlaySpeed = 4,
                                                       .AlwaysHint = false,
                                                       .MinimizeToTray = true,
                                                       .AlwaysOnTop = false,
                                                       .AlwaysPlayAgain = true,
                                                       .PlayTime = 1,
                                                       .PlaySoundOnStart = true,
                                                       .SoundFile = "ding.wav"}));
}

TEST_F(OptionsModelTest, PlayButtonPlaysTheFileFromTheProgramFolder) {
    if (kNativePathStyle != PathStyle::Posix) {
        GTEST_SKIP() << "the expected paths are POSIX paths";
    }
    FakeFrontEnd player;
    settings_.SoundFile = "";
    OptionsModel model(settings_, Config());
    model.PlaySound(player, "/opt/tessaly");
    EXPECT_TRUE(player.sounds.empty()) << "an empty file name plays nothing";

    model.SetSoundFile("ding.wav");
    model.PlaySound(player, "/opt/tessaly");
    model.SetSoundFile("/usr/share/sounds/x.wav");
    model.PlaySound(player, "/opt/tessaly");
    EXPECT_EQ(player.sounds,
              (std::vector<std::string>{"/opt/tessaly/ding.wav", "/usr/share/sounds/x.wav"}));
}

}  // namespace
}  // namespace tessaly
