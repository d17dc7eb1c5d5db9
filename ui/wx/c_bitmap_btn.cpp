/*
 * Draws a push button from four bitmaps and turns mouse input into a button command. Hover
 * lighting is decided by the ButtonHover rule, which is fed each enter, leave and move. The press
 * is tracked here with held_ and heldIn_. ShownPicture combines these with the enabled state, and
 * OnPaint draws the matching bitmap. The mouse is captured from press to release, so the release
 * arrives even outside the window. OnLeftUp sends wxEVT_BUTTON only when an enabled button is
 * released inside.
 */
#include "ui/wx/c_bitmap_btn.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/utils.h>

#include "ui/wx/wx_picture.h"

namespace tessaly {

CBitmapBtn::CBitmapBtn(wxWindow* parent, ControlId id, const Bounds& bounds)
    : wxWindow(parent, static_cast<int>(id), wxPoint(bounds.x, bounds.y),
               wxSize(bounds.width, bounds.height), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
    // OnPaint covers the whole area itself, with a bitmap or by clearing, so no default erase runs
    // first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, &CBitmapBtn::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CBitmapBtn::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CBitmapBtn::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CBitmapBtn::OnLeftDown, this);
    // A double click counts as another press, so quick repeated clicks each send a command.
    Bind(wxEVT_LEFT_DCLICK, &CBitmapBtn::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CBitmapBtn::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CBitmapBtn::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapBtn::OnCaptureLost, this);
}

void CBitmapBtn::LoadBitmaps(const FaceImages& images) {
    normal_ = ResourceBitmap(images.normal);
    mouseOver_ = ResourceBitmap(images.mouseOver);
    pressed_ = ResourceBitmap(images.pressed);
    disabled_ = ResourceBitmap(images.disabled);
    // The rule decides whether new pictures need a repaint.
    Apply(hover_.OnImagesChanged());
}

ButtonPicture CBitmapBtn::ShownPicture() const {
    // The press counts only while it is held and the pointer is inside; the rule chooses the
    // picture from there.
    return ChooseButtonPicture(held_ && heldIn_, hover_.Lit(), IsEnabled());
}

void CBitmapBtn::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxBitmap* picture = &normal_;
    switch (ShownPicture()) {
        case ButtonPicture::Pressed:
            picture = &pressed_;
            break;
        case ButtonPicture::MouseOver:
            picture = &mouseOver_;
            break;
        case ButtonPicture::Disabled:
            picture = &disabled_;
            break;
        case ButtonPicture::Normal:
            break;
    }
    if (picture->IsOk()) {
        // Drawn at the origin with no mask; a bitmap that failed to load clears the area to the
        // parent's colour instead.
        dc.DrawBitmap(*picture, 0, 0, false);
    } else {
        dc.SetBackground(GetParent()->GetBackgroundColour());
        dc.Clear();
    }
}

void CBitmapBtn::Hover(bool overButton, bool leftButtonDown) {
    // Without a wxTheApp the application counts as inactive.
    Apply(hover_.OnMouseMove({.overButton = overButton,
                              .leftButtonDown = leftButtonDown,
                              .applicationActive = wxTheApp != nullptr && wxTheApp->IsActive()}));
}

void CBitmapBtn::Apply(const ButtonHoverAction& action) {
    // GTK reports the mouse leaving by itself, so the rule's capture requests are not needed;
    // the button captures only while a press on it lasts.
    if (action.repaint) {
        Refresh(false);
    }
}

bool CBitmapBtn::Inside(const wxPoint& point) const {
    return wxRect(GetClientSize()).Contains(point);
}

void CBitmapBtn::OnEnter(wxMouseEvent& event) {
    // During this button's own press the left button is passed as up, so re-entering is not
    // treated as a drag from elsewhere.
    Hover(true, event.LeftIsDown() && !held_);
    if (held_) {
        heldIn_ = true;
        Refresh(false);
    }
    event.Skip();
}

void CBitmapBtn::OnLeave(wxMouseEvent& event) {
    Hover(false, event.LeftIsDown());
    if (held_) {
        heldIn_ = false;
        Refresh(false);
    }
    event.Skip();
}

void CBitmapBtn::OnLeftDown(wxMouseEvent& event) {
    // A disabled button ignores the press and leaves the event unconsumed.
    if (!IsEnabled()) {
        return;
    }
    held_ = true;
    heldIn_ = true;
    if (!HasCapture()) {
        CaptureMouse();
    }
    Refresh(false);
    // Update paints the pressed picture at once, before later events are handled.
    Update();
    event.Skip(false);
}

void CBitmapBtn::OnMotion(wxMouseEvent& event) {
    // With no press, motion feeds the hover rule; during a press only the inside flag changes, and
    // a repaint happens only when it flips.
    if (!held_) {
        Hover(true, event.LeftIsDown());
    } else {
        const bool inside = Inside(event.GetPosition());
        if (inside != heldIn_) {
            heldIn_ = inside;
            Refresh(false);
        }
    }
    event.Skip();
}

void CBitmapBtn::OnLeftUp(wxMouseEvent& event) {
    if (!held_) {
        return;
    }
    const bool clicked = Inside(event.GetPosition());
    held_ = false;
    heldIn_ = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
    // Released outside means the pointer has left, so the hover is cleared as well.
    if (!clicked) {
        Hover(false, false);
    }
    Refresh(false);
    if (clicked && IsEnabled()) {
        wxCommandEvent command(wxEVT_BUTTON, GetId());
        command.SetEventObject(this);
        // A command event, so after this window's handlers it propagates up through the parents.
        ProcessWindowEvent(command);
    }
}

// When capture is taken away mid-press, the press ends without a command and the hover rule is
// told.
void CBitmapBtn::OnCaptureLost(wxMouseCaptureLostEvent&) {
    held_ = false;
    heldIn_ = false;
    Apply(hover_.OnCaptureLost());
    Refresh(false);
}

}  // namespace tessaly
