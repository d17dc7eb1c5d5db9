#pragma once

namespace tessaly {

// The pixel an absolute move (0..65535 over the screen) lands on: the inverse of the mouse
// layer's trunc(65535 / (extent - 1) * pixel), so that every pixel it aims at is hit exactly.
// Values outside the range stay on the screen's edge.
int AbsoluteToPixel(int normalised, int screenExtent);

// The keysym for a virtual key; 0 for a key without one here. Letters give the lower-case
// keysym: a virtual key names the key, not the character.
unsigned long KeysymOfVirtualKey(int virtualKey);

// The physical X button (1 left, 2 middle, 3 right) of a mouse button's virtual key; 0 for
// other keys.
unsigned int PhysicalButtonOfVirtualKey(int virtualKey);

}  // namespace tessaly
