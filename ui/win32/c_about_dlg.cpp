#include "ui/win32/c_about_dlg.h"

#include "app/window_resources.h"
#include "platform/win32/win32_text.h"
#include "ui/win32/dpi_scale.h"

namespace tessaly {

namespace ac = about_control;

CAboutDlg::CAboutDlg(WebOpener& web) : CDialog(AboutBoxDialog().id), web_(web) {}

BOOL CAboutDlg::OnInitDialog() {
    // The notices' small print is sized in pixels; the dialog's own font grows with the DPI,
    // and so must it, or it shrinks to a smudge beside the rest at 150 or 200 %.
    const DpiScale scale = DpiScale::ForWindow(hwnd());
    noticeFont_.reset(CreateFontW(scale.ToDevice(11), scale.ToDevice(5), 0, 0, FW_EXTRALIGHT, FALSE,
                                  FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                  nullptr));
    for (const auto& [id, text] : {std::pair{ac::kWarning, AboutBoxTexts::kWarning},
                                   std::pair{ac::kTrademark, AboutBoxTexts::kTrademark}}) {
        SendDlgItemMessageW(hwnd(), id, WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_.get()),
                            TRUE);
        SetDlgItemTextW(hwnd(), id, WideFromUtf8(text).c_str());
    }
    return TRUE;
}

Bounds CAboutDlg::ClientBoundsOf(int id) const {
    RECT rect{};
    GetWindowRect(Item(id), &rect);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

AboutLinkAreas CAboutDlg::LinkAreas() const {
    return {.website = ClientBoundsOf(ac::kWebsiteLink),
            .contact = ClientBoundsOf(ac::kContactLink)};
}

std::optional<WebPage> CAboutDlg::LinkAtCursor() const {
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(hwnd(), &cursor);
    const AboutLinkAreas areas = LinkAreas();
    return AboutLinkAt({cursor.x, cursor.y}, areas.website, areas.contact);
}

void CAboutDlg::PaintLinks() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd(), &paint);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    const AboutLinkAreas areas = LinkAreas();
    for (const auto& [area, text] : {std::pair{areas.website, AboutBoxTexts::kWebsiteLink},
                                     std::pair{areas.contact, AboutBoxTexts::kContactLink}}) {
        RECT rect{area.x, area.y, area.Right(), area.Bottom()};
        const std::wstring wide = WideFromUtf8(text);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
    EndPaint(hwnd(), &paint);
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_PAINT:
            PaintLinks();
            result = 0;
            return true;
        case WM_LBUTTONDOWN:
            if (const std::optional<WebPage> page = LinkAtCursor()) {
                web_.OpenWebPage(*page);
            }
            return false;
        case WM_SETCURSOR:
            if (LinkAtCursor().has_value()) {
                SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
                result = TRUE;
                return true;
            }
            return false;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                End(LOWORD(wParam));
                result = 0;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace tessaly
