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

// "Program options": shows the options model, forwards every edit to it and shows it again, so
// the model's rules decide the enabled states and selections. OK and Cancel end the dialog
// through the model, which writes the settings file on OK only.
class CProgramOptions : public wxDialog {
  public:
    struct Icons {
        wxBitmap play;    // resource_ids::kPlayIcon
        wxBitmap browse;  // resource_ids::kFolderIcon
    };

    CProgramOptions(wxWindow* parent, OptionsModel& model, const Icons& icons, SoundPlayer& sound,
                    std::string programFolder);

    // The control of an options_control id (for tests and screenshots), or null.
    wxWindow* ControlById(int id) const { return FindWindow(id); }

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
