#include "ui/wx/c_program_options.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/wx/dialog_units.h"

namespace tessaly {

namespace {

// Dialog 130, in dialog units.
constexpr DialogRect kDialogSize{0, 0, 214, 151};
constexpr DialogRect kGeneralGroup{7, 7, 83, 43};
constexpr DialogRect kAlwaysOnTop{13, 16, 66, 10};
constexpr DialogRect kAlwaysHint{13, 27, 66, 10};
constexpr DialogRect kMinimizeToTray{13, 38, 71, 8};
constexpr DialogRect kAutoPlayGroup{93, 7, 112, 43};
constexpr DialogRect kAlwaysPlayAgain{99, 18, 79, 10};
constexpr DialogRect kPlayTimeLabel{100, 33, 33, 10};
constexpr DialogRect kPlayTime{139, 31, 57, 60};
constexpr DialogRect kSoundGroup{7, 52, 198, 39};
constexpr DialogRect kPlaySound{18, 61, 88, 10};
constexpr DialogRect kSoundFile{17, 74, 138, 12};
constexpr DialogRect kPlayButton{162, 74, 15, 13};
constexpr DialogRect kBrowseButton{182, 74, 15, 13};
constexpr DialogRect kSpeedGroup{7, 95, 198, 28};
constexpr DialogRect kSpeed{37, 104, 140, 14};
constexpr DialogRect kFast{21, 108, 14, 8};
constexpr DialogRect kSlow{177, 108, 14, 8};
constexpr DialogRect kOk{23, 130, 50, 14};
constexpr DialogRect kDefault{83, 130, 50, 14};
constexpr DialogRect kCancel{143, 130, 50, 14};

int Id(OptionsControl control) {
    return static_cast<int>(control);
}

// GTK's own controls need more height than the resource gives them in the old 8-point font;
// a control keeps its place and at least the height GTK asks for, centred on its row.
wxRect Fitted(const wxRect& place, const wxWindow* control) {
    const int needed = control->GetBestSize().y;
    if (needed <= place.height) {
        return place;
    }
    return {place.x, place.y - (needed - place.height) / 2, place.width, needed};
}

template <typename Control>
Control* Place(Control* control, const wxRect& place) {
    control->SetSize(Fitted(place, control));
    return control;
}

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* parent, OptionsModel& model, const Icons& icons,
                                 SoundPlayer& sound, std::string programFolder)
    : wxDialog(parent, wxID_ANY, "Program options"),
      model_(model),
      sound_(sound),
      programFolder_(std::move(programFolder)) {
    Build(icons);
    ShowModel();
}

void CProgramOptions::Build(const Icons& icons) {
    const auto px = [this](const DialogRect& r) { return ToPixels(*this, r); };
    SetClientSize(px(kDialogSize).GetSize());

    new wxStaticBox(this, wxID_ANY, "General", px(kGeneralGroup).GetPosition(),
                    px(kGeneralGroup).GetSize());
    new wxStaticBox(this, wxID_ANY, "Auto play", px(kAutoPlayGroup).GetPosition(),
                    px(kAutoPlayGroup).GetSize());
    new wxStaticBox(this, wxID_ANY, "Sound", px(kSoundGroup).GetPosition(),
                    px(kSoundGroup).GetSize());
    speedGroup_ = new wxStaticBox(this, Id(OptionsControl::SpeedGroup), "Play Speed",
                                  px(kSpeedGroup).GetPosition(), px(kSpeedGroup).GetSize());

    alwaysOnTop_ = Place(new wxCheckBox(this, Id(OptionsControl::AlwaysOnTop), "Always on top"),
                         px(kAlwaysOnTop));
    alwaysHint_ =
        Place(new wxCheckBox(this, Id(OptionsControl::AlwaysHint), "Always hint"), px(kAlwaysHint));
    minimizeToTray_ =
        Place(new wxCheckBox(this, Id(OptionsControl::MinimizeToTray), "Minimize to tray"),
              px(kMinimizeToTray));
    alwaysPlayAgain_ =
        Place(new wxCheckBox(this, Id(OptionsControl::AlwaysPlayAgain), "Always play again"),
              px(kAlwaysPlayAgain));
    Place(new wxStaticText(this, wxID_ANY, "Play Time"), px(kPlayTimeLabel));
    wxArrayString items;
    for (const std::string_view item : OptionsModel::kPlayTimeItems) {
        items.Add(wxString::FromUTF8(item.data(), item.size()));
    }
    // The resource's height is the open list's; the closed control is one row.
    DialogRect playTime = kPlayTime;
    playTime.height = 12;
    playTime_ = Place(
        new wxChoice(this, Id(OptionsControl::PlayTime), wxDefaultPosition, wxDefaultSize, items),
        px(playTime));
    playSound_ =
        Place(new wxCheckBox(this, Id(OptionsControl::PlaySoundOnStart), "Play sound on startup"),
              px(kPlaySound));
    soundFile_ = Place(new wxTextCtrl(this, Id(OptionsControl::SoundFile), wxEmptyString,
                                      wxDefaultPosition, wxDefaultSize, wxTE_DONTWRAP),
                       px(kSoundFile));
    playButton_ =
        Place(new wxBitmapButton(this, Id(OptionsControl::PlaySound), icons.play), px(kPlayButton));
    browseButton_ = Place(new wxBitmapButton(this, Id(OptionsControl::Browse), icons.browse),
                          px(kBrowseButton));
    playButton_->SetToolTip("Play the sound");
    browseButton_->SetToolTip("Choose a sound file");
    speed_ = Place(new wxSlider(this, Id(OptionsControl::Speed), OptionsModel::kFastestSpeed,
                                OptionsModel::kFastestSpeed, OptionsModel::kSlowestSpeed,
                                wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL | wxSL_BOTH),
                   px(kSpeed));
    speed_->SetTickFreq(1);
    Place(new wxStaticText(this, wxID_ANY, "fast"), px(kFast));
    Place(new wxStaticText(this, wxID_ANY, "slow"), px(kSlow));
    auto ok = new wxButton(this, wxID_OK, "OK", px(kOk).GetPosition(), px(kOk).GetSize());
    new wxButton(this, Id(OptionsControl::Default), "Default", px(kDefault).GetPosition(),
                 px(kDefault).GetSize());
    new wxButton(this, wxID_CANCEL, "Cancel", px(kCancel).GetPosition(), px(kCancel).GetSize());
    ok->SetDefault();

    alwaysOnTop_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        model_.SetAlwaysOnTop(e.IsChecked());
        ShowModel();
    });
    alwaysHint_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        model_.SetAlwaysHint(e.IsChecked());
        ShowModel();
    });
    minimizeToTray_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        model_.SetMinimizeToTray(e.IsChecked());
        ShowModel();
    });
    alwaysPlayAgain_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        model_.ClickAlwaysPlayAgain(e.IsChecked());
        ShowModel();
    });
    playTime_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        model_.SelectPlayTime(e.GetSelection());
        ShowModel();
    });
    playSound_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        model_.ClickPlaySoundOnStart(e.IsChecked());
        ShowModel();
    });
    soundFile_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        model_.SetSoundFile(e.GetString().utf8_string());
    });
    speed_->Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) {
        model_.MoveSpeedSlider(e.GetInt());
        ShowModel();
    });
    playButton_->Bind(wxEVT_BUTTON,
                      [this](wxCommandEvent&) { model_.PlaySound(sound_, programFolder_); });
    browseButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            model_.Default();
            ShowModel();
        },
        Id(OptionsControl::Default));
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            model_.Ok();
            EndModal(wxID_OK);
        },
        wxID_OK);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            model_.Cancel();
            EndModal(wxID_CANCEL);
        },
        wxID_CANCEL);
    // The close box and Escape end with Cancel too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        model_.Cancel();
        EndModal(wxID_CANCEL);
    });
    CentreOnParent();
}

void CProgramOptions::ShowModel() {
    alwaysOnTop_->SetValue(model_.AlwaysOnTop());
    alwaysHint_->SetValue(model_.AlwaysHint());
    minimizeToTray_->SetValue(model_.MinimizeToTray());
    alwaysPlayAgain_->SetValue(model_.AlwaysPlayAgain());
    playTime_->SetSelection(model_.PlayTimeSelection() == OptionsModel::kNoSelection
                                ? wxNOT_FOUND
                                : model_.PlayTimeSelection());
    playTime_->Enable(model_.PlayTimeListEnabled());
    playSound_->SetValue(model_.PlaySoundOnStart());
    const wxString soundFile = wxString::FromUTF8(model_.SoundFile());
    if (soundFile_->GetValue() != soundFile) {
        // Setting the text this way sends no change event back to the model.
        soundFile_->ChangeValue(soundFile);
    }
    for (wxWindow* control :
         {static_cast<wxWindow*>(soundFile_), static_cast<wxWindow*>(playButton_),
          static_cast<wxWindow*>(browseButton_)}) {
        control->Enable(model_.SoundControlsEnabled());
    }
    speed_->SetValue(model_.SpeedSliderPosition());
    speedGroup_->SetLabel(wxString::FromUTF8(model_.SpeedCaption()));
}

void CProgramOptions::OnBrowse() {
    wxFileDialog dialog(this, "Sound file", wxEmptyString,
                        wxString::FromUTF8(OptionsModel::kBrowseInitialName.data()),
                        "Wave files (*.wav)|*.wav|All files|*", wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    model_.SetSoundFile(dialog.GetPath().utf8_string());
    ShowModel();
}

}  // namespace tessaly
