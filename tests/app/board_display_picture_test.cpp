/*
 * Tests PaintBoardDisplay, which fills a canvas of the requested size with felt from the skin,
 * then draws the planned slot picture or play-area miniature, then the pointers. The fixture's
 * skin carries each pixel's own coordinates in its colour, so any canvas pixel can be checked
 * against the skin position it should come from.
 */
#include "app/board_display_picture.h"

#include <gtest/gtest.h>

#include <array>

namespace tessaly {
namespace {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kRed = MakeColor(230, 0, 0);
constexpr Color kBlue = MakeColor(0, 0, 200);
constexpr Color kYellow = MakeColor(240, 230, 0);

// A skin whose every pixel tells where it came from.
Color SkinColor(int x, int y) {
    // Red carries x and green carries y, with blue fixed at 7.
    return MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7);
}

class BoardDisplayPictureTest : public ::testing::Test {
  protected:
    BoardDisplayPictureTest() {
        for (int y = 0; y < skin_.height(); ++y) {
            for (int x = 0; x < skin_.width(); ++x) {
                skin_.setPixel(x, y, SkinColor(x, y));
            }
        }
        pointer_.setPixel(1, 1, kRed);
        slots_[3] = Image(4, 2, kBlue);
        for (const Point p : {Point{0, 0}, Point{1, 0}, Point{0, 1}}) {
            playArea_.setPixel(p.x, p.y, kYellow);
        }
    }
    BoardDisplayPictures Pictures() const { return {skin_, pointer_, slots_, playArea_}; }

    Image skin_{227, 328};
    Image pointer_{3, 3, kWhite};  // a red dot on white
    std::array<Image, 31> slots_;
    Image playArea_{8, 8, kWhite};  // three yellow corner pixels on white
    Image canvas_;
};

TEST_F(BoardDisplayPictureTest, FeltThenTheSlotPictureThenThePointers) {
    DisplayPaintPlan plan{.picture = DisplayPaintPlan::Picture::Slot, .slot = 3, .at = {60, 80}};
    plan.pointers = {{48, 68}, {100, 20}};
    PaintBoardDisplay(canvas_, {210, 180}, plan, Pictures());

    ASSERT_EQ(canvas_.size(), (Size{210, 180}));
    // Control (0, 0) is skin (8, 11), so the felt is offset by 8 across and 11 down, as (209, 179)
    // -> (217, 190) confirms.
    EXPECT_EQ(canvas_.pixel(0, 0), SkinColor(8, 11));
    EXPECT_EQ(canvas_.pixel(209, 179), SkinColor(217, 190));
    EXPECT_EQ(canvas_.pixel(60, 80), kBlue);
    EXPECT_EQ(canvas_.pixel(63, 81), kBlue);
    // The 4 x 2 blue slot at (60, 80) covers x 60..63, so x 64 is felt again at skin (72, 92).
    EXPECT_EQ(canvas_.pixel(64, 81), SkinColor(72, 92));
    // The 3 x 3 pointer at (48, 68) has its red centre at (49, 69).
    EXPECT_EQ(canvas_.pixel(49, 69), kRed);
    EXPECT_EQ(canvas_.pixel(48, 68), SkinColor(56, 79)) << "the pointer's white is transparent";
    EXPECT_EQ(canvas_.pixel(101, 21), kRed);
}

TEST_F(BoardDisplayPictureTest, TheMiniatureIsStretchedToItsPlannedSize) {
    const DisplayPaintPlan plan{
        .picture = DisplayPaintPlan::Picture::PlayArea, .at = {1, 6}, .size = {4, 4}};
    PaintBoardDisplay(canvas_, {220, 180}, plan, Pictures());
    EXPECT_EQ(canvas_.pixel(1, 6), kYellow) << "the corner's 2 x 2 block is three quarters yellow";
    // Drawing the 8 x 8 picture at 4 x 4 halves each axis. The pixel beside the corner comes from
    // an all-white block and shows skin (2 + 8, 6 + 11).
    EXPECT_EQ(canvas_.pixel(2, 6), SkinColor(10, 17));
}

TEST_F(BoardDisplayPictureTest, MissingPicturesShowTheFeltAndAWideControlRepeatsTheSkinsEdge) {
    const Image empty;
    const std::array<DisplayPaintPlan, 3> plans = {
        DisplayPaintPlan{},
        DisplayPaintPlan{.picture = DisplayPaintPlan::Picture::Slot, .slot = 7, .at = {60, 80}},
        DisplayPaintPlan{
            .picture = DisplayPaintPlan::Picture::PlayArea, .at = {1, 6}, .size = {210, 160}},
    };
    // A control 220 wide from skin column 8 needs one column more than the skin has.
    Image felt;
    PaintBoardDisplay(felt, {220, 180}, DisplayPaintPlan{}, Pictures());
    // Skin columns run 0..226, but 220 columns from 8 would reach 227, so the last two control
    // columns both show column 226.
    EXPECT_EQ(felt.pixel(218, 5), SkinColor(226, 16));
    EXPECT_EQ(felt.pixel(219, 5), SkinColor(226, 16));
    for (const DisplayPaintPlan& plan : plans) {
        SCOPED_TRACE(static_cast<int>(plan.picture));
        // slots_[7] and the empty play area have no pixels, so each plan must paint exactly the
        // plain felt.
        PaintBoardDisplay(canvas_, {220, 180}, plan, {skin_, pointer_, slots_, empty});
        EXPECT_EQ(canvas_, felt);
    }
}

}  // namespace
}  // namespace tessaly
