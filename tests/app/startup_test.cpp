/*
 * Runs RunStartup against FakeStartupHost, which logs into the same FakeFrontEnd as the front
 * end's own calls, so one log shows the order of both. Settings come from a real file in a
 * temporary folder. The density sum set on the host decides whether the window is enlarged and the
 * controls moved. The assertions check that order, the resulting control and slot bounds, and the
 * settings read from the file.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fake_front_end.h"
#include "config/program_path.h"
#include "config/temp_folder.h"

namespace tessaly {
namespace {

// The play cycle's and the front end's share of start-up, logged with the front end's calls.
class FakeStartupHost : public StartupHost {
  public:
    explicit FakeStartupHost(FakeFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    void SetWindowIcons() override { frontEnd_.Log("SetWindowIcons"); }
    void AttachDisplay() override { frontEnd_.Log("AttachDisplay"); }
    void LoadOptionIcons() override { frontEnd_.Log("LoadOptionIcons"); }
    void BuildBlankState() override { frontEnd_.Log("BuildBlankState"); }
    void SeedRandom() override { frontEnd_.Log("SeedRandom"); }
    void ResetCycleFlags() override { frontEnd_.Log("ResetCycleFlags"); }
    void RegisterMainWindow() override { frontEnd_.Log("RegisterMainWindow"); }
    void StartTimers() override { frontEnd_.Log("StartTimers"); }
    // The client area and the skin bitmap both report the design size, so only the density sum
    // changes the layout.
    Size ClientSize() const override { return SkinLayout::kSkinSize; }
    int DensitySum() const override { return densitySum; }
    Size SkinBitmapSize() const override { return SkinLayout::kSkinSize; }

    // 192 is the standard density, which gives no density layout at all.
    int densitySum = 192;

  private:
    FakeFrontEnd& frontEnd_;
};

TEST(DensityRuleTest, DenserScreensGrowTheWindowByTheSkinsSize) {
    const struct {
        int sum;
        std::optional<Size> window;
    } cases[] = {
        {192, std::nullopt},   {193, std::nullopt},   {194, Size{233, 387}}, {241, Size{233, 387}},
        {242, Size{233, 396}}, {289, Size{233, 396}}, {290, Size{233, 455}}, {384, Size{233, 455}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        const std::optional<DensityLayout> layout = DensityLayoutFor(c.sum, SkinLayout::kSkinSize);
        ASSERT_EQ(layout.has_value(), c.window.has_value());
        if (layout) {
            EXPECT_EQ(layout->window, *c.window);
            // The display's bounds are the same in every band.
            EXPECT_EQ(layout->display, (Bounds{8, 11, 220, 180}));
        }
    }
}

class StartupTest : public ::testing::Test {
  protected:
    void WriteSettings(std::string_view text) { WriteBytes(settingsFile_, text); }
    void Run() {
        // frontEnd_ is passed in two positions, filling two roles of the context.
        StartupContext context{host_,     skin_,         frontEnd_,     frontEnd_,
                               settings_, settingsFile_, programFolder_};
        RunStartup(context);
    }
    bool Logged(const std::string& line) const {
        return std::find(frontEnd_.log.begin(), frontEnd_.log.end(), line) != frontEnd_.log.end();
    }

    TempFolder folder_;
    // By default the settings file and the program folder are the same temporary folder.
    std::filesystem::path settingsFile_ = folder_ / "Quenlo.ini";
    std::string programFolder_ = folder_.path().string();
    FakeFrontEnd frontEnd_;
    FakeStartupHost host_{frontEnd_};
    SkinLayout skin_{frontEnd_};
    ProgramSettings settings_;
};

// A sum of 200 falls in the first enlarged band, so the log ends with the controls moved and a
// resize to 233 x 387.
TEST_F(StartupTest, RunsEveryStepInOrder) {
    WriteSettings("[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=ding.wav\n");
    host_.densitySum = 200;
    Run();
    // The relative sound name is resolved against the program folder, just as the start-up code
    // must resolve it.
    const std::string sound = ResolveProgramPath(programFolder_, "ding.wav");
    EXPECT_EQ(frontEnd_.log,
              (std::vector<std::string>{
                  "SetButtonImages 1003", "SetButtonImages 1005", "SetButtonImages 1004",
                  "SetButtonImages 1006", "SetWindowIcons",       "AttachDisplay",
                  "LoadOptionIcons",      "BuildBlankState",      "SeedRandom",
                  "BringToForeground",    "SetTopmost on",        "PlayOnce " + sound,
                  "ResetCycleFlags",      "InvalidateArea",       "RegisterMainWindow",
                  "MoveControl 1004",     "MoveControl 1005",     "MoveControl 1003",
                  "MoveControl 1006",     "MoveControl 1009",     "ResizeWindow 233x387",
                  "StartTimers",
              }));
    // Start-up writes the games count into its slot.
    EXPECT_EQ(skin_.SlotText(SkinLayout::kGamesSlot), "Games: 0");
    EXPECT_TRUE(settings_.PlaySoundOnStart);
}

// An installed program keeps its settings in the user's folder and its sound beside itself; a
// relative sound file is found from the program folder, as the options dialog's Play finds it.
TEST_F(StartupTest, TheSoundIsFoundFromTheProgramFolderWhereverTheSettingsAre) {
    std::filesystem::create_directories(folder_ / "config");
    settingsFile_ = folder_ / "config" / "Quenlo.ini";
    // The program folder is set apart from the settings folder, so the sound can only be found by
    // resolving it against the program folder.
    programFolder_ = (folder_ / "bin").string();
    WriteSettings("[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=ding.wav\n");
    Run();
    EXPECT_TRUE(Logged("PlayOnce " + ResolveProgramPath(programFolder_, "ding.wav")));
}

TEST_F(StartupTest, ButtonsGoToTheirPlaces) {
    Run();
    EXPECT_EQ(frontEnd_.controls[ControlId::ShowHint], (Bounds{16, 234, 90, 28}));
    EXPECT_EQ(frontEnd_.controls[ControlId::PlayHint], (Bounds{16, 271, 90, 28}));
    EXPECT_EQ(frontEnd_.controls[ControlId::AutoPlay], (Bounds{122, 234, 90, 28}));
    EXPECT_EQ(frontEnd_.controls[ControlId::Collapse], (Bounds{122, 271, 90, 28}));
    // At the default density, 192, the display control is never moved.
    EXPECT_EQ(frontEnd_.controls.count(ControlId::Display), 0u) << "standard density";
}

TEST_F(StartupTest, TextSlotsFollowTheDensityResize) {
    host_.densitySum = 290;
    const Size window = frontEnd_.windowSize;
    Run();
    // The client area grows by as much as the window; the status line stays at its bottom.
    const Size client{227 + 233 - window.width, 328 + 455 - window.height};
    EXPECT_EQ(skin_.ClientSize(), client);
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kStatusSlot),
              (Bounds{9, client.height - 21, client.width - 84, 17}));
}

TEST_F(StartupTest, NotOnTopIsSetExplicitlyWithoutComingToTheFront) {
    WriteSettings("[GENERAL]\nAlwaysOnTop:=0\n");
    Run();
    EXPECT_FALSE(settings_.AlwaysOnTop);
    // Not on top is set with an explicit "SetTopmost off" and not left unset.
    EXPECT_NE(std::find(frontEnd_.log.begin(), frontEnd_.log.end(), "SetTopmost off"),
              frontEnd_.log.end());
    // Without on-top, start-up does not bring the window to the front.
    EXPECT_EQ(std::find(frontEnd_.log.begin(), frontEnd_.log.end(), "BringToForeground"),
              frontEnd_.log.end());
}

TEST_F(StartupTest, NoSoundWithoutTheFlagOrWithoutAFile) {
    // One file has the flag but an empty SoundFile, and the other has a file name but the flag
    // off.
    for (const char* file : {"[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=\n",
                             "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=ding.wav\n"}) {
        SCOPED_TRACE(file);
        WriteSettings(file);
        Run();
        // Both runs use the same front end, so no sound may have been played by either run.
        EXPECT_TRUE(frontEnd_.sounds.empty());
    }
}

}  // namespace
}  // namespace tessaly
