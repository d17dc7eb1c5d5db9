// Tessaly practice browser for Windows: the practice game in a window that looks to the
// assistant like a Chromium browser showing the game, so the whole program can be tried, and
// tested, on a machine without the game's site. A top-level window of class
// "Chrome_WidgetWin_1" holds a toolbar strip and the page, a child of class
// "Chrome_RenderWidgetHostHWND" that fills the rest of the client area and shows the 848 x 600
// game page at its top-left corner. The page answers Control+plus, Control+minus and Control+0
// as a browser's zoom does, and the window's title follows the game's progress.
//
// Usage: TessalyPractice.exe [--difficulty 0..2] [--seed N] [--x X --y Y]
//                            [--page-width W --page-height H] [--screen NAME]
// --screen shows one still screen of the practice catalogue (for instance "site_home", the
// site's page with the home icon) instead of the game.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/utf16.h"
#include "practice/game/game_play.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "practice/title/progress_title.h"

namespace tessaly {
namespace {

constexpr wchar_t kBrowserClass[] = L"Chrome_WidgetWin_1";
constexpr wchar_t kPageClass[] = L"Chrome_RenderWidgetHostHWND";
// The strip above the page where a browser has its tabs and address bar.
constexpr int kToolbarHeight = 72;
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMilliseconds = 30;
// Chromium's zoom levels around 100 %, in percent.
constexpr std::array kZoomLevels = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
constexpr std::size_t kNormalZoom = 5;
constexpr int kPlusKey = 0xBB;   // VK_OEM_PLUS
constexpr int kMinusKey = 0xBD;  // VK_OEM_MINUS

struct Options {
    int difficulty = 0;
    std::uint32_t seed = 1;
    int x = 40;
    int y = 20;
    // The page area the window opens with.
    int pageWidth = kPageWidth;
    int pageHeight = kPageHeight;
    std::string screen;  // a still screen of the catalogue; empty for the game
};

std::wstring Widen(const std::string& text) {
    const std::u16string units = Utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

Options ParseOptions() {
    Options options;
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return options;
    }
    for (int i = 1; i + 1 < count; i += 2) {
        const std::wstring name = arguments[i];
        const long value = std::wcstol(arguments[i + 1], nullptr, 10);
        if (name == L"--difficulty") {
            options.difficulty = static_cast<int>(std::clamp(value, 0L, 2L));
        } else if (name == L"--seed") {
            options.seed = static_cast<std::uint32_t>(value);
        } else if (name == L"--x") {
            options.x = static_cast<int>(value);
        } else if (name == L"--y") {
            options.y = static_cast<int>(value);
        } else if (name == L"--page-width") {
            options.pageWidth = static_cast<int>(std::clamp(value, 200L, 2000L));
        } else if (name == L"--page-height") {
            options.pageHeight = static_cast<int>(std::clamp(value, 200L, 2000L));
        } else if (name == L"--screen") {
            const std::wstring screen = arguments[i + 1];
            options.screen.assign(screen.begin(), screen.end());
        }
    }
    LocalFree(arguments);
    return options;
}

// The game, its zoom, and the two windows that show it.
class PracticeBrowser {
  public:
    explicit PracticeBrowser(const Options& options)
        : game_(options.difficulty, options.seed), lastTick_(GetTickCount()) {
        if (const CatalogScreen* screen = FindPracticeScreen(options.screen)) {
            still_ = RenderScreen(screen->model);
        }
    }

    bool Open(HINSTANCE instance, const Options& options);

    static LRESULT CALLBACK BrowserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    LRESULT OnBrowserMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Control+plus, Control+minus and Control+0; true when the key was one of them.
    bool OnZoomKey(WPARAM key);
    void PaintPage(HDC dc);
    // The game's page point under a point of the page window, at the current zoom.
    Point ToPage(LPARAM lParam) const;
    void Tick();
    void GameChanged();
    void UpdateTitle();
    int Zoom() const { return kZoomLevels[zoom_]; }

    PracticeGame game_;
    // The still screen shown instead of the game; empty when the game is shown.
    Image still_;
    std::size_t zoom_ = kNormalZoom;
    HWND browser_ = nullptr;
    HWND page_ = nullptr;
    DWORD lastTick_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::wstring title_;
    // The page as last rendered, as 32-bit rows for the system's bitmap calls.
    std::vector<std::uint32_t> pixels_;
    bool pressed_ = false;
};

// A colour as the 32-bit rows of a device-independent bitmap hold it: 0x00RRGGBB.
std::uint32_t DibPixel(Color color) {
    return static_cast<std::uint32_t>(RedOf(color)) << 16 |
           static_cast<std::uint32_t>(GreenOf(color)) << 8 | BlueOf(color);
}

PracticeBrowser* BrowserOf(HWND window) {
    return reinterpret_cast<PracticeBrowser*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK PracticeBrowser::BrowserProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    PracticeBrowser* browser = BrowserOf(window);
    return browser != nullptr ? browser->OnBrowserMessage(window, message, wParam, lParam)
                              : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PracticeBrowser::PageProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    PracticeBrowser* browser = BrowserOf(window);
    return browser != nullptr ? browser->OnPageMessage(window, message, wParam, lParam)
                              : DefWindowProcW(window, message, wParam, lParam);
}

bool PracticeBrowser::Open(HINSTANCE instance, const Options& options) {
    WNDCLASSEXW browserClass{};
    browserClass.cbSize = sizeof browserClass;
    browserClass.lpfnWndProc = &PracticeBrowser::BrowserProc;
    browserClass.hInstance = instance;
    browserClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    browserClass.hbrBackground = CreateSolidBrush(RGB(222, 225, 230));
    browserClass.lpszClassName = kBrowserClass;
    WNDCLASSEXW pageClass = browserClass;
    pageClass.lpfnWndProc = &PracticeBrowser::PageProc;
    pageClass.hbrBackground = nullptr;  // the page paints every pixel
    pageClass.lpszClassName = kPageClass;
    if (RegisterClassExW(&browserClass) == 0 || RegisterClassExW(&pageClass) == 0) {
        return false;
    }

    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, options.pageWidth, options.pageHeight + kToolbarHeight};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    browser_ = CreateWindowExW(0, kBrowserClass, L"Tessaly practice - Chromium", kStyle, options.x,
                               options.y, frame.right - frame.left, frame.bottom - frame.top,
                               nullptr, nullptr, instance, this);
    if (browser_ == nullptr) {
        return false;
    }
    page_ = CreateWindowExW(0, kPageClass, L"Tessaly practice", WS_CHILD | WS_VISIBLE, 0,
                            kToolbarHeight, options.pageWidth, options.pageHeight, browser_,
                            nullptr, instance, this);
    if (page_ == nullptr) {
        return false;
    }
    UpdateTitle();
    ShowWindow(browser_, SW_SHOWNORMAL);
    SetForegroundWindow(browser_);
    SetFocus(page_);
    SetTimer(browser_, kClockTimer, kClockMilliseconds, nullptr);
    return true;
}

LRESULT PracticeBrowser::OnBrowserMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The page follows the window, as a browser's page area does: the assistant sizes
            // the window to get the page it wants.
            if (page_ != nullptr) {
                MoveWindow(page_, 0, kToolbarHeight, LOWORD(lParam),
                           std::max(0, HIWORD(lParam) - kToolbarHeight), TRUE);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_ACTIVATE:
            // Keys go to the page, where the zoom keys are handled.
            if (page_ != nullptr && (message == WM_SETFOCUS || LOWORD(wParam) != WA_INACTIVE)) {
                SetFocus(page_);
            }
            return message == WM_SETFOCUS ? 0 : DefWindowProcW(window, message, wParam, lParam);
        case WM_TIMER:
            if (wParam == kClockTimer) {
                Tick();
            }
            return 0;
        case WM_KEYDOWN:
            if (OnZoomKey(wParam)) {
                return 0;
            }
            break;
        case WM_DESTROY:
            KillTimer(window, kClockTimer);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT PracticeBrowser::OnPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            PaintPage(dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            SetFocus(window);
            SetCapture(window);
            pressed_ = true;
            game_.Press(ToPage(lParam));
            GameChanged();
            return 0;
        case WM_MOUSEMOVE:
            game_.Move(ToPage(lParam));
            GameChanged();
            return 0;
        case WM_LBUTTONUP:
            if (pressed_) {
                pressed_ = false;
                ReleaseCapture();
                game_.Release(ToPage(lParam));
                GameChanged();
            }
            return 0;
        case WM_CAPTURECHANGED:
            pressed_ = false;
            return 0;
        case WM_KEYDOWN:
            if (OnZoomKey(wParam)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool PracticeBrowser::OnZoomKey(WPARAM key) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) {
        return false;
    }
    std::size_t zoom = zoom_;
    if (key == kPlusKey || key == VK_ADD) {
        zoom = std::min(zoom_ + 1, kZoomLevels.size() - 1);
    } else if (key == kMinusKey || key == VK_SUBTRACT) {
        zoom = zoom_ > 0 ? zoom_ - 1 : 0;
    } else if (key == '0' || key == VK_NUMPAD0) {
        zoom = kNormalZoom;
    } else {
        return false;
    }
    if (zoom != zoom_) {
        zoom_ = zoom;
        InvalidateRect(page_, nullptr, FALSE);
    }
    return true;
}

Point PracticeBrowser::ToPage(LPARAM lParam) const {
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    return {x * 100 / Zoom(), y * 100 / Zoom()};
}

void PracticeBrowser::PaintPage(HDC dc) {
    RECT client;
    GetClientRect(page_, &client);
    if (pixels_.empty() || shownRevision_ != game_.Revision()) {
        const Image page = still_.empty() ? game_.Render() : still_;
        pixels_.assign(static_cast<std::size_t>(page.width()) * page.height(), 0);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                pixels_[static_cast<std::size_t>(y) * page.width() + x] =
                    DibPixel(page.pixel(x, y));
            }
        }
        shownRevision_ = game_.Revision();
    }
    // The page at the zoom, then the page's white background beyond it; drawn off screen in
    // one piece so that a capture never sees half a frame.
    const int width = kPageWidth * Zoom() / 100;
    const int height = kPageHeight * Zoom() / 100;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP canvas = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(memory, canvas);
    FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kPageWidth;
    info.bmiHeader.biHeight = -kPageHeight;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(memory, COLORONCOLOR);
    StretchDIBits(memory, 0, 0, width, height, 0, 0, kPageWidth, kPageHeight, pixels_.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
}

void PracticeBrowser::Tick() {
    const DWORD now = GetTickCount();
    // Unsigned difference: right across the tick count's wrap as well.
    const DWORD passed = now - lastTick_;
    lastTick_ = now;
    game_.Advance(static_cast<int>(std::min<DWORD>(passed, 1000)));
    GameChanged();
}

void PracticeBrowser::GameChanged() {
    if (shownRevision_ != game_.Revision()) {
        InvalidateRect(page_, nullptr, FALSE);
        UpdateTitle();
    }
}

void PracticeBrowser::UpdateTitle() {
    const std::wstring wide = Widen(FormatProgressTitle(game_.Progress().Title()) + " - Chromium");
    if (wide != title_) {
        title_ = wide;
        SetWindowTextW(browser_, title_.c_str());
    }
}

}  // namespace
}  // namespace tessaly

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The page is 848 x 600 device pixels whatever the screen's density, as the game is.
    SetProcessDPIAware();
    const tessaly::Options options = tessaly::ParseOptions();
    auto browser = std::make_unique<tessaly::PracticeBrowser>(options);
    if (!browser->Open(instance, options)) {
        return 1;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
