#pragma once

namespace tessaly {

// Whether GTK's display has a seat: the pointer and keyboard a user answers a dialog with. A
// Wayland compositor can run without one (headless, as under test, or a kiosk still being set
// up); there GTK ends the process in a modal dialog, which releases the default seat's pointer
// grab with no seat to release it on. True where it cannot be told, as on X11, whose servers
// always have their core pointer and keyboard.
bool DisplayHasInputSeat();

}  // namespace tessaly
