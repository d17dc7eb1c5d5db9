#include "ui/win32/c_bitmap_btn.h"

#include "ui/win32/dpi_scale.h"

namespace tessaly {

namespace {

constexpr wchar_t kObjectProperty[] = L"TessalyBitmapBtn";

}  // namespace

CBitmapBtn::~CBitmapBtn() {
    if (button_ != nullptr && IsWindow(button_)) {
        SetWindowLongPtrW(button_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(button_, kObjectProperty);
    }
}

void CBitmapBtn::Attach(HWND button) {
    button_ = button;
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    SetWindowLongPtrW(button, GWL_STYLE, (style & ~(BS_TYPEMASK | WS_TABSTOP)) | BS_OWNERDRAW);
    SetPropW(button, kObjectProperty, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonProc)));
    // The system's own hand: the help program that once lent its cursor is gone from
    // current Windows.
    handCursor_ = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
    InvalidateRect(button, nullptr, FALSE);
}

void CBitmapBtn::LoadBitmaps(const FaceImages& images) {
    normal_ = LoadResourceBitmap(images.normal);
    mouseOver_ = LoadResourceBitmap(images.mouseOver);
    pressed_ = LoadResourceBitmap(images.pressed);
    disabled_ = LoadResourceBitmap(images.disabled);
    Apply(hover_.OnImagesChanged());
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) const {
    const ButtonPicture choice = ChooseButtonPicture(
        (item.itemState & ODS_SELECTED) != 0, hover_.Lit(), (item.itemState & ODS_DISABLED) == 0);
    HBITMAP picture = normal_.get();
    switch (choice) {
        case ButtonPicture::Pressed:
            picture = pressed_.get();
            break;
        case ButtonPicture::MouseOver:
            picture = mouseOver_.get();
            break;
        case ButtonPicture::Disabled:
            picture = disabled_.get();
            break;
        case ButtonPicture::Normal:
            break;
    }
    if (picture == nullptr) {
        return;
    }
    SelectedDC memory(item.hDC);
    memory.Select(picture);
    // The button is sized in device pixels, its pictures at the skin's scale.
    const SIZE size = BitmapSize(picture);
    const RECT whole{0, 0, size.cx, size.cy};
    DrawScaled(item.hDC, item.rcItem, memory.get(), whole, DpiScale::ForWindow(button_));
}

void CBitmapBtn::Apply(const ButtonHoverAction& action) {
    switch (action.hold) {
        case PointerHold::Capture:
            SetCapture(button_);
            break;
        case PointerHold::Release:
            if (GetCapture() == button_) {
                ReleaseCapture();
            }
            break;
        case PointerHold::Keep:
            break;
    }
    if (action.repaint && button_ != nullptr) {
        InvalidateRect(button_, nullptr, FALSE);
    }
}

void CBitmapBtn::OnMouseMove(LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(button_, &point);
    const bool over = WindowFromPoint(point) == button_;
    const bool leftDown = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    const bool active = GetActiveWindow() != nullptr;
    Apply(hover_.OnMouseMove(
        {.overButton = over, .leftButtonDown = leftDown, .applicationActive = active}));
}

LRESULT CALLBACK CBitmapBtn::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* button = static_cast<CBitmapBtn*>(GetPropW(window, kObjectProperty));
    if (button == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return button->OnMessage(message, wParam, lParam);
}

LRESULT CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 0;
        case WM_SETCURSOR:
            if (handCursor_ != nullptr) {
                SetCursor(handCursor_);
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE: {
            const LRESULT result = CallWindowProcW(original_, button_, message, wParam, lParam);
            OnMouseMove(lParam);
            return result;
        }
        case WM_CAPTURECHANGED:
            Apply(hover_.OnCaptureLost());
            break;
        case WM_KILLFOCUS: {
            const LRESULT result = CallWindowProcW(original_, button_, message, wParam, lParam);
            Apply(hover_.OnFocusLost());
            InvalidateRect(button_, nullptr, FALSE);
            return result;
        }
        default:
            break;
    }
    return CallWindowProcW(original_, button_, message, wParam, lParam);
}

}  // namespace tessaly
