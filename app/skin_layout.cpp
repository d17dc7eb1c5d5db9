#include "app/skin_layout.h"

#include "res/resource_ids.h"

namespace tessaly {

namespace {

// The system's drawing rectangles: right and bottom edges exclusive.
Bounds FromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

namespace ids = resource_ids;

// A button's faces sit at consecutive ids, the disabled one apart.
FaceImages Faces(int normal, int disabled) {
    return {normal, normal + ids::kFaceHover, normal + ids::kFacePressed, disabled};
}

}  // namespace

FaceImages ImagesOf(ButtonFace face) {
    switch (face) {
        case ButtonFace::AutoPlay:
            return Faces(ids::kAutoplayFace, ids::kAutoplayDisabledFace);
        case ButtonFace::Stop:
            return Faces(ids::kStopFace, ids::kStopDisabledFace);
        case ButtonFace::ShowHint:
            return Faces(ids::kShowHintFace, ids::kShowHintDisabledFace);
        case ButtonFace::PlayHint:
            return Faces(ids::kPlayHintFace, ids::kPlayHintDisabledFace);
        case ButtonFace::Collapse:
            return Faces(ids::kCollapseFace, ids::kCollapseDisabledFace);
        case ButtonFace::Expand:
            return Faces(ids::kExpandFace, ids::kExpandDisabledFace);
    }
    return {};
}

SkinLayout::SkinLayout(SkinView& view) : view_(view) {}

void SkinLayout::Initialize(Size clientSize) {
    expanded_ = true;
    // The system reports the first size before initialization; a front end that does not is
    // covered here, so the texts set during start-up have somewhere to go.
    Resize(clientSize);
    view_.SetButtonImages(ControlId::AutoPlay, ImagesOf(ButtonFace::AutoPlay));
    view_.SetButtonImages(ControlId::PlayHint, ImagesOf(ButtonFace::PlayHint));
    view_.SetButtonImages(ControlId::ShowHint, ImagesOf(ButtonFace::ShowHint));
    view_.SetButtonImages(ControlId::Collapse, ImagesOf(ButtonFace::Collapse));
}

void SkinLayout::Resize(Size clientSize) {
    if (clientSize.height <= 0) {
        return;
    }
    clientSize_ = clientSize;
    const int w = clientSize.width;
    const int h = clientSize.height;
    // Anchored to the bottom: the status strip, then the statistics strip above the buttons.
    areas_[kStatusSlot] = FromEdges(9, h - 21, w - 75, h - 4);
    areas_[kClockSlot] = FromEdges(w - 59, h - 19, w, h - 4);
    areas_[kGamesSlot] = FromEdges(w - 218, h - 138, w - 116, h - 125);
    areas_[kScreenInfoSlot] = FromEdges(w - 115, h - 138, w - 5, h - 125);
    areas_[kHiScoreSlot] = FromEdges(w - 218, h - 125, w - 5, h - 110);
    areas_[kTokensSlot] = FromEdges(w - 115, h - 125, w - 5, h - 110);
}

bool SkinLayout::SetSlotText(std::size_t index, std::string_view text, bool redraw) {
    if (index >= kSlotCount) {
        return false;
    }
    texts_[index] = text;
    if (redraw) {
        view_.InvalidateArea(areas_[index]);
    }
    return true;
}

void SkinLayout::SetAutoPlayFace(bool playing) {
    if (playing) {
        view_.SetButtonImages(ControlId::AutoPlay, ImagesOf(ButtonFace::Stop));
        view_.EnableControl(ControlId::ShowHint, false);
        view_.EnableControl(ControlId::PlayHint, false);
    } else {
        view_.SetButtonImages(ControlId::AutoPlay, ImagesOf(ButtonFace::AutoPlay));
        // The display that Show Hint draws on is hidden while collapsed.
        view_.EnableControl(ControlId::ShowHint, expanded_);
        view_.EnableControl(ControlId::PlayHint, true);
    }
    view_.RedrawWindow();
}

void SkinLayout::SetCollapseFace(bool expanded) {
    view_.SetButtonImages(ControlId::Collapse,
                          ImagesOf(expanded ? ButtonFace::Collapse : ButtonFace::Expand));
    view_.RedrawWindow();
}

}  // namespace tessaly
