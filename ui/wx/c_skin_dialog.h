#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/skin_layout.h"
#include "ui/wx/c_bitmap_btn.h"

namespace tessaly {

// The skinned main window: the whole client area is painted from the skin picture, from its
// top row while expanded and from the collapse row while collapsed, with the six text slots of
// the skin's layout drawn over it, and the four picture buttons on top.
//
// A wxFrame rather than a dialog: only a frame carries a menu bar on GTK.
class CSkinDialog : public wxFrame, public SkinView {
  public:
    // The skin's text face: metric-compatible with the face the skin was drawn for, from
    // Debian's fonts-liberation; GTK falls back to its sans face where it is missing.
    static constexpr const char* kSkinFace = "Liberation Sans";

    CSkinDialog(const wxString& caption, int skinId);

    // The layout whose texts and collapse state are painted; set once the program behind the
    // window exists. Until then only the skin is painted.
    void SetSkinLayout(const SkinLayout* layout) { layout_ = layout; }

    // SkinView
    void InvalidateArea(const Bounds& area) override;
    void RedrawWindow() override;
    void SetButtonImages(ControlId button, const FaceImages& images) override;
    void EnableControl(ControlId control, bool enabled) override;

    // Sets the client area's size and keeps it there: the user does not resize the window.
    void FixClientSize(const wxSize& size);

    wxPanel* Surface() const { return surface_; }
    CBitmapBtn* Button(ControlId id) const;
    const wxBitmap& SkinBitmap() const { return skin_; }

  protected:
    // The control for an id: a button, or the board display once a subclass has made one.
    virtual wxWindow* Control(ControlId id) const;

  private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap skin_;
    wxBitmap skinPart_;  // the skin from skinPartRow_ down
    int skinPartRow_ = -1;
    wxFont skinFont_;
    wxPanel* surface_ = nullptr;
    std::map<ControlId, CBitmapBtn*> buttons_;
    const SkinLayout* layout_ = nullptr;
    // What each slot last showed, once a paint covered all of it.
    struct PaintedSlot {
        std::string text;
        Bounds area;
    };
    std::array<std::optional<PaintedSlot>, SkinLayout::kSlotCount> painted_;
};

}  // namespace tessaly
