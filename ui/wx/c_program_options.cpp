/*
 * Builds the options dialog from its resource table, finds each control by id and binds it so that
 * every edit goes to the OptionsModel. ShowModel then fills all the controls from the model again.
 * ShowModel is the only path from the model to the screen, so enabled states and selections follow
 * the model's rules and not the controls' own state. OK, Cancel, the close box and Default act
 * through the model. The browse dialog sends its path back the same way. Build must run before
 * ShowModel, which uses the control pointers Build fills.
 */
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

#include "app/window_resources.h"
#include "res/resource_ids.h"
#include "ui/wx/dialog_builder.h"
#include "ui/wx/tray_icon.h"

namespace tessaly {

namespace {

namespace oc = options_control;

// Every id that Build looks up must exist in the resource as the matching control kind.
// dynamic_cast gives null for a missing id or another kind, and the results are used unchecked.
template <typename Control>
Control* Get(wxDialog& dialog, int id) {
    return dynamic_cast<Control*>(dialog.FindWindow(id));
}

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* parent, OptionsModel& model, const Icons& icons,
                                 SoundPlayer& sound, std::string programFolder)
    : wxDialog(
          parent, wxID_ANY,
          wxString::FromUTF8(window_caption::kOptions.data(), window_caption::kOptions.size())),
      model_(model),
      sound_(sound),
      programFolder_(std::move(programFolder)) {
    Build(icons);
    // Fills the freshly made controls with the model's current values.
    ShowModel();
}

void CProgramOptions::Build(const Icons& icons) {
    // The map gives the icon buttons their pictures, keyed by the icon ids the resource names.
    BuildDialog(*this, OptionsDialog(),
                {{resource_ids::kPlayIcon, icons.play}, {resource_ids::kFolderIcon, icons.browse}});
    alwaysOnTop_ = Get<wxCheckBox>(*this, oc::kAlwaysOnTop);
    alwaysHint_ = Get<wxCheckBox>(*this, oc::kAlwaysHint);
    minimizeToTray_ = Get<wxCheckBox>(*this, oc::kMinimizeToTray);
    // Without a notification area the window only ever minimizes onto the taskbar: the box shows
    // the saved choice, kept for a desktop that has one, but offers nothing to change here.
    minimizeToTray_->Enable(TrayIcon::Available());
    alwaysPlayAgain_ = Get<wxCheckBox>(*this, oc::kAlwaysPlayAgain);
    playTime_ = Get<wxChoice>(*this, oc::kPlayTime);
    playSound_ = Get<wxCheckBox>(*this, oc::kPlaySoundOnStart);
    soundFile_ = Get<wxTextCtrl>(*this, oc::kSoundFile);
    playButton_ = Get<wxBitmapButton>(*this, oc::kSoundPlay);
    browseButton_ = Get<wxBitmapButton>(*this, oc::kSoundBrowse);
    speedGroup_ = Get<wxStaticBox>(*this, oc::kSpeedGroup);
    speed_ = Get<wxSlider>(*this, oc::kSpeedSlider);
    // Items go in the model's order, so a choice index is the model's selection index, both for
    // SelectPlayTime and for PlayTimeSelection.
    for (const std::string_view item : OptionsModel::kPlayTimeItems) {
        playTime_->Append(wxString::FromUTF8(item.data(), item.size()));
    }
    // The slider's positions are the model's speed values themselves, from fastest to slowest,
    // with one tick per step.
    speed_->SetRange(OptionsModel::kFastestSpeed, OptionsModel::kSlowestSpeed);
    speed_->SetTickFreq(1);
    playButton_->SetToolTip("Play the sound");
    browseButton_->SetToolTip("Choose a sound file");

    // A change to one option may change what the others show, so each handler shows the whole
    // model again after writing.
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
    // Only this handler skips ShowModel, because the control already holds what was typed.
    soundFile_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        model_.SetSoundFile(e.GetString().utf8_string());
    });
    speed_->Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) {
        model_.MoveSpeedSlider(e.GetInt());
        ShowModel();
    });
    // The dialog itself plays nothing: the model gets the player and the program folder.
    playButton_->Bind(wxEVT_BUTTON,
                      [this](wxCommandEvent&) { model_.PlaySound(sound_, programFolder_); });
    browseButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    // Binding on the dialog with an id catches the Default button's event as it passes up from the
    // button.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            model_.Default();
            ShowModel();
        },
        oc::kDefault);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // The model is told first, and it writes the settings only here, before the modal loop
            // ends.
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
    // Runs after BuildDialog has sized the client area, so the centring uses the final size.
    CentreOnParent();
}

void CProgramOptions::ShowModel() {
    alwaysOnTop_->SetValue(model_.AlwaysOnTop());
    alwaysHint_->SetValue(model_.AlwaysHint());
    minimizeToTray_->SetValue(model_.MinimizeToTray());
    alwaysPlayAgain_->SetValue(model_.AlwaysPlayAgain());
    // The model's no-selection value becomes wxNOT_FOUND, which leaves the list with nothing
    // selected.
    playTime_->SetSelection(model_.PlayTimeSelection() == OptionsModel::kNoSelection
                                ? wxNOT_FOUND
                                : model_.PlayTimeSelection());
    playTime_->Enable(model_.PlayTimeListEnabled());
    playSound_->SetValue(model_.PlaySoundOnStart());
    const wxString soundFile = wxString::FromUTF8(model_.SoundFile());
    // Compared first, so a text that already matches is not written again.
    if (soundFile_->GetValue() != soundFile) {
        // Setting the text this way sends no change event back to the model.
        soundFile_->ChangeValue(soundFile);
    }
    // The text box and both of its buttons share one enabled state from the model.
    for (wxWindow* control :
         {static_cast<wxWindow*>(soundFile_), static_cast<wxWindow*>(playButton_),
          static_cast<wxWindow*>(browseButton_)}) {
        control->Enable(model_.SoundControlsEnabled());
    }
    speed_->SetValue(model_.SpeedSliderPosition());
    // The speed caption is the group box's label, renewed on every show.
    speedGroup_->SetLabel(wxString::FromUTF8(model_.SpeedCaption()));
}

void CProgramOptions::OnBrowse() {
    // The wave filter comes first, so it is the one selected when the dialog opens.
    wxFileDialog dialog(this, "Sound file", wxEmptyString,
                        wxString::FromUTF8(OptionsModel::kBrowseInitialName.data()),
                        "Wave files (*.wav)|*.wav|All files|*", wxFD_OPEN);
    // Cancelling the file dialog leaves the model unchanged.
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    model_.SetSoundFile(dialog.GetPath().utf8_string());
    // Copies the chosen path into the text box through ChangeValue.
    ShowModel();
}

}  // namespace tessaly
