#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/front_end.h"
#include "app/timer_host.h"
#include "app/web_pages.h"
#include "input/wait.h"

namespace tessaly {

// Wave files through the system's simple sound call, played once without waiting; a file
// that cannot be played is ignored.
class Win32SoundPlayer : public SoundPlayer {
  public:
    void PlayOnce(const std::string& path) override;
};

// Pages in the user's default browser with the shell's "open", shown normally.
class Win32WebOpener : public WebOpener {
  public:
    void OpenWebPage(WebPage page) override;
};

// Opens a file or an address with the shell's "open"; failures are ignored.
void ShellOpen(const std::string& target);

// The window timers of one window: each fires as WM_TIMER with its id to that window.
class Win32TimerHost : public TimerHost {
  public:
    void SetWindow(HWND window) { window_ = window; }
    void StartTimer(TimerId id, std::uint32_t milliseconds) override;
    void StopTimer(TimerId id) override;

  private:
    HWND window_ = nullptr;
};

// Handles the messages waiting for this thread, the dialog's keyboard included, while a
// step of automatic play waits between two actions.
class Win32MessagePump : public MessagePump {
  public:
    void SetDialog(HWND dialog) { dialog_ = dialog; }
    void PumpMessages() override;

  private:
    HWND dialog_ = nullptr;
};

// The full path of the running program, in UTF-8.
std::string ExecutablePath();

}  // namespace tessaly
