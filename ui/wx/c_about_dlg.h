#pragma once

#include <wx/dialog.h>

#include "app/about_box.h"
#include "app/web_pages.h"

namespace tessaly {

// The about box: icon, title, rights notice, the website and contact addresses in blue in
// their two link areas (a click opens the page, the hand cursor shows over them), the legal
// warning and trademark notice in a small font, and OK.
class CAboutDlg : public wxDialog {
  public:
    CAboutDlg(wxWindow* parent, WebOpener& web);

    // The two link areas in client pixels.
    Bounds WebsiteArea() const { return website_; }
    Bounds ContactArea() const { return contact_; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);

    WebOpener& web_;
    Bounds website_;  // control 1062
    Bounds contact_;  // control 1063
};

}  // namespace tessaly
