#pragma once

#include <vector>

#include "tools/pictures/pictures.h"

namespace tessaly {

// Everything the contact sheet shows, in order: the program's resources, then the whole game
// elements the templates are cut from. To show more (a practice game screen, say), add a
// source to the list in sheet_pictures.cpp.
std::vector<NamedPicture> ContactSheetPictures();

}  // namespace tessaly
