#include "ui/win32/single_instance.h"

namespace tessaly {

namespace {

// "Local\": per session, so that each user signed in on the machine has a player of their own.
constexpr wchar_t kInstanceName[] = L"Local\\Tessaly.Player";
constexpr wchar_t kMainWindowProperty[] = L"Tessaly.MainWindow";

BOOL CALLBACK FindMarked(HWND window, LPARAM found) {
    if (GetPropW(window, kMainWindowProperty) != nullptr) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindMarkedMainWindow() {
    HWND found = nullptr;
    EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

SingleInstance::SingleInstance() {
    mutex_ = CreateMutexW(nullptr, FALSE, kInstanceName);
    // Without the name (no rights to make it) nothing can be told; a second player is the
    // lesser harm than none.
    first_ = mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

void SingleInstance::MarkMainWindow(HWND window) {
    SetPropW(window, kMainWindowProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
}

void SingleInstance::UnmarkMainWindow(HWND window) {
    RemovePropW(window, kMainWindowProperty);
}

UINT SingleInstance::ComeForwardMessage() {
    static const UINT message = RegisterWindowMessageW(L"Tessaly.ComeForward");
    return message;
}

bool SingleInstance::HandOverToFirst(DWORD patienceMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindMarkedMainWindow()) {
            // The foreground belongs to the program the user just started, which is this one;
            // without passing it on, Windows would refuse the first instance and only flash it.
            AllowSetForegroundWindow(ASFW_ANY);
            DWORD_PTR answer = 0;
            // With a time-out: a first instance that hangs must not hang this one too.
            return SendMessageTimeoutW(window, ComeForwardMessage(), 0, 0, SMTO_ABORTIFHUNG,
                                       patienceMs, &answer) != 0;
        }
        if (GetTickCount() - start >= patienceMs) {
            return false;
        }
        Sleep(50);
    }
}

}  // namespace tessaly
