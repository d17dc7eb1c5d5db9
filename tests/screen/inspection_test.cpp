/*
 * Checks the inspection report two ways: its JSON text for a hand-built report, and what
 * InspectCapture reads from a rendered list screen, from a practice board with and without a
 * reference picture, and from a plain picture with no game. The expected values come from whatever
 * drew each picture.
 */
#include "tools/inspect/inspection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "board/game_layout.h"
#include "board_practice_scene.h"
#include "practice/screens/screen_catalog.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_render.h"
#include "scrape/capture.h"
#include "screen/board_reader.h"

namespace tessaly {
namespace {

TEST(InspectionTest, JsonHoldsEveryFieldInWindowCoordinates) {
    InspectionReport report;
    report.scanTicks = 3;
    report.layout = 6;
    report.origin = {108, 620};
    // 31 slots with only slot 27 marked, which the JSON below shows as 27 dots, an X and three
    // dots.
    report.state = std::string(31, '.');
    report.state[27] = 'X';
    report.difficulty = 1;
    mainType piece;
    piece.CenterX = 700;
    piece.CenterY = 150;
    piece.LeftFlat = true;
    piece.GreenCount = 12;
    report.pieces = {piece};
    report.openCells = {0, 24};
    report.pickupPoints = {{672, 242}};

    // The expected text includes located as true though the report sets no located field, and
    // prints the unset listPoints as [].
    EXPECT_EQ(ToJson(report), R"({
  "located": true,
  "scanTicks": 3,
  "layout": 6,
  "origin": [108, 620],
  "state": "...........................X...",
  "difficulty": 1,
  "pieces": [
    {"center": [700, 150], "leftFlat": true, "rightFlat": false, "topFlat": false, "bottomFlat": false, "greenCount": 12}
  ],
  "openCells": [0, 24],
  "pickupPoints": [[672, 242]],
  "listPoints": []
}
)");
}

TEST(InspectionTest, ListScreenGivesItsEntries) {
    const CatalogScreen& lobby = *FindPracticeScreen("lobby");
    const InspectionReport report = InspectCapture(ShowInBrowser(RenderScreen(lobby.model)));
    EXPECT_EQ(report.scanTicks, 4) << "the grey corner stands in the bottom-right quarter";
    EXPECT_EQ(report.layout, 5);
    // The catalog gives the origin and list points in page coordinates, so both are turned into
    // window coordinates before comparing; only the first list point is checked by value.
    EXPECT_EQ(report.origin, PageToWindow(lobby.origin));
    EXPECT_EQ(report.state, lobby.expected);
    ASSERT_EQ(report.listPoints.size(), lobby.listPoints.size());
    EXPECT_EQ(report.listPoints.front(), PageToWindow(lobby.listPoints.front()));
}

TEST(InspectionTest, AReferencePictureHasTheBoardRead) {
    const PracticeBoard practice = MakePracticeBoard(1, 1, {0, 24, 79});
    const Image reference = CropBitmap(practice.emptyTable, game_layout::PlayArea(practice.origin));
    const InspectionReport report = InspectCapture(practice.now, reference);

    EXPECT_EQ(report.layout, 6);
    EXPECT_EQ(report.origin, practice.origin);
    EXPECT_EQ(report.difficulty, 1);
    EXPECT_EQ(report.openCells, practice.emptyCells);
    for (const PracticeBoard::LoosePiece& loose : practice.loose) {
        int near = 0;
        for (const mainType& piece : report.pieces) {
            // Each loose piece must have exactly one reported piece whose centre lies within 2
            // pixels of its own on both axes.
            near += std::abs(piece.CenterX - loose.centre.x) <= 2 &&
                    std::abs(piece.CenterY - loose.centre.y) <= 2;
        }
        EXPECT_EQ(near, 1) << "loose piece of cell " << loose.cell;
    }

    // Without the reference the board state is still read, but no pieces are reported.
    const InspectionReport withoutReference = InspectCapture(practice.now);
    EXPECT_EQ(withoutReference.state, report.state);
    EXPECT_TRUE(withoutReference.pieces.empty());
}

TEST(InspectionTest, APictureWithoutTheGameIsNotLocated) {
    // Same size and grey as GameScene's background, so nothing for the search to match.
    const InspectionReport report = InspectCapture(Image(900, 700, 0x707070));
    EXPECT_EQ(report.scanTicks, 0);
    EXPECT_EQ(report.origin, (Point{0, 0}));
    EXPECT_EQ(report.state, std::string(31, '.'));
}

}  // namespace
}  // namespace tessaly
