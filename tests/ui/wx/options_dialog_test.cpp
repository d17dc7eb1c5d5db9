// The options dialog through its widgets: the enable rules, and what Default, OK and Cancel
// leave in the settings file.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <fstream>
#include <sstream>

#include "app/window_resources.h"
#include "config/config.h"
#include "config/program_settings.h"
#include "ui/wx/c_program_options.h"
#include "ui_test_support.h"

namespace tessaly {
namespace {

// Records each path instead of playing it, so a test can check which path the dialog built.
class NoSound : public SoundPlayer {
  public:
    void PlayOnce(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

class OptionsDialog : public testing::Test {
  protected:
    // The program path lies in the temporary folder, so the settings file CConfig derives from it
    // is never a real one; SettingsFile expects it there under CConfig::kFileName.
    std::string Executable() const { return (folder_.path() / "tessaly").string(); }
    std::filesystem::path SettingsFile() const { return folder_.path() / CConfig::kFileName; }

    // The whole file as text; empty if the file is absent.
    std::string FileText() const {
        std::ifstream in(SettingsFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Opens the dialog modally on `settings_` and lets `user` act on it inside the modal run.
    int Run(const std::function<void(CProgramOptions&)>& user) {
        // Each run builds a new model and dialog over settings_, so only settings_ and the
        // settings file carry state from one run to the next.
        OptionsModel model(settings_, CConfig(Executable()));
        CProgramOptions dialog(nullptr, model, {}, sound_, folder_.path().string());
        // The user action runs from ShowModal's loop; it must press OK or Cancel, or ShowModal
        // never returns.
        dialog.CallAfter([&dialog, &user] { user(dialog); });
        return dialog.ShowModal();
    }

    template <typename Control>
    static Control* Find(CProgramOptions& dialog, int id) {
        // A missing id or a control of another type gives null; the EXPECT reports it without
        // stopping the test, and the null is returned.
        auto control = dynamic_cast<Control*>(dialog.ControlById(id));
        EXPECT_NE(control, nullptr) << static_cast<int>(id);
        return control;
    }

    // A click on a check box as GTK delivers it: the value flips, then the event.
    static void Click(CProgramOptions& dialog, int id) {
        auto box = Find<wxCheckBox>(dialog, id);
        // The value flips first, so the event carries the new state, as GTK delivers it.
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(box->GetValue() ? 1 : 0);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }

    static void Press(CProgramOptions& dialog, int id) {
        auto button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
        // ASSERT in a void helper ends only this helper, not the test.
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    static void Choose(CProgramOptions& dialog, int item) {
        auto list = Find<wxChoice>(dialog, options_control::kPlayTime);
        // The selection is set before the event, as a user's pick would leave it.
        list->SetSelection(item);
        wxCommandEvent event(wxEVT_CHOICE, list->GetId());
        event.SetInt(item);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }

    test::TempFolder folder_;
    ProgramSettings settings_;
    NoSound sound_;
};

TEST_F(OptionsDialog, EnableRulesFollowTheBoxes) {
    // Sound off keeps the sound controls disabled; play time 2 shows as the list's selection.
    settings_.PlaySoundOnStart = false;
    settings_.AlwaysPlayAgain = true;
    settings_.PlayTime = 2;
    Run([](CProgramOptions& dialog) {
        auto list = Find<wxChoice>(dialog, options_control::kPlayTime);
        SCOPED_TRACE("opened");
        EXPECT_TRUE(list->IsEnabled());
        EXPECT_EQ(list->GetSelection(), 2);
        for (const int id : {options_control::kSoundFile, options_control::kSoundPlay,
                             options_control::kSoundBrowse}) {
            EXPECT_FALSE(dialog.ControlById(id)->IsEnabled()) << static_cast<int>(id);
        }
        // The test display has no notification area to minimize into.
        EXPECT_FALSE(dialog.ControlById(options_control::kMinimizeToTray)->IsEnabled());
        {
            SCOPED_TRACE("sound ticked");
            Click(dialog, options_control::kPlaySoundOnStart);
            EXPECT_TRUE(dialog.ControlById(options_control::kSoundFile)->IsEnabled());
            EXPECT_TRUE(dialog.ControlById(options_control::kSoundBrowse)->IsEnabled());
        }
        {
            SCOPED_TRACE("always play again unticked");
            Click(dialog, options_control::kAlwaysPlayAgain);
            EXPECT_FALSE(list->IsEnabled());
            // Unticking moves the list to item 6 and disables it; ticking again keeps item 6.
            EXPECT_EQ(list->GetSelection(), 6);
        }
        {
            SCOPED_TRACE("ticked again");
            Click(dialog, options_control::kAlwaysPlayAgain);
            EXPECT_TRUE(list->IsEnabled());
            EXPECT_EQ(list->GetSelection(), 6);
        }
        {
            SCOPED_TRACE("a time chosen");
            Click(dialog, options_control::kAlwaysPlayAgain);
            list->Enable();  // a user cannot reach a disabled list; the rule is the model's
            // Choosing a time after unticking ticks Always Play Again again.
            Choose(dialog, 2);
            EXPECT_TRUE(Find<wxCheckBox>(dialog, options_control::kAlwaysPlayAgain)->GetValue());
        }
        // Cancel ends the modal run, so Run returns.
        Press(dialog, wxID_CANCEL);
    });
}

TEST_F(OptionsDialog, OkWritesWhatTheWidgetsShowCancelWritesNothing) {
    settings_.PlaySpeed = 0;  // out of range: shown and corrected as 1
    {
        SCOPED_TRACE("cancel after edits");
        const int result = Run([](CProgramOptions& dialog) {
            auto group = Find<wxStaticBox>(dialog, options_control::kSpeedGroup);
            // The group label carries the speed padded with spaces, here the corrected 1.
            EXPECT_EQ(group->GetLabel(), "Play Speed        1  ");
            Click(dialog, options_control::kMinimizeToTray);
            // Default then Cancel: nothing is written, and the file stays absent.
            Press(dialog, options_control::kDefault);
            Press(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
        // The correction of the out-of-range speed reaches settings_ even though Cancel was
        // pressed.
        EXPECT_EQ(settings_.PlaySpeed, 1);
    }
    {
        SCOPED_TRACE("ok after edits");
        const int result = Run([](CProgramOptions& dialog) {
            Click(dialog, options_control::kMinimizeToTray);
            // AlwaysHint starts ticked here, so this click leaves it false, as checked below.
            Click(dialog, options_control::kAlwaysHint);
            auto slider = Find<wxSlider>(dialog, options_control::kSpeedSlider);
            slider->SetValue(7);
            // The slider event is sent by hand after SetValue, so the model sees the move and the
            // label follows.
            wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
            moved.SetInt(7);
            slider->GetEventHandler()->ProcessEvent(moved);
            EXPECT_EQ(Find<wxStaticBox>(dialog, options_control::kSpeedGroup)->GetLabel(),
                      "Play Speed        7  ");
            auto sound = Find<wxTextCtrl>(dialog, options_control::kSoundFile);
            sound->SetValue("ding.wav");  // sends the text event, as typing does
            Press(dialog, wxID_OK);
        });
        EXPECT_EQ(result, wxID_OK);
        // Read back through a CConfig built from the same program path, so the same file is read.
        const ProgramSettings written = LoadSettings(CConfig(Executable()));
        EXPECT_TRUE(written.MinimizeToTray);
        EXPECT_FALSE(written.AlwaysHint);
        EXPECT_EQ(written.PlaySpeed, 7);
        EXPECT_EQ(written.SoundFile, "ding.wav");
    }
    {
        SCOPED_TRACE("default then ok");
        Run([](CProgramOptions& dialog) {
            // Default puts back the default values, turning tray minimizing back off and the speed
            // back to 1 before OK writes them.
            Press(dialog, options_control::kDefault);
            EXPECT_EQ(Find<wxSlider>(dialog, options_control::kSpeedSlider)->GetValue(), 1);
            Press(dialog, wxID_OK);
        });
        const ProgramSettings written = LoadSettings(CConfig(Executable()));
        EXPECT_FALSE(written.MinimizeToTray);
        EXPECT_TRUE(written.AlwaysHint);
        EXPECT_TRUE(written.AlwaysOnTop);
        EXPECT_EQ(written.PlayTime, 6);
        EXPECT_EQ(written.PlaySpeed, 1);
        EXPECT_EQ(written.SoundFile, "Quenlo.wav");
        EXPECT_FALSE(written.PlaySoundOnStart);
    }
}

TEST_F(OptionsDialog, PlayButtonPlaysTheFileSeenFromTheProgramFolder) {
    settings_.PlaySoundOnStart = true;
    settings_.SoundFile = "ding.wav";
    Run([](CProgramOptions& dialog) {
        Press(dialog, options_control::kSoundPlay);
        Press(dialog, wxID_CANCEL);
    });
    // One play, of the sound file name joined to the folder given to the dialog, e.g. "ding.wav"
    // becomes <folder>/ding.wav.
    ASSERT_EQ(sound_.played.size(), 1u);
    EXPECT_EQ(sound_.played[0], (folder_.path() / "ding.wav").string());
}

}  // namespace
}  // namespace tessaly
