#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace tessaly {

// The page the game draws; every position in a screen model is a page position.
constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

// What fills the page before any element is drawn.
enum class Backdrop {
    kPuzzleTable,  // toolbar, play area with the empty board, trays, label strip
    kGameOver,     // the results page
    kLobby,        // the list family: lobby list, picture choice, trophies
    kIntro,        // the page behind the intro dialog
    kSitePage,     // a page of the game site around the game
};

// Everything a screen can show. The template elements are drawn as the very picture the reader
// searches for; the others are the game's own drawings.
enum class ElementKind {
    // Anchors: the picture whose position fixes the origin of the screen's family.
    kBrightBall,   // puzzle screen and game over
    kDarkBall,     // mode dialog
    kDarkerBall,   // break dialog
    kGreyCorner,   // list family
    kBrassKnob,    // list family, second look
    kFrameCorner,  // intro dialog
    kHomeIcon,     // site pages

    // Dialog and page buttons (variant: which of the two shades).
    kOkButton,
    kContinueButton,
    kTealFive,
    kTealSeven,
    kTealNine,
    kNavyBar,
    kOrangeBar,
    kContinueCaps,  // variant 0: small lettering, 1: large lettering
    kBackToGame,
    kContinueGame,

    // Tool icons and markers (variant: which shade where the game has two).
    kScatterIcon,
    kGridIconDim,
    kGridIconLit,
    kLightningDim,
    kLightningLit,
    kHintLampDim,
    kHintLampLit,
    kDifficultyLabel,  // value: difficulty 0..4
    kThumbnail,
    kCup,
    kGreyKnob,
    kListBar,

    // Drawings that are not searched as templates.
    kDialogPanel,  // area: the panel; variant: its PanelStyle; text: its title
    kDimmer,       // darkens everything drawn before it; value: percent of darkening
    kPreview,      // the whole puzzle picture in the preview area
    kPickupItem,   // value: pick-up point index 0..16
    kPiece,        // value: cell code (column + 10 row) of the piece; at: its centre
    kBoxPile,      // cells: the pieces in the box
    kSnapGlow,     // value: cell code of the piece that just snapped in place
    kScore,        // value: the number
    kTokens,       // value: the number
    kText,         // a caption in the game's font; variant: its style
    kPictureCard,  // a small framed picture to choose; value: the puzzle picture
    kTrophy,       // a trophy drawing; value: 0 gold, 1 silver, 2 bronze
    kPageDot,      // a page of the lobby's pager other than the current one
};

// The looks of kDialogPanel.
enum class PanelStyle {
    kOkDialog,     // light panel of the Ok and Continue dialogs
    kTealDialog,   // light panel of the dialogs with teal buttons
    kGreyLobby,    // the list family's light grey panel, its corner the grey-corner anchor
    kFocusRing,    // a one-pixel dark ring on the lobby's blue, around a panel
    kWood,         // the list family's wooden panel (brass-knob look)
    kCarvedFrame,  // the intro's dark teal panel in a carved frame
    kList,         // the lobby's white list and card panels
    kTrophyCard,   // light blue card behind the cup
};

struct Element {
    ElementKind kind;
    Point at;                  // centre on the page (for templates: the reader's match centre)
    int variant = 0;           // look: the first or second shade of a template pair
    int value = 0;             // number, difficulty, index or cell code, as the kind says
    Rect area{};               // for elements that cover an area rather than stand at a point
    std::string text{};        // captions
    std::vector<int> cells{};  // the pieces of a pile, bottom first
};

// One still picture of the game: a backdrop and the elements on it, drawn in order.
struct ScreenModel {
    Backdrop backdrop = Backdrop::kPuzzleTable;
    int difficulty = 0;  // the board's grid and the pieces' cut (puzzle family)
    int picture = 0;     // which generated puzzle picture the pieces and preview show
    std::vector<Element> elements;

    bool Shows(ElementKind kind) const;
    const Element* Find(ElementKind kind) const;
};

}  // namespace tessaly
