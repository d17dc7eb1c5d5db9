#include "ui/win32/c_skin_dialog.h"

#include <algorithm>

#include "platform/win32/win32_text.h"

namespace tessaly {

namespace {

constexpr std::array kButtonIds = {ControlId::AutoPlay, ControlId::PlayHint, ControlId::ShowHint,
                                   ControlId::Collapse};
// Where a client area is larger than the skin: the colour of the skin's status strip.
constexpr COLORREF kBeyondSkin = RGB(0xD8, 0xCF, 0xB0);

RECT ToRect(const Bounds& bounds) {
    return {bounds.x, bounds.y, bounds.Right(), bounds.Bottom()};
}

}  // namespace

CSkinDialog::CSkinDialog(int templateId, int skinId)
    : CDialog(templateId), skin_(LoadResourceBitmap(skinId)) {}

BOOL CSkinDialog::OnInitDialog() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].Attach(Item(static_cast<int>(kButtonIds[i])));
    }
    SetScale(DpiScale::ForWindow(hwnd()));
    return TRUE;
}

void CSkinDialog::SetScale(const DpiScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        skinFont_.reset();
    }
}

CBitmapBtn* CSkinDialog::ButtonFor(ControlId id) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (kButtonIds[i] == id) {
            return &buttons_[i];
        }
    }
    return nullptr;
}

const CBitmapBtn* CSkinDialog::Button(ControlId id) const {
    return const_cast<CSkinDialog*>(this)->ButtonFor(id);
}

void CSkinDialog::InvalidateArea(const Bounds& area) {
    const RECT rect = ToRect(scale_.ToDevice(area));
    InvalidateRect(hwnd(), &rect, TRUE);
}

void CSkinDialog::RedrawWindow() {
    UpdateWindow(hwnd());
    // The buttons too: they are child windows, which the dialog's own invalidation leaves
    // alone, and a face change shows only when they repaint.
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CSkinDialog::SetButtonImages(ControlId button, const FaceImages& images) {
    if (CBitmapBtn* control = ButtonFor(button)) {
        control->LoadBitmaps(images);
    }
}

void CSkinDialog::EnableControl(ControlId control, bool enabled) {
    if (HWND window = Item(static_cast<int>(control))) {
        EnableWindow(window, enabled ? TRUE : FALSE);
    }
}

bool CSkinDialog::OnSkinMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_ERASEBKGND:
            // The paint covers every pixel; nothing was erased.
            result = 0;
            return true;
        case WM_PAINT:
            PaintSkin();
            result = 0;
            return true;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (CBitmapBtn* button = ButtonFor(static_cast<ControlId>(item.CtlID))) {
                button->DrawItem(item);
                result = TRUE;
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

void CSkinDialog::PaintSkin() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);
    RECT client;
    GetClientRect(hwnd(), &client);
    const SIZE skinSize = BitmapSize(skin_.get());
    const int sourceRow = layout_ != nullptr ? layout_->SkinSourceRow() : 0;
    // The part of the skin the client area shows, in the skin's pixels, and where it goes.
    const Size shown = scale_.ToProgram(Size{client.right, client.bottom});
    const int skinWidth = std::min<int>(shown.width, skinSize.cx);
    const int skinHeight = std::min<int>(shown.height, skinSize.cy - sourceRow);
    if (skinWidth < shown.width || skinHeight < shown.height) {
        HBRUSH beyond = CreateSolidBrush(kBeyondSkin);
        FillRect(dc, &client, beyond);
        DeleteObject(beyond);
    }
    if (skin_ && skinWidth > 0 && skinHeight > 0) {
        SelectedDC memory(dc);
        memory.Select(skin_.get());
        const RECT from{0, sourceRow, skinWidth, sourceRow + skinHeight};
        const RECT to = ToRect(scale_.ToDevice(Bounds{0, 0, skinWidth, skinHeight}));
        DrawScaled(dc, to, memory.get(), from, scale_);
    }
    if (layout_ != nullptr) {
        if (!skinFont_) {
            // 10 points at a fixed 96 pixels per inch, scaled with the rest of the skin.
            skinFont_.reset(CreateFontW(-scale_.ToDevice(SkinTextStyle::kPixelHeight), 0, 0, 0,
                                        SkinTextStyle::kWeight, FALSE, FALSE, FALSE,
                                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                        PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial"));
        }
        HGDIOBJ previousFont = SelectObject(dc, skinFont_.get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        for (std::size_t slot = 0; slot < SkinLayout::kSlotCount; ++slot) {
            const std::wstring text = WideFromUtf8(layout_->SlotText(slot));
            RECT area = ToRect(scale_.ToDevice(layout_->SlotArea(slot)));
            if (!text.empty()) {
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                          DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
            }
        }
        SelectObject(dc, previousFont);
    }
    EndPaint(hwnd(), &paint);
}

}  // namespace tessaly
