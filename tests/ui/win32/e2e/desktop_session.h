#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/image.h"

namespace tessaly {

// A program of the build started for a test and ended with it (its windows are asked to close,
// then the process is ended if it is still there).
class ChildProgram {
  public:
    ChildProgram(const std::filesystem::path& program, const std::wstring& arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD ProcessId() const { return process_.dwProcessId; }
    // The process's visible top-level window of that class; none when it has none (yet).
    HWND Window(const wchar_t* className) const;
    // Whether the process has ended within the time; its exit code then.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds limit) const;

  private:
    PROCESS_INFORMATION process_{};
};

// The build's folder, found from the test program's place in it.
std::filesystem::path BuildFolder();

// A window's client area on the screen.
RECT ClientAreaOnScreen(HWND window);

// Real input through the system's input queue, as a user's.
void ClickAt(POINT screenPoint);
void PressControlWith(WORD key);

std::wstring TitleOf(HWND window);
HWND FirstChildOfClass(HWND parent, const wchar_t* className);

}  // namespace tessaly
