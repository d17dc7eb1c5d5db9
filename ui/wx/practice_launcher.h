#pragma once

#include <string>

namespace tessaly {

// The shipped practice page: beside the program in a build tree, under share/tessaly when
// installed. Empty when it is not found.
std::string FindPracticePage(const std::string& programFolder);

// Opens the practice page in Chromium's app mode with an 848 x 600 page, the size the game
// has on its site, so the user can watch Tessaly play without the real game. False when no
// Chromium or no page is found.
bool OpenPracticeGame(const std::string& programFolder);

}  // namespace tessaly
