// The plain backdrops of the practice screens: no template the reader searches matches any of
// them anywhere it looks, so whatever the reader finds on a screen is an element drawn there.
#include <gtest/gtest.h>

#include <string>

#include "practice/art/board_grid.h"
#include "practice/art/puzzle_picture.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "res/program_resources.h"
#include "screen_probe.h"
#include "screen_reader_rules.h"

namespace tessaly {
namespace {

// One backdrop to check, with the difficulty it is rendered at and the origin whose rectangles are
// searched on it.
struct PlainCase {
    const char* name;
    Backdrop backdrop;
    int difficulty;
    Point origin;  // of the family the backdrop belongs to
};

// Only the puzzle table is rendered at more than one difficulty. The site page uses
// kHomeIconCentre as its origin.
const PlainCase kCases[] = {
    {"puzzle_easy", Backdrop::kPuzzleTable, kEasy, kPuzzleOrigin},
    {"puzzle_normal", Backdrop::kPuzzleTable, kNormal, kPuzzleOrigin},
    {"puzzle_hard", Backdrop::kPuzzleTable, kHard, kPuzzleOrigin},
    {"game_over", Backdrop::kGameOver, kEasy, kGameOverOrigin},
    {"lobby", Backdrop::kLobby, kEasy, kListOrigin},
    {"intro", Backdrop::kIntro, kEasy, kIntroOrigin},
    {"site_page", Backdrop::kSitePage, kEasy, kHomeIconCentre},
};

class PlainBackdropTest : public ::testing::TestWithParam<PlainCase> {
  protected:
    // Each test renders a screen with nothing set but the backdrop and the difficulty, and
    // captures it once through the probe.
    PlainBackdropTest()
        : probe_(
              RenderScreen({.backdrop = GetParam().backdrop, .difficulty = GetParam().difficulty}),
              ProgramResources()) {}

    ScreenProbe probe_;
};

// Every slot test searches its own slot. For slots 10, 5, 7 and 8 it also searches the extra
// rectangle the reading rules use there, and nothing may match anywhere. There must also be no
// list bars, no highlight pixels in slot 20 and no snap-glow pixels in the play area.
TEST_P(PlainBackdropTest, NoSlotTestMatchesInAnySlot) {
    const Point o = GetParam().origin;
    const SlotRects slots = SlotRectsAt(o);
    for (const reader_rules::SlotTest& test : reader_rules::SlotTests()) {
        // The slot number of a test is used directly as an index into the slot rectangles.
        std::vector<Rect> areas = {slots[static_cast<std::size_t>(test.slot)]};
        if (test.slot == 10) {
            areas.push_back(LowScatterSlotAt(o));
        } else if (test.slot == 5) {
            areas.push_back(RaisedTealFiveSlotAt(o));
        } else if (test.slot == 7) {
            areas.push_back(IntroTealSevenSlotAt(o));
        } else if (test.slot == 8) {
            // The test for slot 8 is also searched in slot 19, matching the NavyBar check in the
            // reading rules.
            areas.push_back(slots[19]);
        }
        for (const Rect& area : areas) {
            for (const int id : test.templates) {
                EXPECT_FALSE(probe_.Find(id, area, test.percent, test.tolerance))
                    << test.name << " template " << id;
            }
        }
    }
    EXPECT_TRUE(
        probe_.FindListBars(reader_rules::kListBar, ListAreaAt(o), reader_rules::kListBarTolerance)
            .empty());
    EXPECT_EQ(
        probe_.CountColour(reader_rules::kHighlight, slots[20], reader_rules::kHighlightTolerance),
        0);
    EXPECT_EQ(probe_.CountColour(kSnapGlowColor, PlayAreaAt(o), kSnapGlowTolerance), 0);
}

// Anchors are searched in both lower quarters of the window, given in window coordinates, and the
// home icon is searched in its strip across the window's width. No backdrop may produce any of
// them.
TEST_P(PlainBackdropTest, NoAnchorOrHomeIconMatches) {
    const int width = probe_.windowWidth();
    const int height = probe_.windowHeight();
    for (const reader_rules::Anchor& anchor : reader_rules::Anchors()) {
        for (const Rect& quarter :
             {LowerLeftQuarter(width, height), LowerRightQuarter(width, height)}) {
            EXPECT_FALSE(probe_.FindInWindowArea(anchor.templateId, quarter, anchor.percent,
                                                 anchor.tolerance))
                << "anchor " << anchor.templateId;
        }
    }
    EXPECT_FALSE(probe_.FindInWindowArea(reader_rules::kHomeIcon, HomeIconStrip(width),
                                         reader_rules::kHomeIconPercent,
                                         reader_rules::kHomeIconTolerance));
}

// Each instance is named after its case, for example
// Backdrops/PlainBackdropTest.NoAnchorOrHomeIconMatches/lobby.
INSTANTIATE_TEST_SUITE_P(Backdrops, PlainBackdropTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tessaly
