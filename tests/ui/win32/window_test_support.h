#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace tessaly {

// Handles this thread's messages for about that long.
void PumpFor(std::chrono::milliseconds duration);
// Handles messages until the condition holds or the limit passes; whether it held.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// The settings file beside the test program, which the windows under test read and write.
std::string TestProgramPath();
void RemoveSettingsFile();
bool SettingsFileExists();

std::wstring WindowText(HWND window);

// Runs `action` once from inside whatever modal loop the thread is in next (a timer message
// is handled by every loop), so a test can drive a modal dialog it has just opened.
void RunInsideNextModalLoop(std::function<void()> action);

}  // namespace tessaly
