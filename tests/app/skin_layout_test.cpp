/*
 * Checks SkinLayout against FakeFrontEnd, which records every face, enabled flag, invalidated area
 * and redraw the layout asks for. The fixture initializes the layout at kSkinSize, the design
 * size. So each test starts from the design-size slot areas and the first button faces, and it
 * sees only the front-end calls its own steps cause.
 */
#include "app/skin_layout.h"

#include <gtest/gtest.h>

#include "app/fake_front_end.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

namespace ids = resource_ids;

class SkinLayoutTest : public ::testing::Test {
  protected:
    SkinLayoutTest() { skin_.Initialize(SkinLayout::kSkinSize); }

    FakeFrontEnd view_;
    SkinLayout skin_{view_};
};

TEST_F(SkinLayoutTest, SlotsAtTheDesignSizeLieInTheirStrips) {
    // Indexed by slot number, so entry i must be the area of slot i.
    const Bounds expected[] = {
        {9, 307, 143, 17},                       // status line, cream strip
        {168, 309, 59, 15},                      // play clock, cream strip
        {9, 190, 102, 13},                       // games, stats strip
        {112, 190, 110, 13}, {9, 203, 213, 15},  // the whole strip's width, over slot 5
        {112, 203, 110, 15},
    };
    // Iterates kSlotCount slots against a table of six entries, so the count must match the table.
    for (std::size_t i = 0; i < SkinLayout::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skin_.SlotArea(i), expected[i]);
    }
}

TEST_F(SkinLayoutTest, SlotsStayAnchoredToTheBottomAndSurviveMinimizing) {
    // At 300 x 400 the status line is 300 - 84 = 216 wide with its top at 400 - 21 = 379. The
    // clock keeps its size and moves 73 right and 72 down, staying pinned to the bottom right.
    skin_.Resize({300, 400});
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 379, 216, 17}));
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kClockSlot), (Bounds{241, 381, 59, 15}));
    // A zero size, as when minimizing, leaves the last layout in place instead of squeezing the
    // slots.
    skin_.Resize({0, 0});
    EXPECT_EQ(skin_.SlotArea(SkinLayout::kStatusSlot), (Bounds{9, 379, 216, 17}));
}

TEST_F(SkinLayoutTest, SetSlotTextStoresAndRepaintsOnlyWhenAsked) {
    // Index 6 is one past the last slot, and size_t(-1) wraps to the largest index. Both are
    // refused and cause no repaint.
    EXPECT_FALSE(skin_.SetSlotText(6, "x", true));
    EXPECT_FALSE(skin_.SetSlotText(static_cast<std::size_t>(-1), "x", true));
    EXPECT_TRUE(view_.invalidatedAreas.empty());

    // With the repaint flag off, the text is stored and nothing is invalidated.
    EXPECT_TRUE(skin_.SetSlotText(0, "Monitoring game...", false));
    EXPECT_EQ(skin_.SlotText(0), "Monitoring game...");
    EXPECT_TRUE(view_.invalidatedAreas.empty());

    EXPECT_TRUE(skin_.SetSlotText(2, "Games: 1", true));
    // With it on, exactly that slot's area is invalidated, not the whole window.
    EXPECT_EQ(view_.invalidatedAreas, std::vector<Bounds>{skin_.SlotArea(2)});
}

TEST_F(SkinLayoutTest, InitializationGivesEachButtonItsFirstFace) {
    // Each button's face is its base image, the next two ids after it, and a separate disabled
    // image.
    EXPECT_EQ(view_.faces[ControlId::AutoPlay],
              (FaceImages{ids::kAutoplayFace, ids::kAutoplayFace + 1, ids::kAutoplayFace + 2,
                          ids::kAutoplayDisabledFace}));
    EXPECT_EQ(view_.faces[ControlId::PlayHint],
              (FaceImages{ids::kPlayHintFace, ids::kPlayHintFace + 1, ids::kPlayHintFace + 2,
                          ids::kPlayHintDisabledFace}));
    EXPECT_EQ(view_.faces[ControlId::ShowHint],
              (FaceImages{ids::kShowHintFace, ids::kShowHintFace + 1, ids::kShowHintFace + 2,
                          ids::kShowHintDisabledFace}));
    EXPECT_EQ(view_.faces[ControlId::Collapse],
              (FaceImages{ids::kCollapseFace, ids::kCollapseFace + 1, ids::kCollapseFace + 2,
                          ids::kCollapseDisabledFace}));
    EXPECT_TRUE(skin_.Expanded());
}

TEST_F(SkinLayoutTest, AutoPlayFaceRules) {
    const struct {
        bool expanded;
        bool playing;
        FaceImages face;
        bool showHint;
        bool playHint;
    } cases[] = {
        {true, true, {153, 154, 155, 159}, false, false},
        {false, true, {153, 154, 155, 159}, false, false},
        {true, false, {150, 151, 152, 164}, true, true},
        {false, false, {150, 151, 152, 164}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "expanded " << c.expanded << " playing " << c.playing);
        skin_.SetExpanded(c.expanded);
        // Every SetAutoPlayFace call must redraw exactly once, whatever the state.
        const int redraws = view_.redraws;
        skin_.SetAutoPlayFace(c.playing);
        EXPECT_EQ(view_.faces[ControlId::AutoPlay], c.face);
        EXPECT_EQ(view_.enabled[ControlId::ShowHint], c.showHint);
        EXPECT_EQ(view_.enabled[ControlId::PlayHint], c.playHint);
        EXPECT_EQ(view_.redraws, redraws + 1);
    }
}

TEST_F(SkinLayoutTest, CollapseFaceNamesTheNextAction) {
    skin_.SetCollapseFace(false);
    // False gives a different face. True restores the face that initialization set.
    EXPECT_EQ(view_.faces[ControlId::Collapse], (FaceImages{141, 142, 143, 161}));
    skin_.SetCollapseFace(true);
    EXPECT_EQ(view_.faces[ControlId::Collapse],
              (FaceImages{ids::kCollapseFace, ids::kCollapseFace + 1, ids::kCollapseFace + 2,
                          ids::kCollapseDisabledFace}));
}

TEST_F(SkinLayoutTest, CollapsedSkinIsDrawnFromTheCollapseOffset) {
    // An expanded skin is drawn from row 0.
    EXPECT_EQ(skin_.SkinSourceRow(), 0);
    skin_.SetCollapseOffset(232);
    skin_.SetExpanded(false);
    // After collapsing, drawing starts from the offset that was set.
    EXPECT_EQ(skin_.SkinSourceRow(), 232);
}

}  // namespace
}  // namespace tessaly
