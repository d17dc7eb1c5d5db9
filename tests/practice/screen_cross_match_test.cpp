// Every practice screen read with the reader's own searches: each slot test finds its element
// exactly when the screen draws it in that slot, and the reading rules then give the state
// string, list points and numbers the catalog promises.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "practice/art/puzzle_picture.h"
#include "practice/screens/screen_art.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_render.h"
#include "res/program_resources.h"
#include "screen_probe.h"
#include "screen_reader_rules.h"

namespace tessaly {
namespace {

using reader_rules::SlotTest;
using reader_rules::TestNamed;

// Tries the test's templates in order and returns the centre of the first match. A later template
// is searched only when every earlier one missed, and an empty template list gives nullopt.
std::optional<Point> Search(const ScreenProbe& probe, const SlotTest& test, const Rect& area) {
    for (const int id : test.templates) {
        if (const std::optional<Point> found = probe.Find(id, area, test.percent, test.tolerance)) {
            return found;
        }
    }
    return std::nullopt;
}

// Containment is inclusive, so the inner rectangle may share edges with the outer one.
bool Inside(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// Dereferences ArtFor without a check, so it needs an element that has art. An element at (100,
// 50) with a 21x10 template gives left 90, top 45 and {90, 45, 110, 54}. With odd sizes the extra
// pixel falls on the right and bottom.
Rect TemplateRect(const Element& e) {
    const Size size = ArtFor(e)->templateSize;
    const int left = e.at.x - size.width / 2;
    const int top = e.at.y - size.height / 2;
    return {left, top, left + size.width - 1, top + size.height - 1};
}

// The element of the screen that the test is meant to find inside the area, if the screen
// draws one there. What a dimmer darkened is no longer shown as drawn.
const Element* DrawnIn(const ScreenModel& model, const SlotTest& test, const Rect& area) {
    // Elements are taken in drawing order, and a dimmer drops any earlier pick. So only elements
    // after the last dimmer count, and among them the first one the test is meant for that lies
    // fully inside the area wins.
    const Element* drawn = nullptr;
    for (const Element& e : model.elements) {
        if (e.kind == ElementKind::kDimmer) {
            drawn = nullptr;
            continue;
        }
        const bool meant =
            std::find(test.finds.begin(), test.finds.end(), e.kind) != test.finds.end() &&
            (test.label < 0 || e.value == test.label);
        if (meant && !drawn && Inside(area, TemplateRect(e))) {
            drawn = &e;
        }
    }
    return drawn;
}

// The slot tests a layout runs, with every rectangle each may search in it.
std::vector<std::pair<const char*, Rect>> SearchesOf(const CatalogScreen& screen) {
    const Point o = screen.origin;
    const SlotRects slots = SlotRectsAt(o);
    // The layout number picks the searches. Layout 3, for example, searches TealFive both in slot
    // 5 and in the raised slot, and unknown layouts search nothing.
    switch (screen.layout) {
        case 2:
            return {{"TealSeven", IntroTealSevenSlotAt(o)}};
        case 3:
            return {{"TealFive", slots[5]},
                    {"TealFive", RaisedTealFiveSlotAt(o)},
                    {"TealSeven", slots[7]}};
        case 4:
            return {{"TealNine", slots[9]}};
        case 5:
            return {{"GreyKnob", slots[24]}, {"Thumbnail", slots[15]}, {"Cup", slots[6]}};
        case 6:
            // Hard and Elite are searched in slot 25, the Easy label's slot, since all three
            // labels sit in the same place.
            return {{"Easy", slots[25]},
                    {"Master", slots[26]},
                    {"Normal", slots[27]},
                    {"Hard", slots[25]},
                    {"Elite", slots[25]},
                    {"Scatter", slots[10]},
                    {"Scatter", LowScatterSlotAt(o)},
                    {"NavyBar", slots[8]},
                    {"Continue", slots[2]},
                    {"Ok", slots[1]},
                    {"OrangeBar", slots[21]},
                    {"LightningOn", slots[11]},
                    {"LightningOff", slots[12]},
                    {"GridOn", slots[13]},
                    {"GridOff", slots[14]}};
        case 11:
            return {{"ContinueCaps", slots[3]}, {"BackToGame", slots[17]}};
        default:
            return {};
    }
}

// The state string the reading rules give for the screen, from the reader's state before the
// read; the list points of the list family come out on the side.
std::string ReadLikeTheReader(const ScreenProbe& probe, const CatalogScreen& screen,
                              std::vector<Point>& listPoints) {
    const Point o = screen.origin;
    const SlotRects slots = SlotRectsAt(o);
    // One character per slot: 'X' where the reading rules found their element and '.' for misses
    // and for tests that never ran.
    std::string state(kSlotCount, '.');
    const auto found = [&](const char* test, const Rect& area) {
        return Search(probe, TestNamed(test), area).has_value();
    };
    // put records a finding and also returns it, so the same call can drive the conditions below.
    const auto put = [&state](int position, bool x) {
        state[static_cast<std::size_t>(position)] = x ? 'X' : '.';
        return x;
    };
    switch (screen.layout) {
        // Easy and Master are always searched. Normal, Hard and Elite are tried in that order only
        // when neither was found, and the first hit stops the chain. Hard and Elite are searched
        // in slot 25 but recorded at positions 28 and 29.
        case 6: {
            bool started = screen.phase.puzzleStarted;
            bool gathered = screen.phase.piecesGathered;
            int difficulty = screen.phase.difficulty;
            if (put(25, found("Easy", slots[25]))) {
                difficulty = 0;
            }
            if (put(26, found("Master", slots[26]))) {
                difficulty = 4;
            }
            if (state[25] != 'X' && state[26] != 'X') {
                if (put(27, found("Normal", slots[27]))) {
                    difficulty = 1;
                } else if (put(28, found("Hard", slots[25]))) {
                    difficulty = 2;
                } else if (put(29, found("Elite", slots[25]))) {
                    difficulty = 3;
                }
            }
            // Any difficulty above easy counts as started: a phase not yet started that finds
            // Normal gets difficulty 1 and becomes started.
            started = started || difficulty > 0;
            // At difficulty 3 or higher the scatter button is searched in the low slot. Finding it
            // clears both started and gathered, which changes the checks that follow.
            if (put(10, found("Scatter", difficulty >= 3 ? LowScatterSlotAt(o) : slots[10]))) {
                started = false;
                gathered = false;
            }
            // The NavyBar is searched in slot 8 but recorded at position 19.
            put(19, found("NavyBar", slots[8]));
            put(2, found("Continue", slots[2]));
            put(1, found("Ok", slots[1]));
            put(21, found("OrangeBar", slots[21]));
            // When started and gathered, the highlight is counted only if GridOff shows. When
            // started and not gathered, LightningOff is searched only if GridOn does not show.
            // When not started, only GridOff is searched.
            if (started) {
                if (gathered && found("GridOff", slots[14])) {
                    put(20, probe.CountColour(reader_rules::kHighlight, slots[20],
                                              reader_rules::kHighlightTolerance) > 0);
                }
                if (!gathered && !found("GridOn", slots[13])) {
                    put(12, found("LightningOff", slots[12]));
                }
                put(13, found("GridOn", slots[13]));
            } else {
                put(14, found("GridOff", slots[14]));
            }
            if (gathered) {
                put(11, found("LightningOn", slots[11]));
            }
            break;
        }
        // The && chain stops early: Thumbnail is searched only after GreyKnob is found, and Cup
        // only when Thumbnail is missing. The list bars are collected only with the knob present
        // and both the thumbnail and the cup absent.
        case 5:
            if (put(24, found("GreyKnob", slots[24])) && !put(15, found("Thumbnail", slots[15])) &&
                !put(6, found("Cup", slots[6]))) {
                listPoints = probe.FindListBars(reader_rules::kListBar, ListAreaAt(o),
                                                reader_rules::kListBarTolerance);
            }
            break;
        case 2:
            put(7, found("TealSeven", IntroTealSevenSlotAt(o)));
            break;
        case 3:
            put(5, found("TealFive", slots[5]));
            put(7, found("TealSeven", slots[7]));
            // The raised TealFive slot is tried only when slot 5 missed, and its result overwrites
            // position 5.
            if (state[5] != 'X') {
                put(5, found("TealFive", RaisedTealFiveSlotAt(o)));
            }
            break;
        case 4:
            put(9, found("TealNine", slots[9]));
            break;
        case 11:
            put(3, found("ContinueCaps", slots[3]));
            put(17, found("BackToGame", slots[17]));
            break;
        default:
            break;
    }
    return state;
}

class ScreenCrossMatchTest : public ::testing::TestWithParam<std::string> {
  protected:
    // screen_ is a reference to the catalog entry, so the parameter must name a catalog screen. It
    // is declared before probe_ and so is set first, which the probe needs because it renders
    // screen_.model.
    ScreenCrossMatchTest()
        : screen_(*FindPracticeScreen(GetParam())),
          probe_(RenderScreen(screen_.model), ProgramResources()) {}

    const CatalogScreen& screen_;
    ScreenProbe probe_;
};

// For each search, a match must occur exactly when the screen draws a meant element inside the
// area. When both occur, the match centre must lie within that element's template rectangle.
TEST_P(ScreenCrossMatchTest, EverySlotTestFindsExactlyWhatTheScreenDrawsThere) {
    for (const auto& [name, area] : SearchesOf(screen_)) {
        const SlotTest& test = TestNamed(name);
        const Element* drawn = DrawnIn(screen_.model, test, area);
        const std::optional<Point> found = Search(probe_, test, area);
        EXPECT_EQ(found.has_value(), drawn != nullptr)
            << name << " in slot (" << area.left << ", " << area.top << ", " << area.right << ", "
            << area.bottom << ")"
            << (found ? " found at (" + std::to_string(found->x) + ", " + std::to_string(found->y) +
                            ")"
                      : std::string(" not found"));
        if (found && drawn) {
            // A bar found a few columns aside is the same bar; it must still be this one.
            EXPECT_TRUE(PointInRect(TemplateRect(*drawn), *found))
                << name << " found at (" << found->x << ", " << found->y << "), drawn at ("
                << drawn->at.x << ", " << drawn->at.y << ")";
        }
    }
}

TEST_P(ScreenCrossMatchTest, ReadingRulesGiveTheExpectedStateListAndNumbers) {
    std::vector<Point> listPoints;
    // List points are compared in the order FindListBars collected them, not as a set.
    EXPECT_EQ(ReadLikeTheReader(probe_, screen_, listPoints), screen_.expected);
    EXPECT_EQ(listPoints, screen_.listPoints);

    // The glow is checked only on layout 6: at least 100 matching pixels when a snap glow is
    // shown, none otherwise.
    if (screen_.layout == 6) {
        const Rect play = PlayAreaAt(screen_.origin);
        const int glow = probe_.CountColour(kSnapGlowColor, play, kSnapGlowTolerance);
        if (screen_.model.Shows(ElementKind::kSnapGlow)) {
            EXPECT_GE(glow, 100) << "the snap glow must show clearly";
        } else {
            EXPECT_EQ(glow, 0) << "nothing but the snap glow may look like it";
        }
    }
    // The score is read in kScoreInk on white and the tokens in white on black, each in the area
    // at the screen's origin.
    if (const Element* score = screen_.model.Find(ElementKind::kScore)) {
        EXPECT_EQ(probe_.ReadNumber(ScoreAreaAt(screen_.origin), reader_rules::kScoreInk,
                                    MakeColor(255, 255, 255)),
                  score->value);
    }
    if (const Element* tokens = screen_.model.Find(ElementKind::kTokens)) {
        EXPECT_EQ(probe_.ReadNumber(TokensAreaAt(screen_.origin), MakeColor(255, 255, 255),
                                    MakeColor(0, 0, 0)),
                  tokens->value);
    }
}

// Instances follow catalog order and are named after each screen's name.
std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const CatalogScreen& s : PracticeScreens()) {
        names.push_back(s.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalog, ScreenCrossMatchTest, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace tessaly
