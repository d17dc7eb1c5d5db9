#include "platform/win32/win32_desktop.h"

#include <windows.h>
// After windows.h, which it needs.
#include <dwmapi.h>

#include <vector>

#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_input_mapping.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/win32_screen_metrics.h"
#include "platform/win32/win32_text.h"

namespace tessaly {

namespace {

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

WindowHandle ToHandle(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToHandle(window));
    return TRUE;
}

// The flags keep the interface's (and the system's) values; only an absolute move changes its
// reference from the primary screen to the virtual desktop.
INPUT MouseRecord(const MouseInput& input, Size primaryScreen) {
    INPUT record{};
    record.type = INPUT_MOUSE;
    record.mi.dx = input.dx;
    record.mi.dy = input.dy;
    record.mi.dwFlags = input.flags;
    if ((input.flags & mouse_flags::kAbsolute) != 0 && (input.flags & mouse_flags::kMove) != 0) {
        const AbsoluteMove move =
            ReaimOverVirtualDesk({input.dx, input.dy}, primaryScreen, VirtualDesktopRect());
        record.mi.dx = move.dx;
        record.mi.dy = move.dy;
        record.mi.dwFlags |= MOUSEEVENTF_VIRTUALDESK;
    }
    return record;
}

}  // namespace

std::vector<WindowHandle> Win32Desktop::TopLevelWindows() const {
    std::vector<WindowHandle> windows;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<WindowHandle> Win32Desktop::ChildWindows(WindowHandle parent) const {
    // The system lists every descendant, each child followed by its own children.
    std::vector<WindowHandle> windows;
    if (parent != kNoWindow && ::IsWindow(ToHwnd(parent))) {
        ::EnumChildWindows(ToHwnd(parent), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    }
    return windows;
}

std::string Win32Desktop::GetWindowTitle(WindowHandle window) const {
    // GetWindowText reads another process's title without sending it a message, so a hung
    // browser cannot hang us; the length is a hint that may grow before the read.
    const int length = ::GetWindowTextLengthW(ToHwnd(window));
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = ::GetWindowTextW(ToHwnd(window), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
    return Utf8FromWide(text);
}

std::string Win32Desktop::GetWindowClass(WindowHandle window) const {
    // Class names are at most 256 characters.
    wchar_t name[257] = {};
    const int read = ::GetClassNameW(ToHwnd(window), name, 257);
    return read > 0 ? Utf8FromWide(std::wstring_view(name, static_cast<std::size_t>(read)))
                    : std::string();
}

std::optional<Rect> Win32Desktop::GetWindowRect(WindowHandle window) const {
    RECT rect{};
    if (window == kNoWindow || !::GetWindowRect(ToHwnd(window), &rect)) {
        return std::nullopt;
    }
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

bool Win32Desktop::IsWindowVisible(WindowHandle window) const {
    return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool Win32Desktop::IsMinimized(WindowHandle window) const {
    return ::IsIconic(ToHwnd(window)) != FALSE;
}

bool Win32Desktop::IsOnCurrentWorkspace(WindowHandle window) const {
    if (!IsWindow(window)) {
        return false;
    }
    // Windows keeps the windows of other virtual desktops visible and has the compositor leave
    // them out (cloaked) instead. A window cloaked by its program, or with its top-level
    // window, is just as far out of sight. Where the compositor does not answer (a system
    // without it, Wine), nothing is cloaked.
    const HWND topLevel = ::GetAncestor(ToHwnd(window), GA_ROOT);
    DWORD cloaked = 0;
    if (FAILED(::DwmGetWindowAttribute(topLevel != nullptr ? topLevel : ToHwnd(window),
                                       DWMWA_CLOAKED, &cloaked, sizeof cloaked))) {
        return true;
    }
    return cloaked == 0;
}

std::string Win32Desktop::GetWindowProgram(WindowHandle window) const {
    return window == kNoWindow ? std::string() : ProgramOfWindow(ToHwnd(window));
}

bool Win32Desktop::InputReaches(WindowHandle window) const {
    // User interface privilege isolation: input to a window of a process at a higher integrity
    // level is dropped, while SendInput still counts it sent. Unknown levels are given the
    // benefit of the doubt: play is not stopped on a guess.
    const std::optional<DWORD> own = OwnIntegrityLevel();
    const std::optional<DWORD> theirs =
        window == kNoWindow ? std::nullopt : IntegrityLevelOfWindow(ToHwnd(window));
    return !own || !theirs || *theirs <= *own;
}

WindowHandle Win32Desktop::GetParent(WindowHandle window) const {
    // GetParent answers the owner for an owned top-level window (a dialog), which is not a
    // parent in the interface's sense; the ancestor query does not. The parent of a top-level
    // window is the desktop window, which the interface calls "no parent".
    if (window == kNoWindow) {
        return kNoWindow;
    }
    const HWND parent = ::GetAncestor(ToHwnd(window), GA_PARENT);
    if (parent == nullptr || parent == ::GetDesktopWindow()) {
        return kNoWindow;
    }
    return ToHandle(parent);
}

bool Win32Desktop::IsWindow(WindowHandle window) const {
    return window != kNoWindow && ::IsWindow(ToHwnd(window)) != FALSE;
}

WindowHandle Win32Desktop::WindowFromPoint(Point screenPoint) const {
    return ToHandle(::WindowFromPoint(POINT{screenPoint.x, screenPoint.y}));
}

WindowHandle Win32Desktop::GetDesktopWindow() const {
    return ToHandle(::GetDesktopWindow());
}

WindowHandle Win32Desktop::GetForegroundWindow() const {
    return ToHandle(::GetForegroundWindow());
}

bool Win32Desktop::SetForegroundWindow(WindowHandle window) {
    if (!IsWindow(window)) {
        return false;
    }
    // Raising first: where the foreground request is refused (or, under Wine, granted without
    // raising), the window at least comes to the top of the stacking order, which is what a
    // screen capture needs.
    ::BringWindowToTop(ToHwnd(window));
    ::SetForegroundWindow(ToHwnd(window));
    return ::GetForegroundWindow() == ToHwnd(window);
}

bool Win32Desktop::ResizeWindow(WindowHandle window, int width, int height) {
    if (!IsWindow(window)) {
        return false;
    }
    const HWND hwnd = ToHwnd(window);
    // A maximised window sized in place would stay maximised in name, shrunk into the screen's
    // top-left corner; the user expects it back where they last placed it. So it is restored
    // first, and sized at the caller's next look, which sees its restored frame. Both requests
    // are the asynchronous forms, posted to the browser's own thread: a browser that does not
    // answer never holds up the caller.
    if (::IsZoomed(hwnd)) {
        return ::ShowWindowAsync(hwnd, SW_SHOWNOACTIVATE) != FALSE;
    }
    return ::SetWindowPos(hwnd, nullptr, 0, 0, width, height,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE |
                              SWP_ASYNCWINDOWPOS) != FALSE;
}

std::optional<Image> Win32Desktop::CaptureScreen(const Rect& area) {
    return CaptureScreenArea(area);
}

int Win32Desktop::SendMouseInput(const MouseInput& input) {
    INPUT record = MouseRecord(input, PrimaryScreenSize());
    return static_cast<int>(::SendInput(1, &record, sizeof(INPUT)));
}

int Win32Desktop::SendKeyInput(const KeyInput& input) {
    return SendKeyChord({&input, 1});
}

int Win32Desktop::SendKeyChord(std::span<const KeyInput> events) {
    // One call with every record: Windows inserts them into the input stream as one unit, which
    // neither the user's typing nor another program's SendInput can split.
    std::vector<INPUT> records(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        records[i].type = INPUT_KEYBOARD;
        records[i].ki.wVk = static_cast<WORD>(events[i].virtualKey);
        records[i].ki.dwFlags = events[i].keyUp ? KEYEVENTF_KEYUP : 0;
    }
    return static_cast<int>(
        ::SendInput(static_cast<UINT>(records.size()), records.data(), sizeof(INPUT)));
}

Point Win32Desktop::GetCursorPos() const {
    POINT point{};
    if (!::GetCursorPos(&point)) {
        return {};
    }
    return {point.x, point.y};
}

bool Win32Desktop::IsKeyDown(int virtualKey) const {
    // The most significant bit is the state now; the low bit (pressed since the last call) is
    // shared with every other caller in the session and means nothing to us.
    return (static_cast<unsigned short>(::GetAsyncKeyState(virtualKey)) & 0x8000U) != 0;
}

bool Win32Desktop::MouseButtonsSwapped() const {
    return ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

Size Win32Desktop::PrimaryScreenSize() const {
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

std::optional<double> Win32Desktop::DisplayScale(WindowHandle /*window*/) const {
    // The system's value rather than the window's monitor's: GetDpiForWindow needs Windows 10,
    // and the scale only orders the search, which the screen then decides.
    constexpr double kPlainDpi = 96.0;
    const ScreenDC screen;
    const int dpi = screen.get() != nullptr ? ::GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? std::optional<double>(dpi / kPlainDpi) : std::nullopt;
}

std::uint32_t Win32Desktop::TickCount() const {
    return ::GetTickCount();
}

void Win32Desktop::Sleep(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

}  // namespace tessaly
