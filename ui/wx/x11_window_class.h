#pragma once

#include <string>

namespace tessaly {

// Gives this process's shown top-level window with the given title the X11 class (WM_CLASS
// instance and class both `className`). GTK names every window after the program, while other
// programs (the assistant's own monitor among them) look a window up by its class. False when
// no such window is mapped yet or the display cannot be reached.
bool SetOwnWindowClass(const std::string& title, const std::string& className);

}  // namespace tessaly
