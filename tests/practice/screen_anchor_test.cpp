// Every practice screen located the way the reader locates the game: its anchor, and only its
// anchor, matches in the quarter of the window the scan searches, so the layout code and the
// origin come out as the catalog says.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "res/program_resources.h"
#include "screen_probe.h"
#include "screen_reader_rules.h"

namespace tessaly {
namespace {

using reader_rules::Anchor;

// The screen's element of that kind as finally shown: a dimmer hides what was drawn before it.
const Element* Shown(const ScreenModel& model, ElementKind kind) {
    const Element* shown = nullptr;
    for (const Element& e : model.elements) {
        if (e.kind == ElementKind::kDimmer) {
            shown = nullptr;
        } else if (e.kind == kind && !shown) {
            shown = &e;
        }
    }
    return shown;
}

std::string Describe(const std::optional<Point>& p) {
    return p ? "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ")" : "nothing";
}

class ScreenAnchorTest : public ::testing::TestWithParam<std::string> {
  protected:
    ScreenAnchorTest()
        : screen_(*FindPracticeScreen(GetParam())),
          probe_(RenderScreen(screen_.model), ProgramResources()) {}

    std::optional<Point> Search(const Anchor& anchor, const Rect& windowArea) const {
        return probe_.FindInWindowArea(anchor.templateId, windowArea, anchor.percent,
                                       anchor.tolerance);
    }

    const CatalogScreen& screen_;
    ScreenProbe probe_;
};

TEST_P(ScreenAnchorTest, OnlyItsOwnAnchorMatchesInTheScannedQuarters) {
    const Rect lowerLeft = LowerLeftQuarter(probe_.windowWidth(), probe_.windowHeight());
    const Rect lowerRight = LowerRightQuarter(probe_.windowWidth(), probe_.windowHeight());
    for (const Anchor& anchor : reader_rules::Anchors()) {
        const std::optional<Point> found =
            Search(anchor, anchor.lowerRight ? lowerRight : lowerLeft);
        const Element* shown = Shown(screen_.model, anchor.kind);
        EXPECT_EQ(found.has_value(), shown != nullptr)
            << "anchor " << anchor.templateId << " found " << Describe(found);
        if (found && shown) {
            EXPECT_EQ(*found, shown->at) << "anchor " << anchor.templateId;
        }
    }
}

TEST_P(ScreenAnchorTest, ScanGivesTheLayoutAndOrigin) {
    const Rect lowerLeft = LowerLeftQuarter(probe_.windowWidth(), probe_.windowHeight());
    const Rect lowerRight = LowerRightQuarter(probe_.windowWidth(), probe_.windowHeight());
    const std::optional<Point> home =
        probe_.FindInWindowArea(reader_rules::kHomeIcon, HomeIconStrip(probe_.windowWidth()),
                                reader_rules::kHomeIconPercent, reader_rules::kHomeIconTolerance);
    const Element* icon = Shown(screen_.model, ElementKind::kHomeIcon);
    EXPECT_EQ(home.has_value(), icon != nullptr) << "home icon found " << Describe(home);

    // The scan's third step searches the lower left quarter for every anchor but the grey
    // corner, the fourth the lower right one for that; the first match wins.
    int layout = 0;
    Point origin;
    for (const bool right : {false, true}) {
        for (const Anchor& anchor : reader_rules::Anchors()) {
            if (layout != 0 || anchor.lowerRight != right) {
                continue;
            }
            if (const std::optional<Point> found = Search(anchor, right ? lowerRight : lowerLeft)) {
                layout = anchor.layout;
                origin = anchor.origin(*found);
            }
        }
    }
    if (layout == 0) {
        // The site pages: the origin is where the home icon is, or was last seen.
        layout = home ? 10 : 11;
        origin = home ? *home : kHomeIconCentre;
    }
    EXPECT_EQ(layout, screen_.layout);
    EXPECT_EQ(origin, screen_.origin) << "origin (" << origin.x << ", " << origin.y << ")";
}

TEST_P(ScreenAnchorTest, FollowUpSearchAroundTheAnchorKeepsIt) {
    if (screen_.layout >= 10) {
        GTEST_SKIP() << "the site pages have no anchor to follow";
    }
    // Once found, every anchor is searched in the reader's order in a 51 x 51 area around the
    // last match; the first that matches there must be this screen's own.
    const Anchor* own = nullptr;
    for (const Anchor& anchor : reader_rules::Anchors()) {
        if (Shown(screen_.model, anchor.kind) && anchor.layout == screen_.layout) {
            own = &anchor;
        }
    }
    ASSERT_NE(own, nullptr);
    const Point centre = PageToWindow(Shown(screen_.model, own->kind)->at);
    const Rect around{centre.x - 25, centre.y - 25, centre.x + 25, centre.y + 25};
    for (const Anchor& anchor : reader_rules::Anchors()) {
        if (const std::optional<Point> found = Search(anchor, around)) {
            EXPECT_EQ(anchor.templateId, own->templateId);
            EXPECT_EQ(*found, WindowToPage(centre));
            break;
        }
    }
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const CatalogScreen& s : PracticeScreens()) {
        names.push_back(s.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalog, ScreenAnchorTest, ::testing::ValuesIn(ScreenNames()),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace tessaly
