#include "platform/win32/win32_input_mapping.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr double kAbsoluteSpan = 65536.0;
constexpr int kAbsoluteMax = 65535;

// The mouse layer's own formula, the one the inverse must agree with.
int PrimaryAbsolute(int pixel, int primaryExtent) {
    return static_cast<int>(65535.0 / (primaryExtent - 1) * pixel);
}

}  // namespace

int PixelOfPrimaryAbsolute(int normalised, int primaryExtent) {
    if (primaryExtent <= 1) {
        return 0;
    }
    // The scale is at least 1, so each pixel has a value of its own; of the neighbours of the
    // rounded quotient, the one whose value is the given one is the pixel. A value no pixel
    // gives (none is sent by the mouse layer) keeps the rounded quotient.
    const double scale = 65535.0 / (primaryExtent - 1);
    const int estimate = static_cast<int>(std::lround(normalised / scale));
    for (const int candidate : {estimate, estimate - 1, estimate + 1}) {
        if (PrimaryAbsolute(candidate, primaryExtent) == normalised) {
            return candidate;
        }
    }
    return estimate;
}

int VirtualDeskAbsolute(int pixel, int virtualOrigin, int virtualExtent) {
    if (virtualExtent <= 1) {
        return 0;
    }
    const int offset = std::clamp(pixel - virtualOrigin, 0, virtualExtent - 1);
    const double value = std::floor((offset + 0.5) * kAbsoluteSpan / virtualExtent);
    return std::clamp(static_cast<int>(value), 0, kAbsoluteMax);
}

AbsoluteMove ReaimOverVirtualDesk(AbsoluteMove primaryMove, Size primaryScreen,
                                  const Rect& virtualDesk) {
    const int x = PixelOfPrimaryAbsolute(primaryMove.dx, primaryScreen.width);
    const int y = PixelOfPrimaryAbsolute(primaryMove.dy, primaryScreen.height);
    return {VirtualDeskAbsolute(x, virtualDesk.left, virtualDesk.Width()),
            VirtualDeskAbsolute(y, virtualDesk.top, virtualDesk.Height())};
}

}  // namespace tessaly
