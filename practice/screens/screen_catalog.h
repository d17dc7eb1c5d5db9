#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// What the reader knows before it reads a screen: the state a read of layout 6 depends on.
struct ReaderPhase {
    bool puzzleStarted = false;
    bool piecesGathered = false;
    int difficulty = 0;  // kept from the last label read; only a screen without a label uses it
};

// One practice screen with everything a reading test needs to know about it.
struct CatalogScreen {
    std::string name;
    ScreenModel model;
    int layout = 0;  // the layout code the reader settles on
    Point origin;    // page coordinates
    ReaderPhase phase;
    std::string expected;           // the 31-character state string the reader returns
    std::vector<Point> listPoints;  // page coordinates, in the order the reader finds them
};

// Every practice screen: the puzzle screen in each state at each difficulty, its dialogs, the
// game-over screen, the list family in both anchor looks, the intro and the site pages.
const std::vector<CatalogScreen>& PracticeScreens();
// The screen of that name, or null.
const CatalogScreen* FindPracticeScreen(std::string_view name);

// A state string with 'X' at the given positions and '.' everywhere else.
std::string StateWith(std::initializer_list<int> positions);

}  // namespace tessaly
