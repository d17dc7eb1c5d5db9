#pragma once

#include <windows.h>

#include "app/button_face.h"
#include "app/front_end.h"
#include "ui/win32/gdi_object.h"

namespace tessaly {

// A push button of a dialog shown as one of four pictures (normal, mouse over, pressed,
// disabled). It lights while the mouse is over it and shows the hand cursor. The dialog
// attaches it to its control and hands it the control's draw requests (WM_DRAWITEM).
class CBitmapBtn {
  public:
    CBitmapBtn() = default;
    virtual ~CBitmapBtn();
    CBitmapBtn(const CBitmapBtn&) = delete;
    CBitmapBtn& operator=(const CBitmapBtn&) = delete;

    // Makes the control owner-drawn and takes its messages; the control must outlive neither
    // this object nor its own window.
    void Attach(HWND button);
    HWND hwnd() const { return button_; }

    // Replaces the four pictures; the button starts dark and lets go of the mouse. Not
    // repainted by this call.
    void LoadBitmaps(const FaceImages& images);
    void DrawItem(const DRAWITEMSTRUCT& item) const;
    bool Lit() const { return hover_.Lit(); }

  private:
    static LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Apply(const ButtonHoverAction& action);
    void OnMouseMove(LPARAM lParam);

    HWND button_ = nullptr;
    WNDPROC original_ = nullptr;
    ButtonHover hover_;
    Bitmap normal_;
    Bitmap mouseOver_;
    Bitmap pressed_;
    Bitmap disabled_;
    HCURSOR handCursor_ = nullptr;
};

}  // namespace tessaly
