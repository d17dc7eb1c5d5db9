#pragma once

#include "app/front_end.h"
#include "app/skin_layout.h"

namespace tessaly {

// The Collapse button: toggles between the whole window and the collapsed one that keeps only
// the button panel and the status strip. Collapsing hides the board display, moves the buttons
// up and shrinks the window by the collapse distance; expanding undoes it. Show Hint is off
// while collapsed and, once expanded, on only while automatic play is off. The skin's text slots
// follow the new client height.
void ToggleCollapse(SkinLayout& skin, SkinView& view, WindowPlacement& placement, bool autoPlayOn);

}  // namespace tessaly
