#include "platform/win32/win32_screen_metrics.h"

#include <windows.h>

namespace tessaly {

Rect VirtualDesktopRect() {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
            top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
}

}  // namespace tessaly
