#include "ui/win32/win32_services.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "platform/win32/win32_text.h"

namespace tessaly {

void Win32SoundPlayer::PlayOnce(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // SND_NODEFAULT: a missing file stays silent instead of playing the system's beep.
    PlaySoundW(WideFromUtf8(path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

void ShellOpen(const std::string& target) {
    ShellExecuteW(nullptr, L"open", WideFromUtf8(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32WebOpener::OpenWebPage(WebPage page) {
    ShellOpen(std::string(PageAddress(page)));
}

void Win32TimerHost::StartTimer(TimerId id, std::uint32_t milliseconds) {
    if (window_ != nullptr) {
        SetTimer(window_, static_cast<UINT_PTR>(id), milliseconds, nullptr);
    }
}

void Win32TimerHost::StopTimer(TimerId id) {
    if (window_ != nullptr) {
        KillTimer(window_, static_cast<UINT_PTR>(id));
    }
}

void Win32MessagePump::PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The modal loop that owns the thread must still see it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (dialog_ != nullptr && IsDialogMessageW(dialog_, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace tessaly
