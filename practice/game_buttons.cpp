/*
 * Works out where the current page's buttons lie, as ButtonAreas tagged with a GameButton and an
 * index. AreaList joins each button's slot rectangle with the drawn box of the screen element that
 * shows it, so a click on either counts. The page and, on the puzzle page, the dialog or the stage
 * decide which buttons are listed. ButtonAt takes the first area in list order that holds the
 * point, so the order of the Add calls settles overlaps.
 */
#include "practice/game_buttons.h"

#include <algorithm>

#include "practice/screen_art.h"
#include "practice/screen_geometry.h"
#include "practice/screen_layout.h"

namespace tessaly {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The drawing of an element, or nothing for an element the game draws without a template.
std::optional<Rect> DrawnBox(const Element& e) {
    // Without art there is no box, and the area falls back to the bare slot.
    if (const std::optional<ElementArt> art = ArtFor(e)) {
        return ElementBox(*art, e.at);
    }
    return std::nullopt;
}

class AreaList {
  public:
    // Keeps a reference to the screen, which must outlive the list.
    explicit AreaList(const ScreenModel& screen) : screen_(screen) {}

    // The slot together with the drawing of the screen's element of that kind, if it shows.
    void Add(GameButton button, ElementKind kind, const Rect& slot, int index = 0) {
        Rect area = slot;
        if (const Element* e = screen_.Find(kind)) {
            if (const std::optional<Rect> box = DrawnBox(*e)) {
                area = Union(area, *box);
            }
        }
        areas_.push_back({button, index, area});
    }
    void AddRect(GameButton button, const Rect& area, int index = 0) {
        areas_.push_back({button, index, area});
    }
    std::vector<ButtonArea> Take() { return std::move(areas_); }

  private:
    const ScreenModel& screen_;
    std::vector<ButtonArea> areas_;
};

void AddListPage(const GameState& state, const ScreenModel& screen, AreaList& areas) {
    const SlotRects slots = SlotRectsAt(kListOrigin);
    int row = 0;
    for (const Element& e : screen.elements) {
        // Only on the lobby do list bars become rooms, numbered from 0 in their order among the
        // screen's elements; on the pictures and trophies pages they are not buttons.
        if (e.kind == ElementKind::kListBar && state.page == GamePage::kLobby) {
            areas.AddRect(GameButton::kRoom, DrawnBox(e).value_or(Rect{}), row++);
        } else if (e.kind == ElementKind::kPictureCard) {
            // Drawn as a 33 x 25 card around its centre.
            areas.AddRect(GameButton::kPictureCard,
                          {e.at.x - 16, e.at.y - 12, e.at.x + 16, e.at.y + 12}, e.value);
        }
    }
    if (state.page == GamePage::kPictures) {
        areas.Add(GameButton::kPlayPicture, ElementKind::kThumbnail, slots[15]);
    } else if (state.page == GamePage::kTrophies) {
        areas.Add(GameButton::kCup, ElementKind::kCup, slots[6]);
    }
}

void AddDialog(const GameState& state, AreaList& areas) {
    const SlotRects slots = SlotRectsAt(kPuzzleOrigin);
    switch (state.puzzle.dialog) {
        case PuzzleDialog::kMode:
            // Teal-5 first: its slot overlaps the top of teal-7's.
            areas.Add(GameButton::kTimed, ElementKind::kTealFive,
                      state.Look() == 0 ? slots[5] : RaisedTealFiveSlotAt(kPuzzleOrigin));
            areas.Add(GameButton::kRelaxed, ElementKind::kTealSeven, slots[7]);
            break;
        case PuzzleDialog::kReady:
            areas.Add(GameButton::kReady, ElementKind::kOkButton, slots[1]);
            break;
        case PuzzleDialog::kBreak:
            areas.Add(GameButton::kBackFromBreak, ElementKind::kTealNine, slots[9]);
            break;
        case PuzzleDialog::kWellDone:
            areas.Add(GameButton::kWellDone, ElementKind::kContinueButton, slots[2]);
            break;
        case PuzzleDialog::kNone:
            break;
    }
}

void AddTools(const GameState& state, AreaList& areas) {
    const SlotRects slots = SlotRectsAt(kPuzzleOrigin);
    const PuzzleState& p = state.puzzle;
    if (p.stage == PuzzleStage::kScatter) {
        // Elite and harder levels put the scatter icon in a lower slot; the scatter stage offers
        // no other button.
        const bool low = state.difficulty >= kElite;
        areas.Add(GameButton::kScatter, ElementKind::kScatterIcon,
                  low ? LowScatterSlotAt(kPuzzleOrigin) : slots[10]);
        return;
    }
    const ElementKind grid = p.previewShown ? ElementKind::kGridIconLit : ElementKind::kGridIconDim;
    // The grid button covers slots 13 and 14 together, as the lightning covers 11 and 12.
    areas.Add(GameButton::kGrid, grid, Union(slots[13], slots[14]));
    // The lightning is clickable only before solving: dim in the tools stage, lit while picking.
    if (p.stage == PuzzleStage::kTools || p.stage == PuzzleStage::kPicking) {
        const ElementKind lightning = p.stage == PuzzleStage::kPicking ? ElementKind::kLightningLit
                                                                       : ElementKind::kLightningDim;
        areas.Add(GameButton::kLightning, lightning, Union(slots[11], slots[12]));
    }
    // The lamp and shake buttons exist only while AdvanceTable or PutPiece has lit them.
    if (p.lampLit) {
        areas.Add(GameButton::kHintLamp, ElementKind::kHintLampLit, slots[20]);
    }
    if (p.orangeBar) {
        areas.Add(GameButton::kShake, ElementKind::kOrangeBar, slots[21]);
    }
}

}  // namespace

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
    // Reached only for a value outside the enumerators.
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
            break;
        case GamePage::kIntro:
            areas.Add(GameButton::kStart, ElementKind::kTealSeven, IntroButtonBox(kIntroOrigin));
            break;
        case GamePage::kPuzzle:
            // While a dialog shows, only its buttons are listed and the tools are not.
            if (state.puzzle.dialog != PuzzleDialog::kNone) {
                AddDialog(state, areas);
            } else {
                AddTools(state, areas);
            }
            break;
        case GamePage::kGameOver:
            // The play-again area joins slot 8 of the game-over layout with the navy bar.
            areas.Add(GameButton::kPlayAgain, ElementKind::kNavyBar,
                      SlotRectsAt(kGameOverOrigin)[8]);
            break;
    }
    return areas.Take();
}

std::optional<ButtonArea> ButtonAt(const GameState& state, const ScreenModel& screen, Point page) {
    // Recomputes the areas on every call; a press inside two areas goes to the one added first.
    for (const ButtonArea& area : ButtonAreas(state, screen)) {
        if (PointInRect(area.area, page)) {
            return area;
        }
    }
    return std::nullopt;
}

}  // namespace tessaly
