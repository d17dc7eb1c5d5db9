/*
 * Tests ChooseButtonPicture and PictureId, which pick one of four face images from the pressed,
 * lit and enabled flags. It also tests ButtonHover, a small state machine that turns pointer moves
 * and focus, capture, activation and image events into actions. Each ButtonHoverAction pairs a
 * repaint flag with a PointerHold of Capture, Keep or Release. Lit and HoldsCapture expose the
 * state that those actions change.
 */
#include "app/button_face.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ButtonPictureTest, PressedThenLitThenDisabledThenNormal) {
    const struct {
        bool pressed, lit, enabled;
        ButtonPicture picture;
        int id;
    } cases[] = {
        {true, true, false, ButtonPicture::Pressed, 152},
        {false, true, false, ButtonPicture::MouseOver, 151},
        {false, false, false, ButtonPicture::Disabled, 164},
        {false, false, true, ButtonPicture::Normal, 150},
        {false, true, true, ButtonPicture::MouseOver, 151},
    };
    // FaceImages lists the normal, mouse-over, pressed and disabled ids in that order, as the
    // expected 150, 151, 152 and 164 show.
    const FaceImages autoPlay{150, 151, 152, 164};
    // Pressed wins even on a disabled button, lit wins over disabled, and an enabled unlit button
    // is normal.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressed << c.lit << c.enabled);
        const ButtonPicture picture = ChooseButtonPicture(c.pressed, c.lit, c.enabled);
        EXPECT_EQ(picture, c.picture);
        EXPECT_EQ(PictureId(autoPlay, picture), c.id);
    }
}

constexpr ButtonPointer kOver{
    .overButton = true, .leftButtonDown = false, .applicationActive = true};
constexpr ButtonPointer kOutside{
    .overButton = false, .leftButtonDown = false, .applicationActive = true};

TEST(ButtonHoverTest, EnteringLightsAndLeavingDarkens) {
    ButtonHover hover;
    // Entering lights the button, asks for a repaint and takes the pointer capture.
    EXPECT_EQ(hover.OnMouseMove(kOver), (ButtonHoverAction{true, PointerHold::Capture}));
    EXPECT_TRUE(hover.Lit());
    EXPECT_EQ(hover.OnMouseMove(kOver), ButtonHoverAction{}) << "still inside";
    EXPECT_EQ(hover.OnMouseMove(kOutside), (ButtonHoverAction{true, PointerHold::Release}));
    EXPECT_FALSE(hover.Lit());
    EXPECT_FALSE(hover.HoldsCapture());
}

TEST(ButtonHoverTest, InactiveApplicationOrDragDoesNotLight) {
    const struct {
        const char* name;
        ButtonPointer pointer;
    } cases[] = {
        {"another application is active", {.overButton = true, .applicationActive = false}},
        {"a drag from elsewhere enters",
         {.overButton = true, .leftButtonDown = true, .applicationActive = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonHover hover;
        // Neither case lights the button or captures the pointer, and neither asks for a repaint.
        EXPECT_EQ(hover.OnMouseMove(c.pointer), ButtonHoverAction{});
        EXPECT_FALSE(hover.Lit());
        EXPECT_FALSE(hover.HoldsCapture());
    }
}

TEST(ButtonHoverTest, APressDraggedOutKeepsTheCaptureUntilTheRelease) {
    ButtonHover hover;
    hover.OnMouseMove(kOver);
    const ButtonPointer heldOutside{
        .overButton = false, .leftButtonDown = true, .applicationActive = true};
    // Leaving with the button still down darkens it but keeps the capture. The later move with the
    // button up releases the capture without a repaint, since the face is already dark.
    EXPECT_EQ(hover.OnMouseMove(heldOutside), (ButtonHoverAction{true, PointerHold::Keep}));
    EXPECT_FALSE(hover.Lit());
    EXPECT_TRUE(hover.HoldsCapture()) << "the release still reaches the button";
    EXPECT_EQ(hover.OnMouseMove(kOutside), (ButtonHoverAction{false, PointerHold::Release}));
}

TEST(ButtonHoverTest, LosingTheCaptureKeepsTheLightTheFocusOrActivationDoNot) {
    ButtonHover hover;
    hover.OnMouseMove(kOver);
    // Losing the capture clears HoldsCapture and asks for a repaint, but the light stays on.
    EXPECT_EQ(hover.OnCaptureLost(), (ButtonHoverAction{true, PointerHold::Keep}));
    EXPECT_TRUE(hover.Lit());
    EXPECT_FALSE(hover.HoldsCapture());
    // The next move over it takes the capture back without a change of look.
    EXPECT_EQ(hover.OnMouseMove(kOver), (ButtonHoverAction{false, PointerHold::Capture}));

    // Deactivation both darkens the button and releases the capture.
    EXPECT_EQ(hover.OnApplicationDeactivated(), (ButtonHoverAction{true, PointerHold::Release}));
    EXPECT_FALSE(hover.Lit());

    hover.OnMouseMove(kOver);
    // Losing focus darkens the button but keeps the hold.
    EXPECT_EQ(hover.OnFocusLost(), (ButtonHoverAction{true, PointerHold::Keep}));
    EXPECT_FALSE(hover.Lit());

    EXPECT_EQ(hover.OnImagesChanged(), (ButtonHoverAction{false, PointerHold::Release}))
        << "new pictures: dark, the mouse let go, no repaint of its own";
    EXPECT_FALSE(hover.HoldsCapture());
}

}  // namespace
}  // namespace tessaly
