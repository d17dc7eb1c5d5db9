/*
 * Builds the fixed list of practice screens a reading test walks through. Each entry pairs a
 * drawable ScreenModel with what the reader should report for it: the layout code, the origin, the
 * phase it starts in, and a state string of '.' with 'X' at each position it should find. The Add
 * functions append to one vector in a fixed order; PracticeScreens builds that vector once on
 * first use and keeps it, and FindPracticeScreen searches it by name. Puzzle screens come from a
 * PuzzleScene per moment and difficulty, which BuildPuzzleScreen turns into a model. The other
 * screens push their elements directly, in drawing order.
 */
#include "practice/screens/screen_catalog.h"

#include <algorithm>

#include "practice/art/board_grid.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_puzzle_scene.h"

namespace tessaly {
namespace {

// This table and kLabelPosition are indexed directly by the difficulty value, so both need an
// entry for every value from kEasy to kMaster. Master's label position, 26, falls between Easy's
// and Normal's.
constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard", "elite", "master"};
// The state-string position of each difficulty's label.
constexpr int kLabelPosition[] = {25, 27, 28, 29, 26};

// variant is set after the initializer and defaults to 0.
Element Template(ElementKind kind, int variant = 0) {
    Element e{.kind = kind};
    e.variant = variant;
    return e;
}

Element Caption(Element e, std::string text) {
    e.text = std::move(text);
    return e;
}

// The panel style travels in the element's variant as an int; the title is empty unless given.
Element Panel(PanelStyle style, const Rect& area, std::string title = {}) {
    return {.kind = ElementKind::kDialogPanel,
            .variant = static_cast<int>(style),
            .area = area,
            .text = std::move(title)};
}

// The ink choice rides in variant, with 0 as the default.
Element Text(const Rect& area, std::string text, int ink = 0) {
    return {.kind = ElementKind::kText, .variant = ink, .area = area, .text = std::move(text)};
}

Rect Grow(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The dim amount goes in value, as a percent.
Element Dimmer(int percent) {
    return {.kind = ElementKind::kDimmer, .value = percent};
}

// The moments of a puzzle game the catalog shows, each with the reader's state before the read
// and the positions it then reads 'X' (besides the label's).
struct PuzzleMoment {
    // started and gathered become the screen's ReaderPhase flags; an easyOnly moment is skipped at
    // every other difficulty.
    const char* name;
    bool started;
    bool gathered;
    std::initializer_list<int> positions;
    bool easyOnly;
};

// Pieces for the solving moments. Easy hands pieces out in any order and the solver identifies
// each in side E; harder levels hand out the bottom-right-most free cell.
struct Solving {
    // All entries are cell indices. Because pile is listed bottom first, back() is the top piece.
    // sideE is -1 when side E is empty.
    std::vector<int> placed;
    std::vector<int> pile;  // bottom first
    std::vector<int> trayA;
    int sideE = -1;
};

Solving SolvingPieces(int difficulty) {
    Solving s;
    // On Easy, cells 0 to 19 are placed except 7, which waits in side E, and 13, which lies in
    // tray A; the pile is fixed.
    if (difficulty == kEasy) {
        for (int cell = 0; cell < 20; ++cell) {
            if (cell != 7 && cell != 13) {
                s.placed.push_back(cell);
            }
        }
        s.sideE = 7;
        s.trayA = {13};
        s.pile = {40, 33, 26, 21, 20};
        return s;
    }
    const std::vector<int> order = HandOutOrder(difficulty);
    // For example, with 40 pieces in the order, done = 16 pieces are placed. The pile is then
    // pushed as order[20], order[19] ... order[16], so order[16], the next to hand out, is pushed
    // last and lies on top. The order needs at least done + 5 entries.
    const std::size_t done = order.size() * 2 / 5;
    s.placed.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(done));
    for (std::size_t i = done + 5; i-- > done;) {
        s.pile.push_back(order[i]);  // the next piece to hand out lies on top
    }
    // Tray A holds the last piece in the order, and side E stays at -1.
    s.trayA = {order.back()};
    return s;
}

// Half-open: to itself is excluded, so Range(9, 16) gives 9 through 15.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) {
        v.push_back(i);
    }
    return v;
}

// The pieces of the first heaps, as they lie in the box once those heaps were dropped there.
std::vector<int> PileFromHeaps(int heaps) {
    std::vector<int> pile;
    // Each heap drops its own number and that number plus 13, and filling stops once five pieces
    // lie there; any sixth is cut. Example: 6 heaps give 0, 13, 1, 14, 2, 15, stopping after heap
    // 2, and this is trimmed to 0, 13, 1, 14, 2. Thirteen heaps give the same pile.
    for (int heap = 0; heap < heaps && pile.size() < 5; ++heap) {
        pile.push_back(heap);
        pile.push_back(heap + 13);
    }
    pile.resize(std::min<std::size_t>(pile.size(), 5));
    return pile;
}

PuzzleScene SceneFor(const std::string& moment, int difficulty) {
    // The picture cycles over four choices and the shade alternates with the difficulty.
    PuzzleScene s{.difficulty = difficulty, .picture = difficulty % 4, .shade = difficulty % 2};
    const Solving solving = SolvingPieces(difficulty);
    // The lambdas capture s by reference, so they change the scene that is returned.
    const auto toolsWhilePlaying = [&s] {
        s.gridDim = true;
        s.lightningDim = true;
    };
    const auto solvingBoard = [&] {
        toolsWhilePlaying();
        s.placed = solving.placed;
        s.boxPile = solving.pile;
        s.trayA = solving.trayA;
        s.sideE = solving.sideE;
    };
    // A name that matches none of these returns the scene with only the difficulty, picture and
    // shade set.
    if (moment == "scatter") {
        s.scatter = true;
    } else if (moment == "ok") {
        s.okDialog = true;
    } else if (moment == "grid_dim" || moment == "lightning_waits") {
        toolsWhilePlaying();
    } else if (moment == "preview" || moment == "preview_started") {
        s.gridLit = true;
        s.lightningDim = true;
    } else if (moment == "dealt") {
        s.gridDim = true;
        s.lightningLit = true;
        s.pickups = Range(0, 16);
    } else if (moment == "picking") {
        s.gridDim = true;
        s.lightningLit = true;
        s.pickups = Range(9, 16);
        s.boxPile = PileFromHeaps(6);
    } else if (moment == "gathered") {
        s.gridDim = true;
        s.lightningLit = true;
        s.boxPile = PileFromHeaps(13);
    } else if (moment == "solving") {
        solvingBoard();
    } else if (moment == "hint") {
        solvingBoard();
        s.lampLit = true;
    } else if (moment == "snap") {
        solvingBoard();
        // The glow goes on the last placed cell: cell 19 on Easy, and otherwise the last piece of
        // the placed share of the hand-out order.
        s.glowCell = solving.placed.back();
    } else if (moment == "shake") {
        solvingBoard();
        s.orangeBar = true;
    } else if (moment == "continue") {
        solvingBoard();
        s.continueDialog = true;
    }
    return s;
}

void AddPuzzleScreens(std::vector<CatalogScreen>& out) {
    // Positions besides the label. On Easy the puzzle starts only with the start snapshot, so the
    // first reads differ from the harder levels'; the two Easy-only moments are the same
    // pictures as "grid_dim" and "preview" read once the puzzle has started.
    const PuzzleMoment moments[] = {
        {"scatter", false, false, {10}, false},  {"ok", false, false, {1}, false},
        {"grid_dim", false, false, {14}, false}, {"lightning_waits", true, false, {12}, true},
        {"preview", false, false, {}, false},    {"preview_started", true, false, {13}, true},
        {"dealt", true, false, {}, false},       {"picking", true, false, {}, false},
        {"gathered", true, true, {11}, false},   {"solving", true, true, {}, false},
        {"hint", true, true, {20}, false},       {"snap", true, true, {}, false},
        {"shake", true, true, {21}, false},      {"continue", true, true, {2}, false},
    };
    // This loop expects the difficulty values to be consecutive from kEasy to kMaster.
    for (int difficulty = kEasy; difficulty <= kMaster; ++difficulty) {
        for (const PuzzleMoment& m : moments) {
            if (m.easyOnly && difficulty != kEasy) {
                continue;
            }
            // The positions are copied because levels above Easy replace them for two moments.
            std::vector<int> positions(m.positions);
            if (difficulty != kEasy) {
                // A label above Easy starts the puzzle at once: the dim grid icon then counts as
                // waiting for the lightning, and the lit one shows as itself.
                const std::string name = m.name;
                if (name == "grid_dim") {
                    positions = {12};
                } else if (name == "preview") {
                    positions = {13};
                }
            }
            // The label's position is always added, so every puzzle screen expects at least one
            // 'X'.
            positions.push_back(kLabelPosition[difficulty]);
            CatalogScreen screen{
                .name = std::string("puzzle_") + kDifficultyNames[difficulty] + "_" + m.name,
                .model = BuildPuzzleScreen(SceneFor(m.name, difficulty)),
                .layout = 6,
                .origin = kPuzzleOrigin,
                .phase = {.puzzleStarted = m.started || difficulty != kEasy,
                          .piecesGathered = m.gathered,
                          .difficulty = difficulty},
                .expected = std::string(kSlotCount, '.'),
            };
            // Each position must be below kSlotCount, because operator[] on std::string does no
            // bounds check.
            for (const int p : positions) {
                screen.expected[static_cast<std::size_t>(p)] = 'X';
            }
            // Names take the form puzzle_<difficulty>_<moment>, for example puzzle_hard_snap.
            out.push_back(std::move(screen));
        }
    }
}

void AddDialogScreens(std::vector<CatalogScreen>& out) {
    const PuzzleBoxes boxes = PuzzleBoxesAt(kPuzzleOrigin);
    // Both mode dialogs start from the Easy scatter scene, with a 45 percent dimmer and the dark
    // ball at the ball centre. raised chooses the higher panel, the raised button places and the
    // second variant of both buttons.
    for (const bool raised : {false, true}) {
        ScreenModel model = BuildPuzzleScreen(SceneFor("scatter", kEasy));
        auto& e = model.elements;
        e.push_back(Dimmer(45));
        e.push_back(CentredAt(Template(ElementKind::kDarkBall), BallCentre(kPuzzleOrigin)));
        const int shade = raised ? 1 : 0;
        if (raised) {
            e.push_back(Panel(PanelStyle::kTealDialog, {356, 240, 504, 400}, "Timed game?"));
            e.push_back(WithTopLeft(Caption(Template(ElementKind::kTealFive, shade), "Yes"),
                                    boxes.tealFiveRaisedTopLeft));
            e.push_back(WithTopLeft(Caption(Template(ElementKind::kTealSeven, shade), "Relaxed"),
                                    boxes.tealSevenBesideRaised));
        } else {
            e.push_back(Panel(PanelStyle::kTealDialog, {356, 272, 504, 410}, "Timed game?"));
            e.push_back(WithTopLeft(Caption(Template(ElementKind::kTealFive, shade), "Yes"),
                                    boxes.tealFiveTopLeft));
            e.push_back(WithTopLeft(Caption(Template(ElementKind::kTealSeven, shade), "Relaxed"),
                                    boxes.tealSevenTopLeft));
        }
        out.push_back({.name = raised ? "mode_dialog_raised" : "mode_dialog",
                       .model = std::move(model),
                       .layout = 3,
                       .origin = kPuzzleOrigin,
                       .expected = StateWith({5, 7})});
    }
    // The break dialog sits over the Normal solving board, once for each variant of the nine
    // button. The phase's difficulty is left at 0.
    for (const int shade : {0, 1}) {
        ScreenModel model = BuildPuzzleScreen(SceneFor("solving", kNormal));
        auto& e = model.elements;
        e.push_back(Dimmer(60));
        e.push_back(CentredAt(Template(ElementKind::kDarkerBall), BallCentre(kPuzzleOrigin)));
        e.push_back(Panel(PanelStyle::kTealDialog, {310, 292, 460, 392}, "Take a break"));
        e.push_back(CentredIn(Template(ElementKind::kTealNine, shade), boxes.tealNine));
        out.push_back({.name = shade == 0 ? "break_dialog" : "break_dialog_light",
                       .model = std::move(model),
                       .layout = 4,
                       .origin = kPuzzleOrigin,
                       .phase = {.puzzleStarted = true, .piecesGathered = true},
                       .expected = StateWith({9})});
    }
}

void AddGameOverScreen(std::vector<CatalogScreen>& out) {
    // The same geometry helpers as the puzzle table are used, but at the game-over origin, so
    // every area here shifts with it.
    const Point origin = kGameOverOrigin;
    const PuzzleBoxes boxes = PuzzleBoxesAt(origin);
    ScreenModel model{.backdrop = Backdrop::kGameOver, .picture = 1};
    auto& e = model.elements;
    e.push_back({.kind = ElementKind::kPreview, .area = {274, 64, 573, 263}});
    const Rect tokens = TokensAreaAt(origin);
    // Each caption sits in a band 24 to 8 pixels above its box. The tokens box is grown 6 pixels
    // on each side; the score box grows 6 across and 4 up and down.
    e.push_back(
        Text({tokens.left - 6, tokens.top - 24, tokens.right + 6, tokens.top - 8}, "Tokens"));
    e.push_back({.kind = ElementKind::kTokens,
                 .value = 350,
                 .area = {tokens.left - 6, tokens.top - 6, tokens.right + 6, tokens.bottom + 6}});
    const Rect score = ScoreAreaAt(origin);
    e.push_back(Text({score.left - 6, score.top - 24, score.right + 6, score.top - 8}, "Score"));
    e.push_back({.kind = ElementKind::kScore,
                 .value = 12840,
                 .area = {score.left - 6, score.top - 4, score.right + 6, score.bottom + 4}});
    const Point ball = BallCentre(origin);
    e.push_back(CentredAt(Template(ElementKind::kBrightBall), ball));
    e.push_back(Text({ball.x + 14, ball.y - 8, ball.x + 70, ball.y + 8}, "Menu"));
    e.push_back(CentredIn(Template(ElementKind::kNavyBar), boxes.navyBar));
    out.push_back({.name = "game_over",
                   .model = std::move(model),
                   .layout = 6,
                   .origin = origin,
                   .phase = {.puzzleStarted = true, .piecesGathered = true},
                   .expected = StateWith({19})});
}

// The list family: the lobby list, the picture choice and the trophies, each in the grey
// corner look and in the brass knob look.
void AddListScreens(std::vector<CatalogScreen>& out) {
    // The corner panel runs from 4 pixels above and left of the origin to the fixed point (830,
    // 520).
    const Point origin = kListOrigin;
    const ListBoxes boxes = ListBoxesAt(origin);
    const Rect cornerPanel{origin.x - 4, origin.y - 4, 830, 520};
    for (const char* page : {"lobby", "pictures", "trophies"}) {
        for (const bool brass : {false, true}) {
            ScreenModel model{.backdrop = Backdrop::kLobby};
            auto& e = model.elements;
            const std::string name = page;
            std::vector<Point> listPoints;
            if (name == "lobby") {
                e.push_back(Panel(PanelStyle::kList, {50, 44, 750, 366}));
                e.push_back(Text({60, 50, 740, 66}, "Choose a room"));
                for (int row = 0; row < 6; ++row) {
                    // Rows sit at y = 100, 142 ... 310. listPoints records them top-down, and only
                    // the lobby page fills it.
                    const int y = 100 + 42 * row;
                    e.push_back(Text({70, y - 8, 300, y + 8}, "Room " + std::to_string(row + 1)));
                    e.push_back(CentredAt(Template(ElementKind::kListBar), {403, y}));
                    e.push_back(Text({500, y - 8, 720, y + 8},
                                     std::to_string(3 + row * 5) + " players", 2));
                    listPoints.push_back({403, y});
                }
            } else if (name == "pictures") {
                e.push_back(Panel(PanelStyle::kList, {50, 44, 750, 366}));
                e.push_back(Text({250, 106, 549, 122}, "Choose a picture"));
                e.push_back(CentredIn(Template(ElementKind::kThumbnail), boxes.thumbnail));
                const Point first = RectCenter(boxes.thumbnail);
                for (int card = 1; card < 8; ++card) {
                    // Seven cards stand at 60-pixel steps to the right of the thumbnail's centre.
                    // Their picture is card % 4, giving 1, 2, 3, 0, 1, 2, 3.
                    e.push_back({.kind = ElementKind::kPictureCard,
                                 .at = {first.x + 60 * card, first.y},
                                 .value = card % 4});
                }
                e.push_back({.kind = ElementKind::kPreview, .area = {250, 130, 549, 329}});
                model.picture = 2;
            } else {
                e.push_back(Panel(PanelStyle::kList, {50, 44, 750, 366}));
                e.push_back(Text({60, 50, 740, 66}, "Your trophies"));
                const char* names[] = {"Easy", "Normal", "Hard"};
                for (int kind = 0; kind < 3; ++kind) {
                    const int x = 150 + 130 * kind;
                    e.push_back({.kind = ElementKind::kTrophy, .at = {x, 200}, .value = kind});
                    e.push_back(Text({x - 50, 240, x + 50, 256}, names[kind]));
                }
                e.push_back(Panel(PanelStyle::kTrophyCard, {585, 272, 691, 360}));
                e.push_back(CentredIn(Template(ElementKind::kCup), boxes.cup));
                e.push_back(Text({585, 330, 691, 346}, "Collect"));
            }
            e.push_back(Text({380, 539, 470, 555}, "Page", 1));
            for (const int x : {530, 546, 562}) {
                e.push_back({.kind = ElementKind::kPageDot, .at = {x, 547}});
            }
            e.push_back(CentredIn(Template(ElementKind::kGreyKnob), boxes.greyKnob));
            if (brass) {
                e.push_back(Panel(PanelStyle::kWood, cornerPanel, "Play now"));
                e.push_back(Panel(PanelStyle::kWood, {80, 392, 300, 422}));
                e.push_back(CentredAt(Template(ElementKind::kBrassKnob), BrassKnobCentre(origin)));
                e.push_back(Text({116, 399, 296, 415}, "Rooms", 1));
            } else {
                // A dark ring a few pixels outside the panel keeps the corner from matching one
                // row or column early, where the blue above and left of it would repeat.
                e.push_back(Panel(PanelStyle::kFocusRing, Grow(cornerPanel, 6)));
                // The ring is pushed before the panel, so the panel covers all of it except a
                // six-pixel rim.
                e.push_back(Panel(PanelStyle::kGreyLobby, cornerPanel, "Play now"));
                e.push_back(CentredAt(Template(ElementKind::kGreyCorner), origin));
            }
            const bool lobby = name == "lobby";
            // Six screens result: lobby, pictures and trophies, each plain and with _brass. All
            // expect position 24; pictures adds 15 and trophies adds 6.
            out.push_back({.name = name + (brass ? "_brass" : ""),
                           .model = std::move(model),
                           .layout = 5,
                           .origin = origin,
                           .expected = lobby                ? StateWith({24})
                                       : name == "pictures" ? StateWith({15, 24})
                                                            : StateWith({6, 24}),
                           .listPoints = listPoints});
        }
    }
}

void AddIntroScreens(std::vector<CatalogScreen>& out) {
    const Point origin = kIntroOrigin;
    for (const int shade : {0, 1}) {
        ScreenModel model{.backdrop = Backdrop::kIntro};
        auto& e = model.elements;
        e.push_back(Text({110, 44, 738, 64}, "Welcome to Jigsaw!"));
        e.push_back(Text({110, 82, 738, 98}, "Open the box, sort the pieces"));
        e.push_back(Text({110, 104, 738, 120}, "and fill the board."));
        e.push_back({.kind = ElementKind::kPreview, .area = {319, 146, 618, 345}});
        // The start button uses this pass's shade variant; shade 1 gives the screen named
        // intro_light.
        Element start = CentredIn(Template(ElementKind::kTealSeven, shade), IntroButtonBox(origin));
        start.text = "Start";
        e.push_back(start);
        // The right edge mirrors the left, since both lie origin.x - 9 from their own side of the
        // page, so the frame is centred across it.
        e.push_back(Panel(PanelStyle::kCarvedFrame,
                          {origin.x - 9, origin.y - 9, kPageWidth - 1 - (origin.x - 9), 590},
                          "Tip: the lightning deals the pieces"));
        e.push_back(Text({origin.x, 492, kPageWidth - 1 - origin.x, 508},
                         "and the box keeps them till you need them.", 1));
        // The frame corner is pushed last, so it is drawn at the origin on top of the frame.
        e.push_back(CentredAt(Template(ElementKind::kFrameCorner), origin));
        out.push_back({.name = shade == 0 ? "intro" : "intro_light",
                       .model = std::move(model),
                       .layout = 2,
                       .origin = origin,
                       .expected = StateWith({7})});
    }
}

// The site pages: the home page shows the home icon, and while it is found the reader reads
// nothing more; the pages between games hide it, and the reader falls back to the place it was
// last seen, from which the buttons stand at the offsets it searches.
void AddSitePages(std::vector<CatalogScreen>& out) {
    const Point icon = kHomeIconCentre;
    const SiteBoxes boxes = SiteBoxesAt(icon);
    // A position of -1 marks the home page. Any other position is the slot the button should be
    // read in, and it also picks the box: 3 uses continueCaps and anything else uses backToGame.
    const struct {
        const char* name;
        ElementKind button;
        int position;
    } pages[] = {
        {"site_home", ElementKind::kHomeIcon, -1},
        {"site_continue", ElementKind::kContinueCaps, 3},
        {"site_back_to_game", ElementKind::kBackToGame, 17},
        {"site_continue_game", ElementKind::kContinueGame, 17},
    };
    for (const auto& page : pages) {
        ScreenModel model{.backdrop = Backdrop::kSitePage};
        auto& e = model.elements;
        if (page.position < 0) {
            // The home icon at its loose allowance also matches one row above itself, and
            // that placement is met first, so it is drawn a row lower than the place the
            // reader finds and takes as the origin.
            e.push_back(CentredAt(Template(ElementKind::kHomeIcon), {icon.x, icon.y + 1}));
        } else {
            e.push_back(CentredIn(Template(page.button),
                                  page.position == 3 ? boxes.continueCaps : boxes.backToGame));
        }
        // Every page takes the icon centre as its origin, even pages that do not draw the icon.
        // The home page expects layout 10 and an all-dot state; the others expect 11 and one 'X'.
        out.push_back({.name = page.name,
                       .model = std::move(model),
                       .layout = page.position < 0 ? 10 : 11,
                       .origin = icon,
                       .expected = page.position < 0 ? StateWith({}) : StateWith({page.position})});
    }
}

// The order of these calls fixes the order in which PracticeScreens lists the screens.
std::vector<CatalogScreen> BuildCatalog() {
    std::vector<CatalogScreen> all;
    AddListScreens(all);
    AddIntroScreens(all);
    AddDialogScreens(all);
    AddPuzzleScreens(all);
    AddGameOverScreen(all);
    AddSitePages(all);
    return all;
}

}  // namespace

std::string StateWith(std::initializer_list<int> positions) {
    // An empty list gives all dots, and a repeated position is harmless. Each position must be
    // below kSlotCount.
    std::string state(kSlotCount, '.');
    for (const int p : positions) {
        state[static_cast<std::size_t>(p)] = 'X';
    }
    return state;
}

const std::vector<CatalogScreen>& PracticeScreens() {
    // A function-local static is built on the first call, with initialisation that is thread-safe
    // under C++11. References to it stay valid until the program ends.
    static const std::vector<CatalogScreen> catalog = BuildCatalog();
    return catalog;
}

const CatalogScreen* FindPracticeScreen(std::string_view name) {
    // This is a linear scan that returns the first screen with a matching name, as a pointer into
    // the static catalog.
    for (const CatalogScreen& screen : PracticeScreens()) {
        if (screen.name == name) {
            return &screen;
        }
    }
    return nullptr;
}

}  // namespace tessaly
