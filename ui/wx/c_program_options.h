#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <string>

#include "app/front_end.h"
#include "app/options_model.h"

class wxCheckBox;
class wxChoice;
class wxSlider;
class wxStaticBox;
class wxTextCtrl;
class wxBitmapButton;

namespace tessaly {

// The controls of the options dialog, by the resource's ids.
enum class OptionsControl : int {
    PlayTime = 1041,
    AlwaysPlayAgain = 1042,
    AlwaysOnTop = 1043,
    AlwaysHint = 1044,
    Speed = 1045,
    PlaySoundOnStart = 1047,
    SoundFile = 1040,
    PlaySound = 1036,
    Browse = 1037,
    SpeedGroup = 1001,
    MinimizeToTray = 1263,
    Default = 1161,
};

// "Program options": shows the options model, forwards every edit to it and shows it again, so
// the model's rules decide the enabled states and selections. OK and Cancel end the dialog
// through the model, which writes the settings file on OK only.
class CProgramOptions : public wxDialog {
  public:
    struct Icons {
        wxBitmap play;    // 133
        wxBitmap browse;  // 134
    };

    CProgramOptions(wxWindow* parent, OptionsModel& model, const Icons& icons, SoundPlayer& sound,
                    std::string programFolder);

    // The control for an id (for tests and screenshots), or null.
    wxWindow* ControlById(OptionsControl id) const { return FindWindow(static_cast<int>(id)); }

  private:
    void Build(const Icons& icons);
    // Shows everything the model holds.
    void ShowModel();
    void OnBrowse();

    OptionsModel& model_;
    SoundPlayer& sound_;
    std::string programFolder_;
    wxCheckBox* alwaysOnTop_ = nullptr;
    wxCheckBox* alwaysHint_ = nullptr;
    wxCheckBox* minimizeToTray_ = nullptr;
    wxCheckBox* alwaysPlayAgain_ = nullptr;
    wxChoice* playTime_ = nullptr;
    wxCheckBox* playSound_ = nullptr;
    wxTextCtrl* soundFile_ = nullptr;
    wxBitmapButton* playButton_ = nullptr;
    wxBitmapButton* browseButton_ = nullptr;
    wxStaticBox* speedGroup_ = nullptr;
    wxSlider* speed_ = nullptr;
};

}  // namespace tessaly
