#pragma once

#include <windows.h>

#include "app/about_box.h"
#include "app/web_pages.h"
#include "ui/win32/c_dialog.h"
#include "ui/win32/gdi_object.h"

namespace tessaly {

// The about box (dialog 100): the program's icon, name and notices, and two links drawn in
// blue over hidden controls 1062 (website) and 1063 (contact) that open the maker's pages.
class CAboutDlg : public CDialog {
  public:
    explicit CAboutDlg(WebOpener& web);

    // The link areas in client pixels, as the dialog is laid out now.
    AboutLinkAreas LinkAreas() const;

  protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    Bounds ClientBoundsOf(int id) const;
    void PaintLinks();
    std::optional<WebPage> LinkAtCursor() const;

    WebOpener& web_;
    Font noticeFont_;
};

}  // namespace tessaly
