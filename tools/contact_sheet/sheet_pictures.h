#pragma once

#include <vector>

#include "pictures/pictures.h"

namespace tessaly {

// Everything the contact sheet shows, in order: the program's resources, then the whole game
// elements the templates are cut from. To show more (a practice game screen, say), add a
// source to the list in sheet_pictures.cpp.
std::vector<NamedPicture> ContactSheetPictures();

// Every screen of the practice game's catalog as its 848 x 600 page, named screen_<name>. Too
// large to enlarge onto the sheet, they are written as files of their own.
std::vector<NamedPicture> PracticeScreenPictures();

}  // namespace tessaly
