/*
 * Win32 test helpers: message pumps that drain the thread's queue, test a condition and sleep 5 ms
 * until a deadline, plus lookups of the settings file that CConfig derives from the test program's
 * path, and a reader for window text. RunInsideNextModalLoop stores an action in pendingAction and
 * starts a thread timer; RunPendingAction, dispatched by whichever loop runs next, takes and runs
 * it. A second call before the timer fires replaces the stored action, so only the latest one
 * runs.
 */
#include "window_test_support.h"

#include <filesystem>
#include <thread>

#include "config/config.h"
#include "ui/win32/win32_services.h"

namespace tessaly {

namespace {

std::function<void()> pendingAction;

void CALLBACK RunPendingAction(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killing the timer first makes it fire once; moving the action out before calling it lets the
    // action schedule another.
    KillTimer(nullptr, timer);
    std::function<void()> action = std::move(pendingAction);
    pendingAction = nullptr;
    if (action) {
        action();
    }
}

}  // namespace

void PumpFor(std::chrono::milliseconds duration) {
    // A condition that never holds makes PumpUntil use the whole duration.
    PumpUntil([] { return false; }, duration);
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // The condition is tested after each drain, so even a zero limit pumps once and tests
        // once.
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string TestProgramPath() {
    return ExecutablePath();
}

void RemoveSettingsFile() {
    std::error_code error;
    std::filesystem::remove(CConfig(TestProgramPath()).path(), error);
}

bool SettingsFileExists() {
    std::error_code error;
    return std::filesystem::exists(CConfig(TestProgramPath()).path(), error);
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra character holds the terminator GetWindowTextW writes; the resize drops it, and a
    // length of 0 gives an empty string.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void RunInsideNextModalLoop(std::function<void()> action) {
    pendingAction = std::move(action);
    SetTimer(nullptr, 0, 50, &RunPendingAction);
}

}  // namespace tessaly
