#pragma once

#include <windows.h>

#include <string>

namespace tessaly {

// The file name (no folder) of the executable whose process made a window, e.g. "chrome.exe";
// empty when the window is gone or the system refuses to tell. The limited query right asked
// for is granted for another user's and an elevated process too, so a browser run as
// administrator is still named.
std::string ProgramOfWindow(HWND window);

}  // namespace tessaly
