#include "ui/wx/c_skin_dialog.h"

#include <wx/dcclient.h>

#include "app/startup.h"
#include "ui/wx/wx_picture.h"

namespace tessaly {

namespace {

wxRect ToWxRect(const Bounds& bounds) {
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

}  // namespace

CSkinDialog::CSkinDialog(const wxString& caption, int skinId)
    // GTK keeps a window without a resize border at the size its contents ask for, so the
    // program could not resize it (collapse, the density rule); the border stays and size hints
    // keep the user from dragging it.
    : wxFrame(nullptr, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX),
      skin_(ResourceBitmap(skinId)),
      skinFont_(wxFontInfo(wxSize(0, SkinTextStyle::kPixelHeight))
                    .FaceName(kSkinFace)
                    .Family(wxFONTFAMILY_SWISS)) {
    // One full-size child: a frame stretches its only child over the client area, and the
    // buttons sit on it so their places are client coordinates.
    surface_ = new wxPanel(this, wxID_ANY);
    surface_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    surface_->Bind(wxEVT_PAINT, &CSkinDialog::OnPaint, this);
    const std::pair<ControlId, const char*> buttons[] = {{ControlId::AutoPlay, "AutoPlay"},
                                                         {ControlId::ShowHint, "Show Hint"},
                                                         {ControlId::PlayHint, "Play Hint"},
                                                         {ControlId::Collapse, "Collapse"}};
    for (const auto& [id, name] : buttons) {
        buttons_[id] = new CBitmapBtn(surface_, id, StartupButtonBounds(id));
        buttons_[id]->SetLabel(name);
    }
    FixClientSize({SkinLayout::kSkinSize.width, SkinLayout::kSkinSize.height});
}

void CSkinDialog::FixClientSize(const wxSize& size) {
    SetMinClientSize(wxDefaultSize);
    SetMaxClientSize(wxDefaultSize);
    SetClientSize(size);
    SetMinClientSize(size);
    SetMaxClientSize(size);
}

CBitmapBtn* CSkinDialog::Button(ControlId id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

wxWindow* CSkinDialog::Control(ControlId id) const {
    return Button(id);
}

void CSkinDialog::InvalidateArea(const Bounds& area) {
    // The play cycle rewrites the status line on every monitor tick, mostly with the text it
    // already shows; a slot already showing its text is left alone.
    if (layout_ != nullptr) {
        for (std::size_t slot = 0; slot < SkinLayout::kSlotCount; ++slot) {
            if (layout_->SlotArea(slot) == area && painted_[slot].has_value() &&
                painted_[slot]->area == area && painted_[slot]->text == layout_->SlotText(slot)) {
                return;
            }
        }
    }
    surface_->RefreshRect(ToWxRect(area), true);
}

void CSkinDialog::RedrawWindow() {
    surface_->Update();
    surface_->Refresh(true);
    for (const auto& [id, button] : buttons_) {
        button->Refresh(false);
    }
}

void CSkinDialog::SetButtonImages(ControlId button, const FaceImages& images) {
    if (CBitmapBtn* control = Button(button)) {
        control->LoadBitmaps(images);
    }
}

void CSkinDialog::EnableControl(ControlId control, bool enabled) {
    if (wxWindow* window = Control(control)) {
        window->Enable(enabled);
        window->Refresh(false);
    }
}

void CSkinDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(surface_);
    const wxSize client = surface_->GetClientSize();
    const int sourceRow = layout_ != nullptr ? layout_->SkinSourceRow() : 0;
    // Below the skin (a client area larger than the picture) the panel's own colour shows.
    dc.SetBackground(wxBrush(wxColour(0xD8, 0xCF, 0xB0)));
    if (client.x > skin_.GetWidth() || client.y > skin_.GetHeight() - sourceRow) {
        dc.Clear();
    }
    if (skin_.IsOk() && sourceRow < skin_.GetHeight()) {
        // The part shown is cut once per source row: the monitor repaints the status line
        // twice a second, and copying the whole skin each time is what would cost.
        if (!skinPart_.IsOk() || skinPartRow_ != sourceRow) {
            skinPart_ = skin_.GetSubBitmap(
                wxRect(0, sourceRow, skin_.GetWidth(), skin_.GetHeight() - sourceRow));
            skinPartRow_ = sourceRow;
        }
        dc.DrawBitmap(skinPart_, 0, 0, false);
    }
    if (layout_ == nullptr) {
        return;
    }
    dc.SetFont(skinFont_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    for (std::size_t slot = 0; slot < SkinLayout::kSlotCount; ++slot) {
        const std::string& text = layout_->SlotText(slot);
        const Bounds& area = layout_->SlotArea(slot);
        // Whatever the update region, the skin under the slot was repainted only if the region
        // covered the slot; only then is its text known to be on the screen.
        if (surface_->GetUpdateRegion().Contains(ToWxRect(area)) == wxInRegion) {
            painted_[slot] = PaintedSlot{text, area};
        }
        if (text.empty() || area.width <= 0 || area.height <= 0) {
            continue;
        }
        wxDCClipper clip(dc, ToWxRect(area));
        dc.DrawText(wxString::FromUTF8(text), area.x, area.y);
    }
}

}  // namespace tessaly
