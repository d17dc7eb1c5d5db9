#pragma once

#include <vector>

#include "platform/desktop.h"

namespace tessaly {

// The top-level windows that could be the game's browser, in the system's enumeration order:
// visible, not minimized, on the workspace the user sees, titled, of no ignored class, no store
// window, and larger than 450 × 400 (strictly, on the system's exclusive rectangle) so that the
// game fits. Rebuilt on every search; nothing is remembered between calls.
std::vector<WindowHandle> CollectCandidateWindows(const Desktop& desktop);

}  // namespace tessaly
