#pragma once

#include "app/front_end.h"

namespace tessaly {

// Which of a bitmap button's four pictures shows.
enum class ButtonPicture { Normal, MouseOver, Pressed, Disabled };

// Pressed wins, then lit, then disabled, then normal: a lit button that was disabled under the
// mouse keeps its lit look until the mouse leaves it.
ButtonPicture ChooseButtonPicture(bool pressed, bool lit, bool enabled);

// The resource id of that picture in a face.
int PictureId(const FaceImages& face, ButtonPicture picture);

// What the front end does with the mouse after telling a button about it.
enum class PointerHold {
    Keep,     // leave the capture as it is
    Capture,  // capture the mouse for the button, so its leaving is seen
    Release,  // release the capture
};

// The answer to one mouse event: repaint the button when its lit state changed, and what to do
// with the capture. Toolkits that report leaving by themselves may ignore the capture requests.
struct ButtonHoverAction {
    bool repaint = false;
    PointerHold hold = PointerHold::Keep;
    friend bool operator==(const ButtonHoverAction&, const ButtonHoverAction&) = default;
};

// The mouse as one event of a button sees it.
struct ButtonPointer {
    bool overButton = false;      // the cursor is over the button itself
    bool leftButtonDown = false;  // physically, now
    bool applicationActive = false;
};

// The hover rule of the main window's bitmap buttons, without a toolkit: a button lights (the
// mouse-over picture) as soon as the mouse enters it while the application is active, and goes
// dark when the mouse leaves, when it loses the focus, or when the application stops being the
// active one. A drag that enters the button does not light it. The front end forwards the
// events and paints the picture ChooseButtonPicture names.
class ButtonHover {
  public:
    // Any mouse move over the button, or anywhere while the button holds the capture.
    ButtonHoverAction OnMouseMove(const ButtonPointer& pointer);
    // The button lost the capture to someone else (a press, another window). It stays lit: the
    // next move over it takes the capture again, the next move outside darkens it.
    ButtonHoverAction OnCaptureLost();
    ButtonHoverAction OnFocusLost();
    ButtonHoverAction OnApplicationDeactivated();
    // New pictures were given to the button: it starts dark and lets go of the mouse.
    ButtonHoverAction OnImagesChanged();

    bool Lit() const { return lit_; }
    bool HoldsCapture() const { return capturing_; }

  private:
    ButtonHoverAction Darken(PointerHold hold);

    bool lit_ = false;
    bool capturing_ = false;
};

}  // namespace tessaly
