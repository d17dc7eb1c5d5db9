#pragma once

#include <wx/window.h>

#include "app/assistant.h"

namespace tessaly {

// Opens (or brings up) the "What Tessaly sees" window: the last captured frame of the game's
// window with what the reader made of it outlined: the slot rectangles (green where the thing
// is present), the board regions, the pieces, the pick-up and list points. It follows the
// reader live while it is open.
void ShowWhatTessalySees(wxWindow* parent, const Assistant& assistant);

}  // namespace tessaly
