#pragma once

#include <wx/iconbndl.h>
#include <wx/menu.h>

#include <memory>

namespace tessaly {

// Commands of the Linux window beyond the design's menus.
enum class ExtraCommand : int {
    WhatTessalySees = 32801,  // Help: the window showing the last frame and what was read
    PracticeGame = 32802,     // Rooms: the shipped practice page in Chromium
};

// Main menu 129 (Options, Rooms, Help) with the two extra items.
std::unique_ptr<wxMenuBar> MakeMainMenu();
// Tray menu 137: Restore, separator, Options, separator, Exit.
std::unique_ptr<wxMenu> MakeTrayMenu();

// The program icon at 16, 32 and 48 pixels.
wxIconBundle ProgramIcons();

}  // namespace tessaly
