/*
 * Builds a resizable dialog where the user types a description of a problem and saves a bug report
 * into a new folder under the given parent folder. The constructor lays out a notice, a multiline
 * description box, a result label and the Save and Close buttons. Save asks the stored callback
 * for the report's contents, adds the typed description, makes the folder and writes the report.
 * It then shows the outcome in the result label and refits the dialog. Only a successful write
 * disables the Save button.
 */
#include "ui/wx/bug_report_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/wx/x11_window_class.h"

namespace tessaly {

BugReportDialog::BugReportDialog(wxWindow* parent, std::function<BugReportContents()> contents,
                                 std::filesystem::path parentFolder)
    : wxDialog(parent, wxID_ANY, kTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      contents_(std::move(contents)),
      parentFolder_(std::move(parentFolder)) {
    auto column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 "Describe what went wrong. The report is saved on this computer "
                                 "with the last picture of the game; nothing is sent."),
                0, wxALL | wxEXPAND, 8);
    description_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxSize(420, 140), wxTE_MULTILINE);
    // Proportion 1 lets only the description box take the extra height when the dialog is resized;
    // the other rows keep their fitted height.
    column->Add(description_, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
    result_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    column->Add(result_, 0, wxALL | wxEXPAND, 8);
    auto buttons = new wxBoxSizer(wxHORIZONTAL);
    save_ = new wxButton(this, wxID_SAVE, "Save report");
    buttons->Add(save_, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Close"));
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(column);
    // Escape acts as the Close button.
    SetEscapeId(wxID_CANCEL);

    save_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); });
    // GTK realizes the window on show; its class can be set once it exists.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown()) {
            // Deferred until this show event has been handled; the Skip below lets the default
            // show handling go on.
            CallAfter([] { SetOwnWindowClass(kTitle, kWindowClass); });
        }
        event.Skip();
    });
    CentreOnParent();
}

std::optional<std::filesystem::path> BugReportDialog::Save() {
    // The callback runs when the report is saved, not when the dialog is made, so the contents are
    // those of that moment.
    BugReportContents contents = contents_();
    contents.description = description_->GetValue().utf8_string();
    const std::optional<std::filesystem::path> folder = MakeReportFolder(parentFolder_);
    std::string error;
    if (!folder) {
        result_->SetLabel("The report folder could not be made under " +
                          wxString::FromUTF8(parentFolder_.string()));
    } else if (!WriteBugReport(*folder, contents, error)) {
        result_->SetLabel(
            wxString::FromUTF8("Report incomplete (" + error + "): " + folder->string()));
    } else {
        result_->SetLabel("Report saved in " + wxString::FromUTF8(folder->string()));
        save_->Disable();
    }
    // Wrap to the client width less the 8-pixel margin on each side; for example, a 436-pixel
    // client wraps at 420. The refit then keeps a long path inside the dialog.
    result_->Wrap(GetClientSize().x - 16);
    Layout();
    Fit();
    // A failed write still returns the folder; only a folder that could not be made gives nothing.
    return folder;
}

}  // namespace tessaly
