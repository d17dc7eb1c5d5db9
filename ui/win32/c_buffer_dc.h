#pragma once

#include <windows.h>

#include "base/image.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/gdi_object.h"

namespace tessaly {

// A paint of a window drawn off screen and copied to it in one piece when the object goes, so
// the window never shows a half-drawn frame. Begins and ends the paint itself.
class CBufferDC {
  public:
    explicit CBufferDC(HWND window);
    ~CBufferDC();
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    HDC get() const { return memory_.get(); }
    const RECT& Client() const { return client_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC screen_;
    RECT client_{};
    SelectedDC memory_;
    Bitmap canvas_;
};

// Draws a picture at (x, y) at its own size.
void DrawImage(HDC dc, const Image& picture, int x, int y);
// Draws a picture stretched over `to`, in the manner of DrawScaled.
void DrawImageScaled(HDC dc, const Image& picture, const RECT& to, const DpiScale& scale);

}  // namespace tessaly
