#pragma once

#include <string_view>

namespace tessaly {

// Whether a program is a Chromium-family browser, by the file name Desktop::GetWindowProgram
// gives. The class of a window does not tell: every Electron application (Slack, Discord,
// Visual Studio Code, Spotify...) has Chromium's window class on Windows, and a browser started
// with a class of its own (Linux Mint's web apps, `--class=WebApp-...`) has another one.
//
// A name ending in ".exe" is a Windows program, compared without regard to case as Windows file
// names are: chrome.exe (Google Chrome and Chromium), msedge.exe, brave.exe, vivaldi.exe,
// opera.exe, and TessalyPractice.exe, the practice game's own browser. Any other name is a
// Linux executable, compared exactly: chrome (Google Chrome, every channel, and the Snap's
// Chromium), chromium (Debian, Arch, Flatpak), chromium-browser (Fedora, Ubuntu before the
// Snap), msedge, brave, vivaldi-bin, opera, opera-beta, opera-developer. The wrappers users start
// (google-chrome, brave-browser, vivaldi) are scripts that run these; only the executable owns
// windows.
bool IsChromiumBrowserProgram(std::string_view program);

}  // namespace tessaly
