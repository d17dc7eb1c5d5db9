#include "ui/wx/c_about_dlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "res/program_resources.h"
#include "ui/wx/dialog_units.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

// Dialog 100, in dialog units.
constexpr DialogRect kDialogSize{0, 0, 236, 170};
constexpr DialogRect kIcon{10, 10, 24, 24};
constexpr DialogRect kTitle{42, 10, 186, 10};
constexpr DialogRect kRights{42, 22, 186, 10};
constexpr DialogRect kContactLabel{42, 40, 80, 10};
constexpr DialogRect kContactArea{42, 50, 186, 10};  // 1063
constexpr DialogRect kWebsiteLabel{42, 64, 80, 10};
constexpr DialogRect kWebsiteArea{42, 74, 186, 10};  // 1062
constexpr DialogRect kWarning{8, 94, 220, 28};       // 1000
constexpr DialogRect kTrademark{8, 124, 220, 18};    // 999
constexpr DialogRect kOk{93, 148, 50, 14};

Bounds ToBounds(const wxRect& r) {
    return {r.x, r.y, r.width, r.height};
}

wxStaticText* Label(wxWindow* parent, std::string_view text, const wxRect& at, long style = 0) {
    auto label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text.data(), text.size()),
                                  at.GetPosition(), at.GetSize(), style | wxST_NO_AUTORESIZE);
    label->Wrap(at.width);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, WebOpener& web)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(AboutBoxTexts::kCaption.data())), web_(web) {
    SetClientSize(ToPixels(*this, kDialogSize).GetSize());
    if (const Image* icon = ProgramIcon(128, 32)) {
        new wxStaticBitmap(this, wxID_ANY, ToWxBitmap(*icon), ToPixels(*this, kIcon).GetPosition());
    }
    Label(this, AboutBoxTexts::kTitle, ToPixels(*this, kTitle));
    Label(this, AboutBoxTexts::kRightsNotice, ToPixels(*this, kRights));
    Label(this, "Contact", ToPixels(*this, kContactLabel));
    Label(this, "Website", ToPixels(*this, kWebsiteLabel));
    contact_ = ToBounds(ToPixels(*this, kContactArea));
    website_ = ToBounds(ToPixels(*this, kWebsiteArea));

    // The small notice font: 11 pixels high, light.
    const wxFont small = wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS).Light();
    Label(this, AboutBoxTexts::kWarning, ToPixels(*this, kWarning), wxALIGN_CENTRE_HORIZONTAL)
        ->SetFont(small);
    Label(this, AboutBoxTexts::kTrademark, ToPixels(*this, kTrademark), wxALIGN_CENTRE_HORIZONTAL)
        ->SetFont(small);
    auto ok = new wxButton(this, wxID_OK, "OK", ToPixels(*this, kOk).GetPosition(),
                           ToPixels(*this, kOk).GetSize());
    ok->SetDefault();
    SetEscapeId(wxID_OK);

    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CAboutDlg::OnMotion, this);
    CentreOnParent();
}

void CAboutDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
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
