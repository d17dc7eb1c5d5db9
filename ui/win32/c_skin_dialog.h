#pragma once

#include <windows.h>

#include <array>

#include "app/front_end.h"
#include "app/skin_layout.h"
#include "ui/win32/c_bitmap_btn.h"
#include "ui/win32/c_dialog.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/gdi_object.h"

namespace tessaly {

// The skinned dialog: its client area painted from the skin picture (from the top while
// expanded, from the collapse row while collapsed), the six text slots of the skin's layout
// drawn over it, and the four picture buttons. What the texts say and where they go is the
// layout's; this class only paints it, scaled as a whole to the window's DPI: the layout is in
// the skin's pixels, the client area in device pixels.
class CSkinDialog : public CDialog, public SkinView {
  public:
    CSkinDialog(int templateId, int skinId);

    // The layout whose texts and collapse state are painted; set once the program behind the
    // window exists. Until then only the skin is painted.
    void SetSkinLayout(const SkinLayout* layout) { layout_ = layout; }

    // SkinView
    void InvalidateArea(const Bounds& area) override;
    void RedrawWindow() override;
    void SetButtonImages(ControlId button, const FaceImages& images) override;
    void EnableControl(ControlId control, bool enabled) override;

    const CBitmapBtn* Button(ControlId id) const;
    HBITMAP SkinBitmap() const { return skin_.get(); }
    const DpiScale& Scale() const { return scale_; }

  protected:
    // Binds the buttons to their controls and takes the window's DPI; the subclass calls it
    // first in its initialization.
    BOOL OnInitDialog() override;
    // From now on the window is drawn at this DPI (the text's font is made anew).
    void SetScale(const DpiScale& scale);
    // Paint, erase background and the buttons' draw requests; false for anything else.
    bool OnSkinMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void PaintSkin();

  private:
    CBitmapBtn* ButtonFor(ControlId id);

    // AutoPlay, Play Hint, Show Hint, Collapse.
    std::array<CBitmapBtn, 4> buttons_;
    Font skinFont_;
    DpiScale scale_;
    Bitmap skin_;
    const SkinLayout* layout_ = nullptr;
};

}  // namespace tessaly
