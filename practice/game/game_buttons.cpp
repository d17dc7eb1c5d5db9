/*
 * Works out which page rectangles take clicks, and for which button, on the page the game state
 * shows. ButtonAreas picks the adders by page, and on the puzzle page by whether a dialog is open.
 * Each adder asks the screen model for the drawn area of an element kind and pushes a ButtonArea
 * into an AreaList. ButtonAt then returns the first area that holds the point. An element kind
 * missing from the screen model adds no area, so a button takes no clicks while it is not drawn.
 */
#include "practice/game/game_buttons.h"

#include <algorithm>

#include "practice/screens/screen_art.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"

namespace tessaly {
namespace {

// The smallest rectangle that holds both.
Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Collects click areas in the order they are added, which is the order ButtonAt tries them. It
// holds a reference to the screen model, which must outlive it.
class AreaList {
  public:
    explicit AreaList(const ScreenModel& screen) : screen_(screen) {}

    // The drawing of the screen's element of that kind, when it shows: a page's button takes
    // clicks on what it draws and nowhere else.
    void AddDrawn(GameButton button, ElementKind kind, int index = 0) {
        if (const std::optional<Rect> drawn = Drawing(kind)) {
            areas_.push_back({button, index, *drawn});
        }
    }
    // A tool of the tool bar, when it shows: the whole face of its tool-bar button, the slot
    // the reader searches, which the practice leaves undrawn around the icon. The reader clicks
    // anywhere in that slot without narrowing it to the icon; the icon alone would miss three
    // clicks in four (practice/docs/play_rules.md).
    void AddTool(GameButton button, ElementKind kind, const Rect& face) {
        if (const std::optional<Rect> drawn = Drawing(kind)) {
            // The union rather than the face alone, so an icon that reaches past its slot still
            // takes clicks on everything it draws.
            areas_.push_back({button, 0, Union(face, *drawn)});
        }
    }
    void AddRect(GameButton button, const Rect& area, int index = 0) {
        areas_.push_back({button, index, area});
    }
    std::vector<ButtonArea> Take() { return std::move(areas_); }

  private:
    // Empty when the screen has no element of this kind, or when DrawnArea gives none for the
    // element it finds.
    std::optional<Rect> Drawing(ElementKind kind) const {
        const Element* e = screen_.Find(kind);
        return e ? DrawnArea(*e) : std::nullopt;
    }

    const ScreenModel& screen_;
    std::vector<ButtonArea> areas_;
};

// Adds the lobby bars and picture cards in screen order, then the lone slot tool of the pictures
// or trophies page.
void AddListPage(const GameState& state, const ScreenModel& screen, AreaList& areas) {
    const SlotRects slots = SlotRectsAt(kListOrigin);
    int row = 0;
    for (const Element& e : screen.elements) {
        if (e.kind == ElementKind::kListBar && state.page == GamePage::kLobby) {
            // Rooms are numbered from 0 by their order among the lobby's list bars. A bar with no
            // drawn area gets Rect{} but still uses up its number, so the bars after it keep their
            // ranks.
            areas.AddRect(GameButton::kRoom, DrawnArea(e).value_or(Rect{}), row++);
        } else if (e.kind == ElementKind::kPictureCard) {
            // The card's index is the element's value, which PressButton stores as the chosen
            // picture.
            areas.AddRect(GameButton::kPictureCard, DrawnArea(e).value_or(Rect{}), e.value);
        }
    }
    // The thumbnail and the cup stand alone in their slots, which the reader clicks whole: they
    // take clicks like the tools.
    if (state.page == GamePage::kPictures) {
        areas.AddTool(GameButton::kPlayPicture, ElementKind::kThumbnail, slots[15]);
    } else if (state.page == GamePage::kTrophies) {
        areas.AddTool(GameButton::kCup, ElementKind::kCup, slots[6]);
    }
}

// Only the open dialog's own button is added; ButtonAreas leaves out the tool bar while a dialog
// shows.
void AddDialog(const GameState& state, AreaList& areas) {
    switch (state.puzzle.dialog) {
        case PuzzleDialog::kMode:
            areas.AddDrawn(GameButton::kTimed, ElementKind::kTealFive);
            areas.AddDrawn(GameButton::kRelaxed, ElementKind::kTealSeven);
            break;
        case PuzzleDialog::kReady:
            areas.AddDrawn(GameButton::kReady, ElementKind::kOkButton);
            break;
        case PuzzleDialog::kBreak:
            areas.AddDrawn(GameButton::kBackFromBreak, ElementKind::kTealNine);
            break;
        case PuzzleDialog::kWellDone:
            areas.AddDrawn(GameButton::kWellDone, ElementKind::kContinueButton);
            break;
        case PuzzleDialog::kNone:
            break;
    }
}

void AddTools(const GameState& state, AreaList& areas) {
    const SlotRects slots = SlotRectsAt(kPuzzleOrigin);
    const PuzzleState& p = state.puzzle;
    if (p.stage == PuzzleStage::kScatter) {
        // Elite and every level ranked above it put the scatter icon in a lower slot.
        const bool low = state.difficulty >= kElite;
        areas.AddTool(GameButton::kScatter, ElementKind::kScatterIcon,
                      low ? LowScatterSlotAt(kPuzzleOrigin) : slots[10]);
        // While scattering, the scatter icon is the only area, so the other tools take no clicks.
        return;
    }
    // Each look of the grid and lightning icons has its own slot, the one the reader clicks it
    // in.
    if (p.previewShown) {
        areas.AddTool(GameButton::kGrid, ElementKind::kGridIconLit, slots[13]);
    } else {
        areas.AddTool(GameButton::kGrid, ElementKind::kGridIconDim, slots[14]);
    }
    // In any stage other than picking and tools, the lightning icon takes no clicks.
    if (p.stage == PuzzleStage::kPicking) {
        areas.AddTool(GameButton::kLightning, ElementKind::kLightningLit, slots[11]);
    } else if (p.stage == PuzzleStage::kTools) {
        areas.AddTool(GameButton::kLightning, ElementKind::kLightningDim, slots[12]);
    }
    if (p.lampLit) {
        areas.AddTool(GameButton::kHintLamp, ElementKind::kHintLampLit, slots[20]);
    }
    // The orange bar has no tool-bar slot and takes clicks on its drawing only.
    if (p.orangeBar) {
        areas.AddDrawn(GameButton::kShake, ElementKind::kOrangeBar);
    }
}

}  // namespace

// The name the log records for a click; a value outside the enum gives "?".
std::string_view ButtonName(GameButton button) {
    switch (button) {
        case GameButton::kRoom:
            return "room";
        case GameButton::kPictureCard:
            return "picture card";
        case GameButton::kPlayPicture:
            return "play picture";
        case GameButton::kStart:
            return "start";
        case GameButton::kScatter:
            return "scatter";
        case GameButton::kTimed:
            return "timed";
        case GameButton::kRelaxed:
            return "relaxed";
        case GameButton::kReady:
            return "ok";
        case GameButton::kGrid:
            return "grid";
        case GameButton::kLightning:
            return "lightning";
        case GameButton::kHintLamp:
            return "hint lamp";
        case GameButton::kShake:
            return "shake";
        case GameButton::kBackFromBreak:
            return "back from break";
        case GameButton::kWellDone:
            return "well done";
        case GameButton::kPlayAgain:
            return "play again";
        case GameButton::kCup:
            return "cup";
    }
    return "?";
}

std::vector<ButtonArea> ButtonAreas(const GameState& state, const ScreenModel& screen) {
    AreaList areas(screen);
    switch (state.page) {
        case GamePage::kLobby:
        case GamePage::kPictures:
        case GamePage::kTrophies:
            AddListPage(state, screen, areas);
            break;
        case GamePage::kLoading:
            // The loading page takes no clicks; it is left only through AdvanceLoading.
            break;
        case GamePage::kIntro:
            areas.AddDrawn(GameButton::kStart, ElementKind::kTealSeven);
            break;
        case GamePage::kPuzzle:
            if (state.puzzle.dialog != PuzzleDialog::kNone) {
                AddDialog(state, areas);
            } else {
                AddTools(state, areas);
            }
            break;
        case GamePage::kGameOver:
            areas.AddDrawn(GameButton::kPlayAgain, ElementKind::kNavyBar);
            break;
    }
    return areas.Take();
}

// Rebuilds the whole list on each call. Where areas overlap, the one added first wins.
std::optional<ButtonArea> ButtonAt(const GameState& state, const ScreenModel& screen, Point page) {
    for (const ButtonArea& area : ButtonAreas(state, screen)) {
        if (PointInRect(area.area, page)) {
            return area;
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
