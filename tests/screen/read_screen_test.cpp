#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_scene.h"
#include "scrape/capture.h"
#include "screen/layouts.h"
#include "screen/slot_tests.h"
#include "screen_templates.h"

namespace tessaly {
namespace {

using namespace shown;

// Not a template: a spot of the hint lamp's glow.
constexpr int kGlow = -1;

// Something shown on the screen, placed from the game origin.
struct Shown {
    int templateId;
    Point offset;  // of the centre
};

// Places inside the slots the puzzle screen reads, from the origin.
constexpr Point kOkAt{318, -167};
constexpr Point kContinueAt{400, -120};
constexpr Point kLabelTop{331, 54};  // two labels fit one above the other in the label slot
constexpr Point kLabelBottom{331, 68};
constexpr Point kGridAt{-25, -353};
constexpr Point kLightningAt{-25, -289};
constexpr Point kScatterAt{-25, -156};
constexpr Point kLowScatterAt{-23, -92};
constexpr Point kNavyBarAt{329, 17};
constexpr Point kOrangeBarAt{-24, -32};
constexpr Point kGlowAt{-25, -485};

constexpr Point kPuzzleOrigin{120, 560};

void ShowAll(GameScene& scene, Point origin, const std::vector<Shown>& items) {
    for (const Shown& item : items) {
        const Point at = At(origin, item.offset.x, item.offset.y);
        if (item.templateId == kGlow) {
            scene.Paint({at.x - 1, at.y - 1, at.x + 1, at.y + 1}, MakeColor(253, 237, 120));
        } else {
            scene.Put(item.templateId, at);
        }
    }
}

// A puzzle screen: the bright ball and the given items.
void ShowPuzzle(GameScene& scene, const std::vector<Shown>& items) {
    scene.Clear();
    scene.Put(kBrightBall, BallFor(kPuzzleOrigin));
    ShowAll(scene, kPuzzleOrigin, items);
}

// Reads until the game is located; the string of that read.
std::string ReadLocated(GameScene& scene) {
    for (int tick = 0; tick < 6; ++tick) {
        std::string state = scene.screen().ReadScreen();
        if (scene.screen().GameFound()) {
            return state;
        }
    }
    ADD_FAILURE() << "the game was not located";
    return {};
}

struct PuzzleCase {
    const char* name;
    bool started;
    bool gathered;
    int difficultyBefore;
    std::vector<Shown> shown;
    std::string expected;
    int difficulty;
    bool startedAfter;
};

const PuzzleCase kPuzzleCases[] = {
    {"OkAndEasyBeforeTheStart",
     false,
     false,
     kElite,
     {{kOk, kOkAt}, {kEasyLabel, kLabelTop}, {kGridOff, kGridAt}},
     MarkedAt({1, 14, 25}),
     kEasy,
     false},
    // Easy ends the label chain: Normal, though shown, is never searched.
    {"EasyBeforeNormal",
     false,
     false,
     kHard,
     {{kEasyLabel, kLabelTop}, {kNormalLabel, kLabelBottom}},
     MarkedAt({25}),
     kEasy,
     false},
    {"HardBeforeElite",
     false,
     false,
     kEasy,
     {{kHardLabel, kLabelTop}, {kEliteLabel, kLabelBottom}},
     MarkedAt({28}),
     kHard,
     true},
    // Master is looked for even when Normal would come first.
    {"MasterBesideNormal",
     false,
     false,
     kEasy,
     {{kNormalLabel, kLabelTop}, {kMasterLabel, kLabelBottom}},
     MarkedAt({26}),
     kMaster,
     true},
    // The taller boards put the scatter icon lower; scattering starts the puzzle over.
    {"EliteWithItsScatterIcon",
     false,
     false,
     kEasy,
     {{kEliteLabel, kLabelTop}, {kScatter, kLowScatterAt}},
     MarkedAt({10, 29}),
     kElite,
     false},
    {"ScatterIconOfEasyIsHigher",
     true,
     false,
     kEasy,
     {{kScatter, kScatterAt}},
     MarkedAt({10}),
     kEasy,
     false},
    {"PlayingWithTheDimLightning",
     true,
     false,
     kNormal,
     {{kLightningOff, kLightningAt}},
     MarkedAt({12}),
     kNormal,
     true},
    {"GatheredWithTheLampGlowing",
     true,
     true,
     kNormal,
     {{kGridOff, kGridAt}, {kLightningOn, kLightningAt}, {kGlow, kGlowAt}},
     MarkedAt({11, 20}),
     kNormal,
     true},
    // Without the dim grid the glow is not looked at.
    {"GatheredGlowWithoutTheDimGrid",
     true,
     true,
     kNormal,
     {{kLightningOn, kLightningAt}, {kGlow, kGlowAt}},
     MarkedAt({11}),
     kNormal,
     true},
    {"GameOver", true, false, kHard, {{kNavyBar, kNavyBarAt}}, MarkedAt({19}), kHard, true},
    {"DialogButtons",
     false,
     false,
     kEasy,
     {{kContinue, kContinueAt}, {kOk, kOkAt}, {kOrangeBar, kOrangeBarAt}},
     MarkedAt({1, 2, 21}),
     kEasy,
     false},
};

class PuzzleReadTest : public ::testing::TestWithParam<PuzzleCase> {};

TEST_P(PuzzleReadTest, ReadsTheStateString) {
    const PuzzleCase& c = GetParam();
    GameScene scene;
    BoardModel& board = scene.board();
    board.PuzzleStarted = c.started;
    board.PiecesGathered = c.gathered;
    board.Difficulty = c.difficultyBefore;
    ShowPuzzle(scene, c.shown);

    EXPECT_EQ(ReadLocated(scene), c.expected);
    EXPECT_EQ(scene.screen().LayoutCode(), layouts::kPuzzleScreen);
    EXPECT_EQ(board.Difficulty, c.difficulty);
    EXPECT_EQ(board.PuzzleStarted, c.startedAfter);
    EXPECT_EQ(scene.screen().StateString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PuzzleScreen, PuzzleReadTest, ::testing::ValuesIn(kPuzzleCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The dialog buttons that get clicked shrink their slot around the word found, so the click
// lands on the button; the next location of the game gives the whole slot back.
TEST(ReadScreenTest, OkAndContinueNarrowTheirSlotAroundTheWord) {
    struct Case {
        const char* name;
        int templateId;
        Point centre;  // window coordinates; the origin is (120, 560)
        int position;
        Rect narrowed;
    };
    const Case cases[] = {
        {"Ok", kOk, {438, 393}, 1, {416, 377, 460, 411}},
        {"OkOtherShade", kOkOtherShade, {468, 413}, 1, {446, 397, 490, 431}},
        {"Continue", kContinue, {520, 440}, 2, {471, 422, 569, 458}},
        {"ContinueOtherShade", resource_ids::kContinueLight, {500, 450}, 2, {451, 432, 549, 468}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene scene;
        scene.Put(kBrightBall, BallFor(kPuzzleOrigin));
        scene.Put(c.templateId, c.centre);
        GameScreen& screen = scene.screen();
        ASSERT_EQ(ReadLocated(scene), MarkedAt({c.position}));
        EXPECT_EQ(screen.SlotRects()[static_cast<std::size_t>(c.position)], c.narrowed);

        ASSERT_TRUE(screen.FindGameArea());
        EXPECT_EQ(screen.SlotRects()[static_cast<std::size_t>(c.position)],
                  SetSlotRects(kPuzzleOrigin, false).slots[static_cast<std::size_t>(c.position)]);
    }
}

TEST(ReadScreenTest, DifficultyOutlivesTheLabel) {
    GameScene scene;
    ShowPuzzle(scene, {{kHardLabel, kLabelTop}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({28}));
    ShowPuzzle(scene, {{kOk, kOkAt}});
    EXPECT_EQ(scene.screen().ReadScreen(), MarkedAt({1}));
    EXPECT_EQ(scene.board().Difficulty, kHard);
}

TEST(ReadScreenTest, PuzzleStartsWithTheSnapshotThenTheHeapsThenScatterEndsIt) {
    GameScene scene;
    BoardModel& board = scene.board();
    GameScreen& screen = scene.screen();

    // The bright grid before the start: the picture to solve is taken, nothing is written.
    ShowPuzzle(scene, {{kEasyLabel, kLabelTop}, {kGridOn, kGridAt}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({25}));
    EXPECT_TRUE(board.PuzzleStarted);
    const Point o = kPuzzleOrigin;
    EXPECT_EQ(board.StartSnapshot,
              CropBitmap(screen.CurrentFrame(), {o.x + 223, o.y - 321, o.x + 522, o.y - 122}));

    // The dim grid with the bright lightning: the pieces wait in their heaps.
    ShowPuzzle(scene, {{kEasyLabel, kLabelTop}, {kGridOff, kGridAt}, {kLightningOn, kLightningAt}});
    EXPECT_EQ(screen.ReadScreen(), MarkedAt({25}));
    ASSERT_EQ(board.PickupPoints.size(), 17u);
    EXPECT_EQ(board.PickupPoints[0], (Point{o.x + 564, o.y - 378}));
    EXPECT_EQ(board.PickupDone, std::vector<bool>(17, false));

    ShowPuzzle(scene, {{kEasyLabel, kLabelTop}, {kScatter, kScatterAt}});
    EXPECT_EQ(screen.ReadScreen(), MarkedAt({10, 25}));
    EXPECT_FALSE(board.PuzzleStarted);
    EXPECT_TRUE(board.PickupPoints.empty());
    EXPECT_FALSE(board.StartSnapshot.empty()) << "the snapshot outlives a reset";
}

TEST(ReadScreenTest, HeldButtonReturnsThePreviousStringThoughTheScreenChanged) {
    GameScene scene;
    ShowPuzzle(scene, {{kOk, kOkAt}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({1}));

    ShowPuzzle(scene, {{kEasyLabel, kLabelTop}});
    scene.desktop().SetUserButton(virtual_keys::kLeftButton, true);
    EXPECT_EQ(scene.screen().ReadScreen(), MarkedAt({1}));
    scene.desktop().SetUserButton(virtual_keys::kLeftButton, false);
    EXPECT_EQ(scene.screen().ReadScreen(), MarkedAt({25}));
}

TEST(ReadScreenTest, LostGameReadsAllAbsentAndKeepsTheLastString) {
    GameScene scene;
    ShowPuzzle(scene, {{kOk, kOkAt}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({1}));
    scene.Clear();
    EXPECT_EQ(scene.screen().ReadScreen(), std::string(kStateSlotCount, kAbsent));
    EXPECT_EQ(scene.screen().StateString(), MarkedAt({1}));
}

// The dialogs and the list family, each located by its own anchor.
struct MenuCase {
    const char* name;
    int anchor;
    Point anchorCentre;
    Point origin;
    std::vector<Shown> shown;
    std::string expected;
    int slot;  // a slot whose rectangle the read moved (-1: none)
    Rect slotRect;
};

constexpr Point kDialogOrigin{120, 560};
constexpr Point kIntroOrigin{150, 450};
constexpr Point kListOrigin{600, 380};

const MenuCase kMenuCases[] = {
    {"IntroMovesTheLongTealButton",
     kFrameCorner,
     kIntroOrigin,
     kIntroOrigin,
     {{kTealSeven, {318, -47}}},
     MarkedAt({7}),
     7,
     {150 + 269, 450 - 66, 150 + 367, 450 - 28}},
    {"ModeDialog",
     kDarkBall,
     BallFor(kDialogOrigin),
     kDialogOrigin,
     {{kTealFive, {330, -180}}, {kTealSeven, {329, -140}}},
     MarkedAt({5, 7}),
     -1,
     {}},
    // A longer text pushes the first button up: found on the second search.
    {"ModeDialogWithTheTealFiveRaised",
     kDarkBall,
     BallFor(kDialogOrigin),
     kDialogOrigin,
     {{kTealFive, {327, -225}}},
     MarkedAt({5}),
     5,
     {120 + 305, 560 - 229, 120 + 353, 560 - 192}},
    {"BreakDialog",
     kDarkerBall,
     BallFor(kDialogOrigin),
     kDialogOrigin,
     {{kTealNine, {285, -160}}},
     MarkedAt({9}),
     -1,
     {}},
    {"ListWithItsThumbnail",
     kBrassKnob,
     BrassKnobFor(kListOrigin),
     kListOrigin,
     {{kGreyKnob, {-99, 167}}, {kThumbnail, {-398, -300}}, {kCup, {38, -64}}},
     MarkedAt({15, 24}),
     -1,
     {}},
    {"ListWithItsCup",
     kBrassKnob,
     BrassKnobFor(kListOrigin),
     kListOrigin,
     {{kGreyKnob, {-99, 167}}, {kCup, {38, -64}}},
     MarkedAt({6, 24}),
     -1,
     {}},
    // Without the knob nothing else of the list is looked at.
    {"ListWithoutItsKnob",
     kBrassKnob,
     BrassKnobFor(kListOrigin),
     kListOrigin,
     {{kCup, {38, -64}}},
     MarkedAt({}),
     -1,
     {}},
};

class MenuReadTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuReadTest, ReadsTheStateString) {
    const MenuCase& c = GetParam();
    GameScene scene;
    scene.Put(c.anchor, c.anchorCentre);
    ShowAll(scene, c.origin, c.shown);

    EXPECT_EQ(ReadLocated(scene), c.expected);
    EXPECT_EQ(scene.screen().GetOrigin(), c.origin);
    if (c.slot >= 0) {
        EXPECT_EQ(scene.screen().SlotRects()[static_cast<std::size_t>(c.slot)], c.slotRect);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuReadTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReadScreenTest, ListPointsAreKeptByTheCupAndEmptiedWithoutTheKnob) {
    GameScene scene;
    BoardModel& board = scene.board();
    const Point o = kListOrigin;
    const std::vector<Point> previous{{1, 2}};

    // The list's bars are collected while neither thumbnail nor cup is shown.
    scene.Put(kBrassKnob, BrassKnobFor(o));
    ShowAll(scene, o,
            {{kGreyKnob, {-99, 167}}, {kListBar, {-300, -200}}, {kListBar, {-300, -150}}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({24}));
    EXPECT_EQ(board.ListPoints, (std::vector<Point>{At(o, -300, -200), At(o, -300, -150)}));

    board.ListPoints = previous;
    ShowAll(scene, o, {{kCup, {38, -64}}});
    EXPECT_EQ(scene.screen().ReadScreen(), MarkedAt({6, 24}));
    EXPECT_EQ(board.ListPoints, previous);

    scene.Clear();
    scene.Put(kBrassKnob, BrassKnobFor(o));
    EXPECT_EQ(scene.screen().ReadScreen(), MarkedAt({}));
    EXPECT_TRUE(board.ListPoints.empty());
}

TEST(ReadScreenTest, OtherScreensResetTheBoardButABreakOnlyDropsThePieces) {
    GameScene scene;
    BoardModel& board = scene.board();
    const auto startPuzzle = [&board] {
        board.PuzzleStarted = true;
        board.ReferenceImage = Image(4, 4);
        board.Pieces.resize(3);
        board.CurrentMove = {1, 2, 3, 4};
    };

    startPuzzle();
    scene.Put(kDarkerBall, BallFor(kDialogOrigin));
    ASSERT_EQ(ReadLocated(scene), MarkedAt({}));
    EXPECT_TRUE(board.PuzzleStarted);
    EXPECT_FALSE(board.ReferenceImage.empty());
    EXPECT_TRUE(board.Pieces.empty());
    EXPECT_EQ(board.CurrentMove, MoveRecord{});

    startPuzzle();
    scene.Clear();
    scene.Put(kDarkBall, BallFor(kDialogOrigin));
    ASSERT_EQ(ReadLocated(scene), MarkedAt({}));
    EXPECT_EQ(scene.screen().LayoutCode(), layouts::kModeDialog);
    EXPECT_FALSE(board.PuzzleStarted);
    EXPECT_TRUE(board.ReferenceImage.empty());
    EXPECT_TRUE(board.Pieces.empty());
}

TEST(ReadScreenTest, SlotPicturesKeepTheFirstLook) {
    GameScene scene;
    GameScreen& screen = scene.screen();
    ShowPuzzle(scene, {{kOk, kOkAt}, {kEasyLabel, kLabelTop}});
    ASSERT_EQ(ReadLocated(scene), MarkedAt({1, 25}));
    const Image firstOk = CropBitmap(screen.CurrentFrame(), screen.SlotRects()[1]);
    const Image firstLabel = CropBitmap(screen.CurrentFrame(), screen.SlotRects()[25]);
    EXPECT_EQ(screen.SlotImages()[1], firstOk);
    EXPECT_TRUE(screen.SlotImages()[0].empty());

    ShowPuzzle(scene, {{kOkOtherShade, At(kOkAt, 30, 20)}, {kMasterLabel, kLabelTop}});
    ASSERT_EQ(screen.ReadScreen(), MarkedAt({1, 26}));
    EXPECT_EQ(screen.SlotImages()[1], firstOk);
    EXPECT_EQ(screen.SlotImages()[25], firstLabel);
    EXPECT_EQ(screen.SlotImages()[26], CropBitmap(screen.CurrentFrame(), screen.SlotRects()[26]));
}

// The site pages of a browser whose page area is sized: a Chromium window with its page child.
class SitePageReadTest : public ::testing::Test {
  protected:
    static constexpr Point kHomeIconCentre{830, 200};

    SitePageReadTest() : scene_({60, 40, 60 + 864, 40 + 695}) {
        scene_.desktop().AddChildWindow(scene_.browser(),
                                        {.title = "Practice",
                                         .className = "Chrome_RenderWidgetHostHWND",
                                         .insetLeft = 8,
                                         .insetTop = 87,
                                         .insetRight = 8,
                                         .insetBottom = 8});
        // Seen once, the home icon leaves the page sized; gone, the page is layout 11.
        scene_.Put(kHomeIcon, kHomeIconCentre);
        scene_.screen().FindGameArea();
        scene_.screen().FindGameArea();
        scene_.Clear();
    }

    std::string Read() {
        std::string state = scene_.screen().ReadScreen();
        EXPECT_EQ(scene_.screen().LayoutCode(), layouts::kSitePageLost);
        return state;
    }

    GameScene scene_;
};

TEST_F(SitePageReadTest, TheWayBackIntoTheGameNarrowsItsSlotByItsWording) {
    struct Case {
        int templateId;
        Rect slot;
    };
    for (const Case c :
         {Case{kBackToGame, {430, 285, 570, 315}}, Case{kContinueGame, {410, 285, 550, 315}}}) {
        scene_.Clear();
        scene_.Put(c.templateId, {500, 300});
        scene_.Put(kContinueCaps, {400, 550});
        EXPECT_EQ(Read(), MarkedAt({3, 17}));
        EXPECT_EQ(scene_.screen().SlotRects()[17], c.slot);
        EXPECT_EQ(scene_.screen().SlotRects()[3], (Rect{330, 535, 470, 565}));
    }
}

TEST_F(SitePageReadTest, ContinueAndBackToGamePicturesFollowTheScreen) {
    GameScreen& screen = scene_.screen();
    scene_.Put(kBackToGame, {500, 300});
    scene_.Put(kContinueCaps, {400, 550});
    ASSERT_EQ(Read(), MarkedAt({3, 17}));
    const Image firstWords = screen.SlotImages()[17];
    const Image firstCaps = screen.SlotImages()[3];

    scene_.Clear();
    scene_.Put(kBackToGameOtherShade, {480, 310});
    scene_.Put(kContinueCapsOtherShade, {420, 560});
    ASSERT_EQ(Read(), MarkedAt({3, 17}));
    for (const std::size_t slot : {3u, 17u}) {
        EXPECT_EQ(screen.SlotImages()[slot],
                  CropBitmap(screen.CurrentFrame(), screen.SlotRects()[slot]));
    }
    EXPECT_NE(screen.SlotImages()[17], firstWords);
    EXPECT_NE(screen.SlotImages()[3], firstCaps);
}

// A browser hanging off the screen's bottom-right corner, with the game so close to the
// window's left edge that the tool slots start left of the frame. What lies outside the screen
// is black in the frame, what lies outside the frame is black in every crop.
TEST(ReadScreenTest, AreasBeyondTheFrameReadAsBlack) {
    GameScene scene({700, 150, 1600, 850});
    const Point o{30, 560};
    scene.Put(kBrightBall, BallFor(o));
    ShowAll(scene, o, {{kScatter, {-14, -156}}, {kEasyLabel, kLabelTop}});
    GameScreen& screen = scene.screen();
    ASSERT_EQ(ReadLocated(scene), MarkedAt({10, 25}));
    ASSERT_EQ(screen.GetOrigin(), o);

    const Rect slot = screen.SlotRects()[10];
    ASSERT_EQ(slot, (Rect{-26, 377, 37, 431}));
    const Image& picture = screen.SlotImages()[10];
    ASSERT_EQ(picture.size(), (Size{slot.Width(), slot.Height()}));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < -slot.left; ++x) {
            ASSERT_EQ(picture.pixel(x, y), 0u) << x << "," << y;
        }
        EXPECT_EQ(picture.pixel(-slot.left, y), screen.CurrentFrame().pixel(0, slot.top + y));
    }
    // The play area runs past the screen's right edge: black in the frame.
    EXPECT_EQ(screen.CurrentFrame().pixel(700, 300), 0u);
}

}  // namespace
}  // namespace tessaly
