#pragma once

#include <filesystem>

namespace tessaly {

// Opens the shipped practice page (the program's places find it; empty when none) in Chromium's
// app mode with an 848 x 600 page, the size the game has on its site, so the user can watch
// Tessaly play without the real game. False when no Chromium or no page is found.
bool OpenPracticeGame(const std::filesystem::path& page);

}  // namespace tessaly
