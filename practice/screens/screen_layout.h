#pragma once

#include <array>

#include "base/geometry.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_model.h"

namespace tessaly {

// The page origin of each screen family: every element of a family stands at a fixed offset
// from it, the offsets the reader derives from the family's anchor.
constexpr Point kPuzzleOrigin{100, 520};
constexpr Point kGameOverOrigin{250, 350};  // leaves room for the score and tokens readers
constexpr Point kListOrigin{600, 380};
constexpr Point kIntroOrigin{150, 450};
// The site pages' origin is the home icon's centre, which must lie in the strip the reader
// searches along the browser window's right edge.
constexpr Point kHomeIconCentre{826, 60};

// The anchors' centres, from the origin (the inverse of the reader's rule).
Point BallCentre(Point origin);       // bright, dark and darker green balls
Point BrassKnobCentre(Point origin);  // the list family's second anchor

// A template element whose whole picture stands in the middle of the box (a slot the reader
// searches), or with its top-left corner at a point; `at` becomes the template's centre.
Element CentredIn(Element element, const Rect& box);
Element WithTopLeft(Element element, Point topLeft);
// A template element that is its own whole picture, with its centre at the point.
Element CentredAt(Element element, Point centre);

// The boxes the puzzle family's elements stand in. Most are the very slot the reader searches;
// where two buttons of one dialog would overlap, one stands partly outside its slot.
struct PuzzleBoxes {
    Rect okButton;
    Rect continueButton;
    Point tealFiveTopLeft;
    Point tealFiveRaisedTopLeft;
    Point tealSevenTopLeft;       // below the teal-5 button at its usual place
    Point tealSevenBesideRaised;  // filling its slot, when teal-5 stands raised
    Rect tealNine;
    Rect scatter;
    Rect scatterLow;  // Elite and Master
    Rect lightning;   // inside both lightning slots
    Rect grid;        // inside both grid slots
    Rect hintLamp;
    Rect orangeBar;
    Rect label;
    Rect navyBar;
    Rect preview;
    Rect toolbar;  // the column of tools left of the play area
};
PuzzleBoxes PuzzleBoxesAt(Point origin);

struct ListBoxes {
    Rect greyKnob;
    Rect thumbnail;
    Rect cup;
    Rect listArea;
};
ListBoxes ListBoxesAt(Point origin);

// The box the intro dialog's long teal button stands in.
Rect IntroButtonBox(Point origin);

struct SiteBoxes {
    Rect continueCaps;  // slot 3 from the home icon
    Rect backToGame;    // slot 17 from the home icon
};
SiteBoxes SiteBoxesAt(Point homeIcon);

// The window the practice game's page is shown in: a browser with a toolbar above the page and
// a thin frame around it. Reading tests place pages in such a window.
constexpr Point kPageInWindow{8, 100};
constexpr int kBrowserWindowWidth = kPageInWindow.x + kPageWidth + 8;
constexpr int kBrowserWindowHeight = kPageInWindow.y + kPageHeight + 8;
// The window around a page of any size (a page drawn at another scale).
constexpr Size BrowserWindowSize(Size page) {
    return {kPageInWindow.x + page.width + 8, kPageInWindow.y + page.height + 8};
}
inline Point PageToWindow(Point page) {
    return {page.x + kPageInWindow.x, page.y + kPageInWindow.y};
}
inline Point WindowToPage(Point window) {
    return {window.x - kPageInWindow.x, window.y - kPageInWindow.y};
}
inline Rect PageToWindow(const Rect& page) {
    return {page.left + kPageInWindow.x, page.top + kPageInWindow.y, page.right + kPageInWindow.x,
            page.bottom + kPageInWindow.y};
}
inline Rect WindowToPage(const Rect& window) {
    return {window.left - kPageInWindow.x, window.top - kPageInWindow.y,
            window.right - kPageInWindow.x, window.bottom - kPageInWindow.y};
}

}  // namespace tessaly
