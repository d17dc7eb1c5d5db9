#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace tessaly {

// The mouse layer spreads 0..65535 over the primary screen, trunc(65535 / (extent - 1) * pixel),
// and does not clamp, so a point on a monitor left of or beyond the primary one arrives as a
// value below 0 or above 65535. This is the pixel it aimed at, wherever that is.
int PixelOfPrimaryAbsolute(int normalised, int primaryExtent);

// The value that puts the cursor on a pixel of the virtual desktop (all monitors together,
// which may begin left of or above the primary screen's origin) when sent with the
// virtual-desktop flag. It aims at the pixel's middle, so the system's rounding of the value
// back to a pixel, whichever way it goes, lands on that pixel. Pixels beyond the desktop stay
// on its edge.
int VirtualDeskAbsolute(int pixel, int virtualOrigin, int virtualExtent);

// Both axes: a move aimed over the primary screen, re-aimed over the virtual desktop.
struct AbsoluteMove {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const AbsoluteMove&, const AbsoluteMove&) = default;
};
AbsoluteMove ReaimOverVirtualDesk(AbsoluteMove primaryMove, Size primaryScreen,
                                  const Rect& virtualDesk);

}  // namespace tessaly
