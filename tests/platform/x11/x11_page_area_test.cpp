#include "platform/x11/x11_page_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "window_captures.h"

namespace tessaly {
namespace {

TEST(PageAreaTest, PageStartsBelowTheToolbarAndItsInfobars) {
    const struct {
        const char* name;
        const char* capture;
        std::optional<int> pageTop;
    } cases[] = {
        // Two tabs, light theme: the toolbar's line is row 86.
        {"light", "tabs_light.png", 87},
        {"dark", "tabs_dark.png", 87},
        {"maximized", "tabs_light_maximized.png", 87},
        {"bookmarks bar", "tabs_light_bookmarks.png", 121},
        // The infobar's line (row 143) covers the page's first row.
        {"infobar", "tabs_light_infobar.png", 144},
        // An app window is all page: its top has no toolbar to find.
        {"app window", "app_window.png", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image band = LoadWindowCapture(c.capture);
        ASSERT_FALSE(band.empty());
        EXPECT_EQ(FindPageTopBelowToolbar(band), c.pageTop);
    }
}

TEST(PageAreaTest, ToolbarThatCannotBeSeenGivesNothing) {
    const Image light = LoadWindowCapture("tabs_light.png");
    ASSERT_FALSE(light.empty());
    Image covered = light;
    covered.FillRect({300, 60, 420, 300}, MakeColor(20, 20, 20));
    EXPECT_EQ(FindPageTopBelowToolbar(covered), std::nullopt) << "a window over the toolbar";
    Image cut = Image(light.width(), 86);
    for (int y = 0; y < cut.height(); ++y) {
        std::copy(light.row(y), light.row(y) + light.stride(), cut.row(y));
    }
    EXPECT_EQ(FindPageTopBelowToolbar(cut), std::nullopt) << "a band ending above the line";
    EXPECT_EQ(FindPageTopBelowToolbar(Image()), std::nullopt);
}

TEST(PageAreaTest, LineTwoRowsThickAtALargerScaleIsSkippedWhole) {
    Image band = LoadWindowCapture("tabs_light.png");
    ASSERT_FALSE(band.empty());
    band.FillRect({0, 87, band.width() - 1, 87}, band.pixel(0, 86));
    EXPECT_EQ(FindPageTopBelowToolbar(band), 88);
}

}  // namespace
}  // namespace tessaly
