/*
 * Shows the about box, built from a shared dialog description, with two link areas that the dialog
 * draws and handles itself instead of using controls. The constructor builds the controls, records
 * the pixel rectangles of the website and contact entries, and gives the two notices a small font.
 * Painting draws both link texts centred in blue inside those rectangles. A left click opens
 * whatever page AboutLinkAt finds under the pointer, and motion shows the hand cursor over either
 * area.
 */
#include "ui/wx/c_about_dlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/window_resources.h"
#include "res/program_resources.h"
#include "ui/wx/dialog_builder.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

// Looks the control up in the about box description and converts its place to client pixels; an id
// missing from the description gives default Bounds.
Bounds AreaOf(const wxWindow& dialog, int control) {
    const DialogControl* found = AboutBoxDialog().Find(control);
    if (found == nullptr) {
        return {};
    }
    const wxRect r = PixelsOf(dialog, found->place);
    return {r.x, r.y, r.width, r.height};
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, WebOpener& web)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(AboutBoxTexts::kCaption.data())), web_(web) {
    BuildDialog(*this, AboutBoxDialog(), {});
    website_ = AreaOf(*this, about_control::kWebsiteLink);
    contact_ = AreaOf(*this, about_control::kContactLink);
    // The notices in the small light font: 11 pixels high.
    const wxFont small = wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS).Light();
    // FindWindow gives null for a notice that was not created, and that notice is skipped.
    for (const int notice : {about_control::kWarning, about_control::kTrademark}) {
        if (wxWindow* text = FindWindow(notice)) {
            text->SetFont(small);
        }
    }
    // Escape closes the box as OK does.
    SetEscapeId(wxID_OK);

    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CAboutDlg::OnMotion, this);
    CentreOnParent();
}

void CAboutDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The link text is drawn without a filled background, so the dialog's own background shows
    // behind it.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxColour(0, 0, 255));
    dc.SetFont(GetFont());
    const auto centred = [&dc](std::string_view text, const Bounds& area) {
        dc.DrawLabel(wxString::FromUTF8(text.data(), text.size()),
                     wxRect(area.x, area.y, area.width, area.height), wxALIGN_CENTRE);
    };
    centred(AboutBoxTexts::kWebsiteLink, website_);
    centred(AboutBoxTexts::kContactLink, contact_);
}

void CAboutDlg::OnLeftDown(wxMouseEvent& event) {
    const wxPoint at = event.GetPosition();
    // A click outside both areas opens nothing; Skip still passes the event on either way.
    if (const std::optional<WebPage> page = AboutLinkAt({at.x, at.y}, website_, contact_)) {
        web_.OpenWebPage(*page);
    }
    event.Skip();
}

void CAboutDlg::OnMotion(wxMouseEvent& event) {
    const wxPoint at = event.GetPosition();
    const bool overLink = AboutLinkAt({at.x, at.y}, website_, contact_).has_value();
    SetCursor(overLink ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    event.Skip();
}

}  // namespace tessaly
