#include "platform/x11/x11_input_mapping.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop.h"

namespace tessaly {
namespace {

constexpr int kMiddleButtonKey = 0x04;

struct KeyName {
    int virtualKey;
    unsigned long keysym;
};

constexpr KeyName kNamedKeys[] = {
    {0x08, XK_BackSpace}, {0x09, XK_Tab},       {0x0D, XK_Return},
    {0x10, XK_Shift_L},   {0x11, XK_Control_L}, {0x12, XK_Alt_L},
    {0x1B, XK_Escape},    {0x20, XK_space},     {0xBB, XK_equal},  // the "+" key of a US layout
    {0xBD, XK_minus},
};

}  // namespace

int AbsoluteToPixel(int normalised, int screenExtent) {
    if (screenExtent <= 1) {
        return 0;
    }
    const double scale = 65535.0 / (screenExtent - 1);
    // The forward formula truncates, so the pixel is the smallest one whose scaled value
    // reaches the normalised one; rounding the division first keeps floating-point noise out.
    int pixel = static_cast<int>(std::lround(normalised / scale));
    while (pixel > 0 && static_cast<int>(scale * (pixel - 1)) >= normalised) {
        --pixel;
    }
    while (static_cast<int>(scale * pixel) < normalised && pixel < screenExtent - 1) {
        ++pixel;
    }
    return std::clamp(pixel, 0, screenExtent - 1);
}

unsigned long KeysymOfVirtualKey(int virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') {
        return XK_0 + static_cast<unsigned long>(virtualKey - '0');
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return XK_a + static_cast<unsigned long>(virtualKey - 'A');
    }
    for (const KeyName& key : kNamedKeys) {
        if (key.virtualKey == virtualKey) {
            return key.keysym;
        }
    }
    return 0;
}

unsigned int PhysicalButtonOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
        case virtual_keys::kLeftButton:
            return 1;
        case virtual_keys::kRightButton:
            return 3;
        case kMiddleButtonKey:
            return 2;
        default:
            return 0;
    }
}

}  // namespace tessaly
