/*
 * Tests the list readers on a captured window: FindListPoints finds bars matching template 207
 * inside the list area, and FindListBlobs finds entries that stand out from a navy page. Each read
 * captures the scene first, replaces the board's ListPoints rather than adding to them, and
 * records the searched area and its picture in the display image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_test_scene.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

constexpr Point kOrigin{600, 400};
constexpr Rect kListArea{53, 97, 747, 395};
constexpr Rect kBlobArea{53, 97, 747, 370};
// Bars painted with a blue of up to 10 away from this still match the template.
constexpr Color kBar = MakeColor(40, 70, 210);
constexpr Color kNavy = MakeColor(21, 50, 88);

class ListReaderTest : public ::testing::Test {
  protected:
    ListReaderTest() { scene_.resources().Add(207, Image(167, 15, kBar)); }

    bool ReadBars() {
        scene_.Capture();
        return FindListPoints(scene_.Context(kOrigin), board_, display_);
    }
    bool ReadBlobs() {
        scene_.Capture();
        return FindListBlobs(scene_.Context(kOrigin), board_, display_);
    }

    BoardScene scene_;
    BoardModel board_;
    DisplayImage display_;
};

TEST_F(ListReaderTest, BarsAreListedTopMostThenLeftMost) {
    scene_.Fill(0xFFFFFF);
    scene_.FillRect(RectAt({400, 250}, 167, 15), MakeColor(40, 70, 220));  // within 10
    scene_.FillRect(RectAt({100, 250}, 167, 15), kBar);
    scene_.FillRect(RectAt({300, 150}, 167, 15), kBar);
    scene_.FillRect(RectAt({300, 330}, 167, 15), MakeColor(40, 70, 221));  // beyond 10
    // Spans rows 385 to 399, past the list area's bottom at 395, so it is not listed.
    scene_.FillRect(RectAt({300, 385}, 167, 15), kBar);  // crosses the list area's foot
    board_.ListPoints = {{1, 1}};

    EXPECT_TRUE(ReadBars());
    // Each point is its bar's corner plus (83, 7), the bar's centre; the bar at row 150 comes
    // first, then the two at row 250 from left to right.
    EXPECT_EQ(board_.ListPoints, (std::vector<Point>{{383, 157}, {183, 257}, {483, 257}}));
    EXPECT_EQ(display_.area, kListArea);
    EXPECT_EQ(display_.picture, CropBitmap(scene_.frame(), kListArea));
}

TEST_F(ListReaderTest, NoBarOrNoTemplateLeavesTheListEmpty) {
    scene_.Fill(0xFFFFFF);
    board_.ListPoints = {{1, 1}};
    EXPECT_FALSE(ReadBars());
    EXPECT_TRUE(board_.ListPoints.empty());

    // An empty template finds nothing even with a bar painted, and leaves no display picture.
    scene_.resources().Add(207, Image());
    scene_.FillRect(RectAt({100, 250}, 167, 15), kBar);
    EXPECT_FALSE(ReadBars());
    EXPECT_TRUE(board_.ListPoints.empty());
    EXPECT_TRUE(display_.picture.empty());
}

// On the navy page anything far enough from navy is an entry, if larger than 10 x 10.
TEST_F(ListReaderTest, EntriesWithoutBarsAreWhatStandsOutFromTheNavyPage) {
    struct Case {
        const char* name;
        Rect entry;
        Color colour;
        bool found;
    };
    // Both sides must exceed 10 pixels, and the colour's distance from navy, here in red alone,
    // must pass 125: 146 - 21 = 125 fails, 147 - 21 = 126 passes.
    const Case cases[] = {
        {"11 x 11", RectAt({200, 200}, 11, 11), 0xFFFFFF, true},
        {"10 x 10", RectAt({200, 200}, 10, 10), 0xFFFFFF, false},
        {"11 x 10", RectAt({200, 200}, 11, 10), 0xFFFFFF, false},
        {"navy within 125", RectAt({200, 200}, 20, 20), MakeColor(146, 50, 88), false},
        {"navy beyond 125", RectAt({200, 200}, 20, 20), MakeColor(147, 50, 88), true},
        {"in the foot strip", RectAt({200, 372}, 20, 20), 0xFFFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_.Fill(kNavy);
        scene_.FillRect(c.entry, c.colour);
        board_.ListPoints = {{1, 1}};
        // Reset so that an area left from the previous case cannot meet the empty-area check.
        display_ = DisplayImage{};
        EXPECT_EQ(ReadBlobs(), c.found);
        const std::vector<Point> expected =
            c.found ? std::vector<Point>{RectCenter(c.entry)} : std::vector<Point>{};
        EXPECT_EQ(board_.ListPoints, expected);
        EXPECT_EQ(display_.area, c.found ? kBlobArea : Rect{});
    }
}

}  // namespace
}  // namespace tessaly
