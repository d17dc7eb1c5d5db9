#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include "app/button_face.h"
#include "app/front_end.h"

namespace tessaly {

// An owner-drawn push button with four pictures and the hand cursor. It lights while the mouse
// is over it and the application is active; a drag that began elsewhere does not light it. A
// press and release inside it sends an ordinary button command with its id; released outside,
// nothing is sent. It takes no keyboard focus (no tab stop), like the skin's other parts.
class CBitmapBtn : public wxWindow {
  public:
    CBitmapBtn(wxWindow* parent, ControlId id, const Bounds& bounds);

    // Pictures by resource id; missing ones draw nothing. The button is not repainted here.
    void LoadBitmaps(const FaceImages& images);
    bool Lit() const { return hover_.Lit(); }
    ButtonPicture ShownPicture() const;

    // The caption names the button's action for accessibility; the picture shows it.
    void SetLabel(const wxString& label) override { label_ = label; }
    wxString GetLabel() const override { return label_; }

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void Hover(bool overButton, bool leftButtonDown);
    void Apply(const ButtonHoverAction& action);
    bool Inside(const wxPoint& point) const;

    wxBitmap normal_;
    wxBitmap mouseOver_;
    wxBitmap pressed_;
    wxBitmap disabled_;
    ButtonHover hover_;
    wxString label_;
    bool held_ = false;    // a press began on the button and is not released yet
    bool heldIn_ = false;  // ... and the mouse is inside now
};

}  // namespace tessaly
