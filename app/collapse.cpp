#include "app/collapse.h"

namespace tessaly {

void ToggleCollapse(SkinLayout& skin, SkinView& view, WindowPlacement& placement, bool autoPlayOn) {
    constexpr int kDistance = SkinLayout::kCollapseDistance;
    skin.SetCollapseOffset(kDistance);

    const bool collapsing = skin.Expanded();
    const int shift = collapsing ? -kDistance : kDistance;
    placement.ShowControl(ControlId::Display, !collapsing);
    for (const ControlId button :
         {ControlId::AutoPlay, ControlId::ShowHint, ControlId::PlayHint, ControlId::Collapse}) {
        Bounds bounds = placement.ControlBounds(button);
        bounds.y += shift;
        placement.MoveControl(button, bounds);
    }
    // The client area changes by as much as the window. The status line and the clock follow it
    // now, before the repaint below; the front end's size event confirms the real size later
    // (on some toolkits it arrives only after the window manager has answered, on others within
    // the resize itself, which is why the height is taken before resizing).
    const Size client = skin.ClientSize();
    Size window = placement.WindowSize();
    window.height += shift;
    placement.ResizeWindow(window);
    skin.Resize({client.width, client.height + shift});

    view.EnableControl(ControlId::ShowHint, !collapsing && !autoPlayOn);
    placement.SetControlCaption(ControlId::Collapse, collapsing ? "Expand" : "Collapse");
    skin.SetExpanded(!collapsing);
    skin.SetCollapseFace(skin.Expanded());
}

}  // namespace tessaly
