#pragma once

#include <windows.h>

#include <functional>

#include "base/geometry.h"
#include "base/image.h"

namespace tessaly {

// The board display: the dialog's static control 1009 taken over and painted, in one piece,
// with the picture the program makes for each paint.
class OrvexDisplay {
  public:
    // Makes the picture for the control's client size; called once per paint.
    using Painter = std::function<const Image&(Size)>;

    OrvexDisplay() = default;
    virtual ~OrvexDisplay();
    OrvexDisplay(const OrvexDisplay&) = delete;
    OrvexDisplay& operator=(const OrvexDisplay&) = delete;

    void Attach(HWND control, Painter painter);
    void Detach();
    HWND hwnd() const { return control_; }

  private:
    static LRESULT CALLBACK DisplayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    HWND control_ = nullptr;
    WNDPROC original_ = nullptr;
    Painter painter_;
};

}  // namespace tessaly
