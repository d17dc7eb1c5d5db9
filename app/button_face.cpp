#include "app/button_face.h"

namespace tessaly {

ButtonPicture ChooseButtonPicture(bool pressed, bool lit, bool enabled) {
    if (pressed) {
        return ButtonPicture::Pressed;
    }
    if (lit) {
        return ButtonPicture::MouseOver;
    }
    if (!enabled) {
        return ButtonPicture::Disabled;
    }
    return ButtonPicture::Normal;
}

int PictureId(const FaceImages& face, ButtonPicture picture) {
    switch (picture) {
        case ButtonPicture::Normal:
            return face.normal;
        case ButtonPicture::MouseOver:
            return face.mouseOver;
        case ButtonPicture::Pressed:
            return face.pressed;
        case ButtonPicture::Disabled:
            return face.disabled;
    }
    return face.normal;
}

ButtonHoverAction ButtonHover::OnMouseMove(const ButtonPointer& pointer) {
    // A drag that began elsewhere passes over the button without lighting it.
    if (pointer.leftButtonDown && !lit_) {
        return {};
    }
    if (!capturing_ && pointer.overButton && pointer.applicationActive) {
        capturing_ = true;
        const bool changed = !lit_;
        lit_ = true;
        return {changed, PointerHold::Capture};
    }
    if (pointer.overButton) {
        return {};
    }
    // Left. With the button held the capture stays, so the release of a press that began on
    // the button still arrives there.
    const bool changed = lit_;
    lit_ = false;
    if (capturing_ && !pointer.leftButtonDown) {
        capturing_ = false;
        return {changed, PointerHold::Release};
    }
    return {changed, PointerHold::Keep};
}

ButtonHoverAction ButtonHover::OnCaptureLost() {
    if (!capturing_) {
        return {};
    }
    capturing_ = false;
    return {lit_, PointerHold::Keep};
}

ButtonHoverAction ButtonHover::OnFocusLost() {
    return Darken(PointerHold::Keep);
}

ButtonHoverAction ButtonHover::OnApplicationDeactivated() {
    return Darken(capturing_ ? PointerHold::Release : PointerHold::Keep);
}

ButtonHoverAction ButtonHover::OnImagesChanged() {
    const bool held = capturing_;
    lit_ = false;
    capturing_ = false;
    return {false, held ? PointerHold::Release : PointerHold::Keep};
}

ButtonHoverAction ButtonHover::Darken(PointerHold hold) {
    if (hold == PointerHold::Release) {
        capturing_ = false;
    }
    const bool changed = lit_;
    lit_ = false;
    return {changed, hold};
}

}  // namespace tessaly
