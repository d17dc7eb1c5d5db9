/*
 * Creates real windows of this process for tests. The constructor registers the class and passes
 * the TestWindow's address as the creation parameter; the shared window procedure stores it in the
 * window's user data and uses it to paint four coloured quadrants and record mouse and key
 * messages. All of this happens only while the thread dispatches messages, which PumpUntil and
 * PumpBriefly do. Destroy clears the handle and then pumps, so the destruction messages are
 * handled while the object still exists.
 */
#include "test_windows.h"

#include <chrono>

namespace tessaly {

namespace {

// Called for every window that is built, so the class exists before CreateWindowExW needs it.
void RegisterClassOnce(const std::wstring& name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    // IDC_ARROW is a resource identifier, not a real string, hence the cast.
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name.c_str();
    // A second registration of the same name fails harmlessly; the first one stays.
    ::RegisterClassExW(&windowClass);
}

// Handles every queued message of this thread and returns when the queue is empty, without waiting
// for more.
void DispatchWaiting() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace

TestWindow::TestWindow(const TestWindowOptions& options) : options_(options) {
    RegisterClassOnce(options_.className, Procedure);
    const Rect& r = options_.rect;
    DWORD style = options_.style;
    if (options_.parent != nullptr) {
        // A pop-up cannot be a child; the two styles together make an owned pop-up.
        style = (style & ~static_cast<DWORD>(WS_POPUP)) | WS_CHILD;
    }
    // The parent, if set, takes precedence over the owner, since both go in the same argument.
    // Passing this is what lets the window procedure find the object.
    window_ = ::CreateWindowExW(options_.extendedStyle, options_.className.c_str(),
                                options_.title.c_str(), style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top,
                                options_.parent != nullptr ? options_.parent : options_.owner,
                                nullptr, ::GetModuleHandleW(nullptr), this);
    // If creation failed, window_ stays null, so Destroy does nothing and the window is never
    // shown.
    if (window_ != nullptr && options_.show) {
        ::ShowWindow(window_, SW_SHOWNORMAL);
        ::UpdateWindow(window_);
    }
}

TestWindow::~TestWindow() {
    Destroy();
}

void TestWindow::Destroy() {
    if (window_ != nullptr) {
        ::DestroyWindow(window_);
        // Clearing the handle first makes a second Destroy, such as the destructor's, a no-op.
        window_ = nullptr;
        PumpBriefly();
    }
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE arrives before the window's other creation messages except a few; those earlier
    // ones find no pointer and get default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TestWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_ERASEBKGND:
            // Reporting the background as erased leaves all drawing of the client area to Paint.
            return 1;
        case WM_PAINT:
            self->Paint(window);
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            self->received_.push_back(
                {message,
                 0,
                 {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}});
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            self->received_.push_back({message, wParam, {}});
            return 0;
        case WM_NCDESTROY:
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void TestWindow::Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    // The halves round down; a window 201 wide splits at 100, and FillRect leaves out right and
    // bottom edges, so the left parts cover columns 0 to 99.
    const LONG midX = client.right / 2;
    const LONG midY = client.bottom / 2;
    const RECT parts[4] = {{0, 0, midX, midY},
                           {midX, 0, client.right, midY},
                           {0, midY, midX, client.bottom},
                           {midX, midY, client.right, client.bottom}};
    for (int i = 0; i < 4; ++i) {
        // Each brush is deleted right after use, so repeated painting holds no GDI objects.
        const HBRUSH brush = ::CreateSolidBrush(options_.quadrants[i]);
        ::FillRect(dc, &parts[i], brush);
        ::DeleteObject(brush);
    }
    ::EndPaint(window, &paint);
}

bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (true) {
        DispatchWaiting();
        // The condition is checked after each dispatch, so one already true returns without any
        // sleep.
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        ::Sleep(5);
    }
}

void PumpBriefly() {
    // Ten rounds of dispatching with 5 ms pauses give messages posted in response, such as those
    // from destruction, about 50 ms to arrive.
    for (int i = 0; i < 10; ++i) {
        DispatchWaiting();
        ::Sleep(5);
    }
}

}  // namespace tessaly
