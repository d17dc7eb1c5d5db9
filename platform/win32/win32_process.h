#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tessaly {

// The file name (no folder) of the executable whose process made a window, e.g. "chrome.exe";
// empty when the window is gone or the system refuses to tell. The limited query right asked
// for is granted for another user's and an elevated process too, so a browser run as
// administrator is still named.
std::string ProgramOfWindow(HWND window);

// The mandatory integrity level (the token's label RID: 0x2000 medium, 0x3000 high for a program
// run as administrator) of this process, and of the process that made a window; nothing when
// the system refuses to tell.
std::optional<DWORD> OwnIntegrityLevel();
std::optional<DWORD> IntegrityLevelOfWindow(HWND window);

}  // namespace tessaly
