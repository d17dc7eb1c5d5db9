/*
 * Starts programs of the build as child processes for end-to-end UI tests, finds their visible
 * top-level windows by class, and sends them real mouse and keyboard input through SendInput.
 * ChildProgram holds the PROCESS_INFORMATION from CreateProcessW. A zeroed one marks a failed
 * start, and the destructor and WaitForExit check for it before using any handle. Window searches
 * walk all top-level windows with EnumWindows, passing a local search struct through the LPARAM.
 */
#include "e2e/desktop_session.h"

#include <thread>
#include <vector>

#include "platform/win32/win32_text.h"
#include "ui/win32/win32_services.h"

namespace tessaly {

ChildProgram::ChildProgram(const std::filesystem::path& program, const std::wstring& arguments) {
    // The program path is quoted as the first token so a path with spaces stays one argument;
    // CreateProcessW may write into this buffer, hence a mutable string and data().
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The child runs with its own folder as working directory.
    const std::wstring folder = program.parent_path().wstring();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process_)) {
        // Zeroed so Started() sees a null hProcess after a failed start.
        process_ = {};
    }
}

ChildProgram::~ChildProgram() {
    if (!Started()) {
        return;
    }
    // Collects every top-level window of the process, hidden ones too, so each gets WM_CLOSE.
    struct Search {
        DWORD process;
        std::vector<HWND> windows;
    } search{process_.dwProcessId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == found->process) {
                found->windows.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    // Windows get up to 5 s to close; otherwise the process is killed with exit code 1 and waited
    // on again before its handles are closed.
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ChildProgram::Window(const wchar_t* className) const {
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found;
    } search{process_.dwProcessId, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[256] = {};
            GetClassNameW(window, name, 256);
            if (owner == wanted->process && IsWindowVisible(window) &&
                std::wstring(name) == wanted->className) {
                wanted->found = window;
                // FALSE stops the enumeration, so with several matches the first one enumerated
                // wins.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<DWORD> ChildProgram::WaitForExit(std::chrono::milliseconds limit) const {
    if (!Started() || WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) !=
                          WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

std::filesystem::path BuildFolder() {
    // <build>/tests/win32ui/<program>.exe
    return std::filesystem::path(WideFromUtf8(ExecutablePath()))
        .parent_path()
        .parent_path()
        .parent_path();
}

RECT ClientAreaOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // The RECT is treated as two POINTs, so both corners are mapped; client left and top start at
    // 0, giving the client origin on screen.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

void ClickAt(POINT screenPoint) {
    SetCursorPos(screenPoint.x, screenPoint.y);
    // Each event is followed by a 60 ms pause so the target sees a separate press and release.
    for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof input);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
}

void PressControlWith(WORD key) {
    // Control goes down before the key and up after it, which makes the key a Control chord.
    for (const auto& [code, up] : {std::pair<WORD, bool>{VK_CONTROL, false},
                                   {key, false},
                                   {key, true},
                                   {VK_CONTROL, true}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &input, sizeof input);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

std::wstring TitleOf(HWND window) {
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    return title;
}

HWND FirstChildOfClass(HWND parent, const wchar_t* className) {
    return FindWindowExW(parent, nullptr, className, nullptr);
}

}  // namespace tessaly
